// XKB key codes of the evdev keymap (evdev code + 8), as used by X11 and Wayland servers.

#include "audio/keying/native_key_codes.h"

#include <array>

namespace ritmora::audio {

namespace {

// One row of the table below. The code is a view of a string literal, so it stays valid for the
// whole run of the program.
struct Named {
    std::uint32_t number;
    std::string_view code;
};

// The offset of 8 is already in these numbers: KeyA is evdev code 30 and stands here as 38, so the
// native number is looked up without arithmetic. Left and right keys have separate numbers, such
// as 37 and 105 for Control, and need no extended mark. A new row needs an unused number below
// 256.
constexpr Named xkbKeys[] = {
    {9, "Escape"},
    {10, "Digit1"},
    {11, "Digit2"},
    {12, "Digit3"},
    {13, "Digit4"},
    {14, "Digit5"},
    {15, "Digit6"},
    {16, "Digit7"},
    {17, "Digit8"},
    {18, "Digit9"},
    {19, "Digit0"},
    {20, "Minus"},
    {21, "Equal"},
    {22, "Backspace"},
    {23, "Tab"},
    {24, "KeyQ"},
    {25, "KeyW"},
    {26, "KeyE"},
    {27, "KeyR"},
    {28, "KeyT"},
    {29, "KeyY"},
    {30, "KeyU"},
    {31, "KeyI"},
    {32, "KeyO"},
    {33, "KeyP"},
    {34, "BracketLeft"},
    {35, "BracketRight"},
    {36, "Enter"},
    {37, "ControlLeft"},
    {38, "KeyA"},
    {39, "KeyS"},
    {40, "KeyD"},
    {41, "KeyF"},
    {42, "KeyG"},
    {43, "KeyH"},
    {44, "KeyJ"},
    {45, "KeyK"},
    {46, "KeyL"},
    {47, "Semicolon"},
    {48, "Quote"},
    {49, "Backquote"},
    {50, "ShiftLeft"},
    {51, "Backslash"},
    {52, "KeyZ"},
    {53, "KeyX"},
    {54, "KeyC"},
    {55, "KeyV"},
    {56, "KeyB"},
    {57, "KeyN"},
    {58, "KeyM"},
    {59, "Comma"},
    {60, "Period"},
    {61, "Slash"},
    {62, "ShiftRight"},
    {63, "NumpadMultiply"},
    {64, "AltLeft"},
    {65, "Space"},
    {66, "CapsLock"},
    {67, "F1"},
    {68, "F2"},
    {69, "F3"},
    {70, "F4"},
    {71, "F5"},
    {72, "F6"},
    {73, "F7"},
    {74, "F8"},
    {75, "F9"},
    {76, "F10"},
    {77, "NumLock"},
    {78, "ScrollLock"},
    {79, "Numpad7"},
    {80, "Numpad8"},
    {81, "Numpad9"},
    {82, "NumpadSubtract"},
    {83, "Numpad4"},
    {84, "Numpad5"},
    {85, "Numpad6"},
    {86, "NumpadAdd"},
    {87, "Numpad1"},
    {88, "Numpad2"},
    {89, "Numpad3"},
    {90, "Numpad0"},
    {91, "NumpadDecimal"},
    {94, "IntlBackslash"},
    {95, "F11"},
    {96, "F12"},
    {97, "IntlRo"},
    {104, "NumpadEnter"},
    {105, "ControlRight"},
    {106, "NumpadDivide"},
    {107, "PrintScreen"},
    {108, "AltRight"},
    {110, "Home"},
    {111, "ArrowUp"},
    {112, "PageUp"},
    {113, "ArrowLeft"},
    {114, "ArrowRight"},
    {115, "End"},
    {116, "ArrowDown"},
    {117, "PageDown"},
    {118, "Insert"},
    {119, "Delete"},
    {125, "NumpadEqual"},
    {127, "Pause"},
    {129, "NumpadComma"},
    {132, "IntlYen"},
    {133, "MetaLeft"},
    {134, "MetaRight"},
    {135, "ContextMenu"},
};

// Indexed by key code: the names are looked up on every key press.
constexpr std::array<std::string_view, 256> byKeycode = [] {
    // Value initialisation leaves the gaps between rows, such as 92 and 93, as empty views, which
    // the lookup reads as no key.
    std::array<std::string_view, 256> table{};
    // Rows may stand in any order; with a repeated number the last one would win.
    for (const Named& key : xkbKeys)
        table[key.number] = key.code;
    return table;
}();

} // namespace

// Gives none both for numbers beyond the table and for gaps within it, so a caller need not tell
// them apart: 38 gives KeyA, while 93 and 300 give none.
std::optional<std::string_view> codeOfXkbKeycode(std::uint32_t keycode) {
    // The range is tested before the slot is read, as the index comes from outside and may be 256
    // or more.
    if (keycode >= byKeycode.size() || byKeycode[keycode].empty())
        return std::nullopt;
    // The returned view outlives the call, since it refers to a literal and not to a temporary.
    return byKeycode[keycode];
}

} // namespace ritmora::audio

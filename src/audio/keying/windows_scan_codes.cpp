// Windows set-1 scan codes; 0x100 marks the extended (E0-prefixed) keys.

#include "audio/keying/native_key_codes.h"

#include <array>

namespace ritmora::audio {

namespace {

// One row of the table below: a scan code, with the extended mark included where it applies, and
// the W3C code of that key.
struct Named {
    std::uint32_t number;
    std::string_view code;
};

// Sets bit 8, just above the one-byte scan code, so that two keys sharing a low byte stay apart:
// 0x45 is Pause, while 0x100 | 0x45 = 0x145 is NumLock.
constexpr std::uint32_t extended = 0x100;

// The order of the rows does not matter, since each is placed by its number. Numbers must be
// unique, or the later row would silently replace the earlier one, and must stay below 0x200; the
// highest here is 0x15D.
constexpr Named windowsKeys[] = {
    {0x01, "Escape"},
    {0x02, "Digit1"},
    {0x03, "Digit2"},
    {0x04, "Digit3"},
    {0x05, "Digit4"},
    {0x06, "Digit5"},
    {0x07, "Digit6"},
    {0x08, "Digit7"},
    {0x09, "Digit8"},
    {0x0A, "Digit9"},
    {0x0B, "Digit0"},
    {0x0C, "Minus"},
    {0x0D, "Equal"},
    {0x0E, "Backspace"},
    {0x0F, "Tab"},
    {0x10, "KeyQ"},
    {0x11, "KeyW"},
    {0x12, "KeyE"},
    {0x13, "KeyR"},
    {0x14, "KeyT"},
    {0x15, "KeyY"},
    {0x16, "KeyU"},
    {0x17, "KeyI"},
    {0x18, "KeyO"},
    {0x19, "KeyP"},
    {0x1A, "BracketLeft"},
    {0x1B, "BracketRight"},
    {0x1C, "Enter"},
    {0x1D, "ControlLeft"},
    {0x1E, "KeyA"},
    {0x1F, "KeyS"},
    {0x20, "KeyD"},
    {0x21, "KeyF"},
    {0x22, "KeyG"},
    {0x23, "KeyH"},
    {0x24, "KeyJ"},
    {0x25, "KeyK"},
    {0x26, "KeyL"},
    {0x27, "Semicolon"},
    {0x28, "Quote"},
    {0x29, "Backquote"},
    {0x2A, "ShiftLeft"},
    {0x2B, "Backslash"},
    {0x2C, "KeyZ"},
    {0x2D, "KeyX"},
    {0x2E, "KeyC"},
    {0x2F, "KeyV"},
    {0x30, "KeyB"},
    {0x31, "KeyN"},
    {0x32, "KeyM"},
    {0x33, "Comma"},
    {0x34, "Period"},
    {0x35, "Slash"},
    {0x36, "ShiftRight"}, // not extended, unlike the other right-hand modifiers
    {0x37, "NumpadMultiply"},
    {0x38, "AltLeft"},
    {0x39, "Space"},
    {0x3A, "CapsLock"},
    {0x3B, "F1"},
    {0x3C, "F2"},
    {0x3D, "F3"},
    {0x3E, "F4"},
    {0x3F, "F5"},
    {0x40, "F6"},
    {0x41, "F7"},
    {0x42, "F8"},
    {0x43, "F9"},
    {0x44, "F10"},
    {0x45, "Pause"},
    {0x46, "ScrollLock"},
    {0x47, "Numpad7"},
    {0x48, "Numpad8"},
    {0x49, "Numpad9"},
    {0x4A, "NumpadSubtract"},
    {0x4B, "Numpad4"},
    {0x4C, "Numpad5"},
    {0x4D, "Numpad6"},
    {0x4E, "NumpadAdd"},
    {0x4F, "Numpad1"},
    {0x50, "Numpad2"},
    {0x51, "Numpad3"},
    {0x52, "Numpad0"},
    {0x53, "NumpadDecimal"},
    {0x56, "IntlBackslash"},
    {0x57, "F11"},
    {0x58, "F12"},
    {0x59, "NumpadEqual"},
    {0x73, "IntlRo"},
    {0x7D, "IntlYen"},
    {0x7E, "NumpadComma"}, // the numpad "." key of Brazilian ABNT2 keyboards
    {extended | 0x1C, "NumpadEnter"},
    {extended | 0x1D, "ControlRight"},
    {extended | 0x35, "NumpadDivide"},
    {extended | 0x37, "PrintScreen"},
    {extended | 0x38, "AltRight"},
    {extended | 0x45, "NumLock"},
    {extended | 0x47, "Home"},
    {extended | 0x48, "ArrowUp"},
    {extended | 0x49, "PageUp"},
    {extended | 0x4B, "ArrowLeft"},
    {extended | 0x4D, "ArrowRight"},
    {extended | 0x4F, "End"},
    {extended | 0x50, "ArrowDown"},
    {extended | 0x51, "PageDown"},
    {extended | 0x52, "Insert"},
    {extended | 0x53, "Delete"},
    {extended | 0x5B, "MetaLeft"},
    {extended | 0x5C, "MetaRight"},
    {extended | 0x5D, "ContextMenu"},
};

// Spreads the rows into a directly indexed array at compile time, so a lookup needs no search. The
// 0x200 slots cover the low byte twice, plain at 0x000 to 0x0FF and extended at 0x100 to 0x1FF.
constexpr std::array<std::string_view, 0x200> byScanCode = [] {
    // Slots start as empty views, and one that no row fills, such as 0x54, stays empty to mark an
    // unknown key.
    std::array<std::string_view, 0x200> table{};
    // Because this runs in a constant expression, a row numbered outside the array stops the build
    // instead of writing out of bounds.
    for (const Named& key : windowsKeys)
        table[key.number] = key.code;
    return table;
}();

} // namespace

// Expects the extended mark already merged into the number: 0x1D gives ControlLeft and 0x11D gives
// ControlRight.
std::optional<std::string_view> codeOfWindowsScanCode(std::uint32_t scanCode) {
    // The size test has to come first, because operator[] does not check its index: 0x200 is
    // turned away before the array is read.
    if (scanCode >= byScanCode.size() || byScanCode[scanCode].empty())
        return std::nullopt;
    return byScanCode[scanCode];
}

} // namespace ritmora::audio

// macOS virtual key codes (the kVK_ constants of the Carbon HIToolbox headers). They name
// physical positions of the ANSI layout, so they map onto the W3C names one to one.

#include "audio/keying/native_key_codes.h"

#include <array>

namespace ritmora::audio {

namespace {

// One row of the list below: a virtual key code and the W3C name it stands for. The names are
// views of string literals, so they stay valid for the whole run.
struct Named {
    std::uint32_t number;
    std::string_view code;
};

// The rows may stand in any order, because each is stored at the index given by its number. A
// number must be below 0x80, the size of the lookup table, and should appear once, as a later row
// would replace an earlier one. The numbers do not always follow the key caps: 0x16 is Digit6 and
// 0x17 is Digit5.
constexpr Named macKeys[] = {
    {0x00, "KeyA"},
    {0x01, "KeyS"},
    {0x02, "KeyD"},
    {0x03, "KeyF"},
    {0x04, "KeyH"},
    {0x05, "KeyG"},
    {0x06, "KeyZ"},
    {0x07, "KeyX"},
    {0x08, "KeyC"},
    {0x09, "KeyV"},
    {0x0A, "IntlBackslash"}, // kVK_ISO_Section
    {0x0B, "KeyB"},
    {0x0C, "KeyQ"},
    {0x0D, "KeyW"},
    {0x0E, "KeyE"},
    {0x0F, "KeyR"},
    {0x10, "KeyY"},
    {0x11, "KeyT"},
    {0x12, "Digit1"},
    {0x13, "Digit2"},
    {0x14, "Digit3"},
    {0x15, "Digit4"},
    {0x16, "Digit6"},
    {0x17, "Digit5"},
    {0x18, "Equal"},
    {0x19, "Digit9"},
    {0x1A, "Digit7"},
    {0x1B, "Minus"},
    {0x1C, "Digit8"},
    {0x1D, "Digit0"},
    {0x1E, "BracketRight"},
    {0x1F, "KeyO"},
    {0x20, "KeyU"},
    {0x21, "BracketLeft"},
    {0x22, "KeyI"},
    {0x23, "KeyP"},
    {0x24, "Enter"}, // kVK_Return
    {0x25, "KeyL"},
    {0x26, "KeyJ"},
    {0x27, "Quote"},
    {0x28, "KeyK"},
    {0x29, "Semicolon"},
    {0x2A, "Backslash"},
    {0x2B, "Comma"},
    {0x2C, "Slash"},
    {0x2D, "KeyN"},
    {0x2E, "KeyM"},
    {0x2F, "Period"},
    {0x30, "Tab"},
    {0x31, "Space"},
    {0x32, "Backquote"},
    {0x33, "Backspace"}, // kVK_Delete
    {0x35, "Escape"},
    {0x36, "MetaRight"}, // kVK_RightCommand
    {0x37, "MetaLeft"},  // kVK_Command
    {0x38, "ShiftLeft"},
    {0x39, "CapsLock"},
    {0x3A, "AltLeft"}, // kVK_Option
    {0x3B, "ControlLeft"},
    {0x3C, "ShiftRight"},
    {0x3D, "AltRight"},
    {0x3E, "ControlRight"},
    {0x41, "NumpadDecimal"},
    {0x43, "NumpadMultiply"},
    {0x45, "NumpadAdd"},
    {0x47, "NumLock"}, // kVK_ANSI_KeypadClear
    {0x4B, "NumpadDivide"},
    {0x4C, "NumpadEnter"},
    {0x4E, "NumpadSubtract"},
    {0x51, "NumpadEqual"},
    {0x52, "Numpad0"},
    {0x53, "Numpad1"},
    {0x54, "Numpad2"},
    {0x55, "Numpad3"},
    {0x56, "Numpad4"},
    {0x57, "Numpad5"},
    {0x58, "Numpad6"},
    {0x59, "Numpad7"},
    {0x5B, "Numpad8"},
    {0x5C, "Numpad9"},
    {0x5D, "IntlYen"},
    {0x5E, "IntlRo"},
    {0x5F, "NumpadComma"},
    {0x60, "F5"},
    {0x61, "F6"},
    {0x62, "F7"},
    {0x63, "F3"},
    {0x64, "F8"},
    {0x65, "F9"},
    {0x67, "F11"},
    {0x6D, "F10"},
    {0x6E, "ContextMenu"},
    {0x6F, "F12"},
    {0x72, "Insert"}, // kVK_Help
    {0x73, "Home"},
    {0x74, "PageUp"},
    {0x75, "Delete"}, // kVK_ForwardDelete
    {0x76, "F4"},
    {0x77, "End"},
    {0x78, "F2"},
    {0x79, "PageDown"},
    {0x7A, "F1"},
    {0x7B, "ArrowLeft"},
    {0x7C, "ArrowRight"},
    {0x7D, "ArrowDown"},
    {0x7E, "ArrowUp"},
};

// The list is spread into a table at compile time, so a lookup is a single index and not a search.
// Numbers without a row, such as 0x34, keep an empty view, which marks them as unknown. A row
// numbered 0x80 or more would index past the array, which a constant expression does not allow, so
// the build would stop.
constexpr std::array<std::string_view, 0x80> byVirtualKey = [] {
    std::array<std::string_view, 0x80> table{};
    for (const Named& key : macKeys)
        table[key.number] = key.code;
    return table;
}();

} // namespace

std::optional<std::string_view> codeOfMacVirtualKey(std::uint32_t virtualKey) {
    // The range test must come first, since it guards the index after it. So 0x08 gives "KeyC",
    // while 0x34 (no row) and 0x80 (past the end) both give nullopt.
    if (virtualKey >= byVirtualKey.size() || byVirtualKey[virtualKey].empty())
        return std::nullopt;
    return byVirtualKey[virtualKey];
}

} // namespace ritmora::audio

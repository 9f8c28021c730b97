#pragma once
// The W3C UI Events `code` names of physical keys (KeyA, Digit1, Numpad5, ControlLeft ...),
// translated from each platform's own key numbers. Bindings are stored with these names so that
// they mean the same key on every platform; left and right modifier keys stay distinct.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ritmora::audio {

// Linux, X11 and Wayland: the XKB key code, which is the evdev key code plus 8 (Qt reports it
// as the native scan code of a key event).
std::optional<std::string_view> codeOfXkbKeycode(std::uint32_t keycode);

// Windows: the set-1 scan code of the key message, with 0x100 added for extended (E0) keys
// such as right Ctrl, right Alt, the numpad Enter and the arrows (bits 16-24 of lParam).
std::optional<std::string_view> codeOfWindowsScanCode(std::uint32_t scanCode);

// macOS: the virtual key code (kVK_...) of the key event.
std::optional<std::string_view> codeOfMacVirtualKey(std::uint32_t virtualKey);

} // namespace ritmora::audio

#pragma once
// Enter presses the current screen's default button. Screens mark their default buttons with
// a priority (1 to 3 are in use); the frame decides here whether a key press asks for one
// and which of the marked buttons it presses. Whether a screen has already handled the press
// itself, by the next turn of the event loop, is the frame's part.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace ritmora::shell {

enum class KeyTargetKind {
    TextField,
    TextArea,
    SelectionList,
    Editable, // any other item that takes typed text
    Other,
};

struct KeyModifiers {
    bool meta = false;
    bool control = false;
    bool alt = false;
    bool shift = false;
};

struct DefaultActionKeyPress {
    std::string_view code; // the physical key's W3C code name: "Enter", "NumpadEnter" ...
    std::string_view key;  // the key's meaning: "Enter", "a" ...
    bool autoRepeat = false;
    KeyModifiers modifiers;
    KeyTargetKind target = KeyTargetKind::Other; // the item with active focus
    bool buttonHasFocus = false;                 // a focused button takes Enter itself
};

// Enter or numpad Enter, not repeated, without Meta, Control, Alt or Shift, outside every
// text-taking item and while no button has the focus.
bool isDefaultActionPress(const DefaultActionKeyPress& press);

struct DefaultButtonCandidate {
    int priority = 0; // higher wins
    bool visible = false;
    bool enabled = false;
};

// The index of the button to press among the marked buttons in item order: the visible,
// enabled one with the highest priority, the first of equals; none when none qualifies.
std::optional<std::size_t> defaultButtonToPress(std::span<const DefaultButtonCandidate> buttons);

} // namespace ritmora::shell

/*
 * Two independent decisions: whether a key press asks for a default button, and which candidate
 * gets it.
 */
#include "shell/default_action_key.h"

namespace ritmora::shell {

bool isDefaultActionPress(const DefaultActionKeyPress& press) {
    // Either the physical code or the key's meaning is enough, so an Enter under another code
    // still counts.
    const bool enter = press.code == "Enter" || press.code == "NumpadEnter" || press.key == "Enter";
    const KeyModifiers& m = press.modifiers;
    return enter && !press.autoRepeat && !m.meta && !m.control && !m.alt && !m.shift &&
           press.target == KeyTargetKind::Other && !press.buttonHasFocus;
}

std::optional<std::size_t> defaultButtonToPress(std::span<const DefaultButtonCandidate> buttons) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const DefaultButtonCandidate& b = buttons[i];
        // The strict comparison keeps the earlier of equals: usable buttons with priorities 1, 2,
        // 2 give index 1.
        if (b.visible && b.enabled && (!best || b.priority > buttons[*best].priority))
            best = i;
    }
    return best;
}

} // namespace ritmora::shell

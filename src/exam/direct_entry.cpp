/*
 * Turns one key press into at most one keyer event by its key code alone, keeping no state.
 * Repeats, text-field presses and modifier combinations are turned away first, so Ctrl with Minus
 * gives nothing instead of a dah.
 */
#include "exam/direct_entry.h"

namespace ritmora::exam {

std::optional<audio::KeyerEvent> directEntryOf(const audio::KeyStroke& key) {
    using audio::Modifier;
    if (key.autoRepeat || key.toTextEntry || key.held.contains(Modifier::Ctrl) ||
        key.held.contains(Modifier::Alt) || key.held.contains(Modifier::Meta))
        return std::nullopt;
    if (key.code == "Period" || key.code == "NumpadDecimal")
        return audio::KeyerEvent{audio::KeyerEventType::Element, morse::Element::Dit};
    if (key.code == "Minus" || key.code == "NumpadSubtract")
        return audio::KeyerEvent{audio::KeyerEventType::Element, morse::Element::Dah};
    if (key.code == "Space")
        return audio::KeyerEvent{audio::KeyerEventType::Char};
    return std::nullopt;
}

} // namespace ritmora::exam

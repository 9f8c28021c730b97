#pragma once
// The licence test's own way of sending, offered beside the paddle in the exam's sending part:
// "." (Period or NumpadDecimal) adds a dit, "-" (Minus or NumpadSubtract) a dah, Space closes
// the character. Without the keyer and without sound: the key stands for the keyer's event.

#include "audio/keyer_event.h"
#include "audio/keying/paddle_input.h"

#include <optional>

namespace ritmora::exam {

// The keyer event a key press stands for, or none when the press is not direct entry: another
// key, an automatic repeat, a press aimed at a text field, or one with Ctrl, Alt or Meta held
// (Shift does not matter).
std::optional<audio::KeyerEvent> directEntryOf(const audio::KeyStroke& key);

} // namespace ritmora::exam

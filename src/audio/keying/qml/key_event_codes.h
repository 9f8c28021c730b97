#pragma once
// What the paddle rules need from a Qt key event: its W3C key code, taken from the native key
// number of the platform, and the modifiers held.

#include "audio/keying/paddle_input.h"

#include <optional>
#include <string_view>

class QKeyEvent;
class QObject;

namespace ritmora::audio {

// The W3C code of the physical key, or none (synthesised events carry no native key number).
std::optional<std::string_view> keyCodeOf(const QKeyEvent& event);

// The modifiers the event reports as held. A modifier key's own event is unreliable about
// itself, so its own modifier is counted on its press and not on its release.
ModifierSet heldModifiers(const QKeyEvent& event, std::optional<std::string_view> code);

// A text field, a drop-down choice or an editable text area: typing there never keys.
bool isTextEntryTarget(const QObject* target);

// The key event as a stroke of the paddle rules; `code` must outlive the stroke.
KeyStroke strokeOf(const QKeyEvent& event, std::optional<std::string_view> code,
                   const QObject* target);

} // namespace ritmora::audio

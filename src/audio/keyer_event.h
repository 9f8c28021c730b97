#pragma once
// What the keyer reports: an element it started, the end of a character, the end of a word.
// Fixed-size so that it can cross from the audio thread without allocation.

#include "morse/element.h"

namespace ritmora::audio {

enum class KeyerEventType : unsigned char { Element, Char, Word };

struct KeyerEvent {
    KeyerEventType type = KeyerEventType::Element;
    morse::Element element = morse::Element::Dit; // meaningful for Element events only

    friend bool operator==(const KeyerEvent&, const KeyerEvent&) = default;
};

} // namespace ritmora::audio

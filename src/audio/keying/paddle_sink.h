#pragma once
// Where paddle presses and releases go: the engine, which posts them to the keyer on the audio
// thread. Called on the interface thread.

#include "morse/element.h"

namespace ritmora::audio {

class PaddleSink {
public:
    virtual ~PaddleSink() = default;
    virtual void paddle(morse::Element element, bool down) = 0;
};

} // namespace ritmora::audio

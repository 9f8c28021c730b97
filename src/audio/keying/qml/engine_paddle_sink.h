#pragma once
// The engine as the paddles' sink: each paddle change becomes a "paddle" message for the keyer
// on the audio thread (the engine starts its output on the first one). Interface thread only.

#include "audio/facade/audio_engine.h"
#include "audio/keying/paddle_sink.h"

namespace ritmora::audio {

class EnginePaddleSink final : public PaddleSink {
public:
    explicit EnginePaddleSink(AudioEngine& engine)
        : engine_(engine) {}
    void paddle(morse::Element element, bool down) override { engine_.paddle(element, down); }

private:
    AudioEngine& engine_;
};

} // namespace ritmora::audio

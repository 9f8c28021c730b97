#pragma once
// The engine as the decoder sees it: the keyer's reset and events for keyed-text sessions, and
// every "tone" and "keyer" message for the keying timeline. Interface thread only.

#include "audio/decoder/keyer_feed.h"
#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/facade/audio_engine.h"

namespace ritmora::audio {

class EngineKeyerFeed final : public KeyerFeed {
public:
    explicit EngineKeyerFeed(AudioEngine& engine)
        : engine_(engine) {}
    void resetKeyer() override { engine_.resetKeyer(); }
    std::function<void()> onKeyer(KeyerListener listener) override {
        return engine_.onKeyer(std::move(listener));
    }

private:
    AudioEngine& engine_;
};

// Feeds the timeline with the engine's messages, tones from playback included, each at the
// time of its sample stamp (not when it was drained, which lags by up to a drain period);
// the returned function ends that.
inline std::function<void()> followEngine(AudioEngine& engine, KeyingTimelineModel& timeline) {
    return engine.subscribe([&engine, &timeline](const ProcessorMessage& message) {
        if (message.type == ProcessorMessageType::Tone)
            timeline.tone(message.on, engine.timeOfSample(message.sample), message.keyed);
        else if (message.type == ProcessorMessageType::Keyer)
            timeline.keyer(message.event, engine.timeOfSample(message.sample));
    });
}

} // namespace ritmora::audio

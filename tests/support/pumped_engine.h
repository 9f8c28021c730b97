#pragma once
// The real engine over a pumped output, for view-model tests of screens that listen to the
// paddle or play sound: `key` hands the engine the keyer's events as the processor sends them
// while the learner keys, and `playOut` renders block by block until every play has ended.
// Nothing waits on a clock.
//
//     testing::PumpedEngine audio;
//     vm.setEngine(&audio.engine());
//     audio.key({".", "-"});      // E, then T
//     audio.key({"..", " "});     // I, then the end of a word

#include "../audio/pumped_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "audio/processor_messages.h"

#include <string>
#include <vector>

namespace ritmora::testing {

class PumpedEngine {
public:
    PumpedEngine()
        : engine_(audio::pumpedOutput(out_), speeds_) {
        engine_.start();
        stopCounting_ = engine_.subscribe([this](const audio::ProcessorMessage& m) {
            if (m.type == audio::ProcessorMessageType::Tone && m.on && !m.keyed)
                ++tonesPlayed_;
        });
    }
    ~PumpedEngine() { stopCounting_(); }
    PumpedEngine(const PumpedEngine&) = delete;
    PumpedEngine& operator=(const PumpedEngine&) = delete;

    audio::AudioEngine& engine() { return engine_; }

    // One pattern per character (".-"); " " is the end of a word.
    void key(const std::vector<std::string>& patterns) {
        for (const std::string& pattern : patterns) {
            if (pattern == " ") {
                keyer({audio::KeyerEventType::Word, morse::Element::Dit});
                continue;
            }
            for (char element : pattern)
                keyer({audio::KeyerEventType::Element,
                       element == '-' ? morse::Element::Dah : morse::Element::Dit});
            keyer({audio::KeyerEventType::Char, morse::Element::Dit});
        }
    }
    // The elements of a character not yet closed.
    void keyElements(const std::string& pattern) {
        for (char element : pattern)
            keyer({audio::KeyerEventType::Element,
                   element == '-' ? morse::Element::Dah : morse::Element::Dit});
    }

    // Renders until no play is left (at most 30 s of sound); the blocks rendered.
    int playOut() {
        int blocks = 0;
        for (; blocks < 30 * 48000 / 128 && engine_.playsInFlight() > 0; ++blocks) {
            out_->pump();
            engine_.drain();
        }
        return blocks;
    }
    // Tones of played text (not keyed) that started so far.
    int tonesPlayed() const { return tonesPlayed_; }
    // Samples in one rendered block.
    static constexpr int framesPerBlock = 128;
    static constexpr double sampleRate = 48000;

private:
    void keyer(const audio::KeyerEvent& event) {
        audio::ProcessorMessage message;
        message.type = audio::ProcessorMessageType::Keyer;
        message.event = event;
        engine_.dispatch(message);
    }

    audio::DefaultListeningSpeeds speeds_;
    audio::PumpedOutput* out_ = nullptr;
    audio::AudioEngine engine_;
    audio::AudioEngine::Unsubscribe stopCounting_;
    int tonesPlayed_ = 0;
};

} // namespace ritmora::testing

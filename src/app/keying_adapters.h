#pragma once
// The paddle input and the decoder's view of the rest of the program: the learner's settings
// as paddle keys, the engine as the paddles' sink and the keyer feed, and the diagnostic
// printing of paddle and keyer events. Interface thread only.

#include "audio/decoder/keyer_feed.h"
#include "audio/keying/paddle_keys.h"
#include "audio/keying/paddle_sink.h"

#include <cstdio>

namespace ritmora::app {

// The paddle keys held in memory, until the settings store exists.
class PaddleKeysInMemory : public audio::PaddleKeysStore {
public:
    audio::PaddleKeys paddleKeys() const override { return keys_; }
    void setPaddleKeys(std::string dotKey, std::string dashKey) override {
        keys_.dotKey = std::move(dotKey);
        keys_.dashKey = std::move(dashKey);
    }

private:
    audio::PaddleKeys keys_;
};

// Passes paddle changes on and, when asked, prints each as "paddle . down" / "paddle - up".
class PaddlePrinter : public audio::PaddleSink {
public:
    PaddlePrinter(audio::PaddleSink* next, bool print)
        : next_(next)
        , print_(print) {}
    void paddle(morse::Element element, bool down) override;

private:
    audio::PaddleSink* next_;
    bool print_;
};

// "keyer element .", "keyer char", "keyer word".
void printKeyerEvent(const audio::KeyerEvent& event, std::FILE* out = stdout);

} // namespace ritmora::app

#pragma once
// The paddle input and the decoder's view of the rest of the program: the learner's settings
// as paddle keys, the engine as the paddles' sink and the keyer feed, and the diagnostic
// printing of paddle and keyer events. Interface thread only.

#include "audio/cw_config.h"
#include "audio/decoder/keyer_feed.h"
#include "audio/keying/paddle_keys.h"
#include "audio/keying/paddle_sink.h"
#include "audio/listening_speeds.h"
#include "state/settings_store.h"

#include <cstdio>

namespace ritmora::app {

// The paddle fields of the learner's settings: read at every key event, and both bindings
// written in one settings update.
class SettingsPaddleKeys : public audio::PaddleKeysStore {
public:
    explicit SettingsPaddleKeys(state::SettingsStore& settings)
        : settings_(settings) {}
    audio::PaddleKeys paddleKeys() const override;
    void setPaddleKeys(std::string dotKey, std::string dashKey) override;

private:
    state::SettingsStore& settings_;
};

// The listening speeds of text playback, from the settings.
class SettingsListeningSpeeds : public audio::ListeningSpeeds {
public:
    explicit SettingsListeningSpeeds(state::SettingsStore& settings)
        : settings_(settings) {}
    double listenWpm() const override { return settings_.get()->listenWpm; }
    double effectiveWpm() const override { return settings_.get()->effectiveWpm; }

private:
    state::SettingsStore& settings_;
};

// The keyer and tone configuration the engine gets from the settings.
audio::CwConfig keyerConfigOf(const state::Settings& settings);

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

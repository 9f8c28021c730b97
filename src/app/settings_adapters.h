#pragma once
// The learner's settings as the paddles and the engine need them: the paddle keys, the
// listening speeds of text playback, and the keyer and tone configuration. Interface thread
// only.

#include "audio/cw_config.h"
#include "audio/keying/paddle_keys.h"
#include "audio/listening_speeds.h"
#include "state/settings_store.h"

namespace ritmora::app {

// The paddle fields of the learner's settings; both bindings are written in one update.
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

} // namespace ritmora::app

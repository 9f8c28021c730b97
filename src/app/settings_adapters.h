#pragma once
// The learner's settings as the paddles and the engine need them: the paddle keys, the
// listening speeds of text playback, and the keyer and tone configuration. The first two read
// the settings store the learner's state holds at the time, so they stay right when the stores
// are rebuilt after starting over. Interface thread only.

#include "audio/cw_config.h"
#include "audio/keying/paddle_keys.h"
#include "audio/listening_speeds.h"
#include "state/learner_state.h"
#include "state/settings_store.h"

namespace ritmora::app {

// The paddle fields of the learner's settings; both bindings are written in one update.
class SettingsPaddleKeys : public audio::PaddleKeysStore {
public:
    explicit SettingsPaddleKeys(const state::LearnerState& learner)
        : learner_(learner) {}
    audio::PaddleKeys paddleKeys() const override;
    void setPaddleKeys(std::string dotKey, std::string dashKey) override;

private:
    state::SettingsStore& settings() const { return learner_.stores->settings; }

    const state::LearnerState& learner_;
};

// The listening speeds of text playback, from the settings.
class SettingsListeningSpeeds : public audio::ListeningSpeeds {
public:
    explicit SettingsListeningSpeeds(const state::LearnerState& learner)
        : learner_(learner) {}
    double listenWpm() const override { return learner_.stores->settings.get()->listenWpm; }
    double effectiveWpm() const override { return learner_.stores->settings.get()->effectiveWpm; }

private:
    const state::LearnerState& learner_;
};

// The keyer and tone configuration the engine gets from the settings.
audio::CwConfig keyerConfigOf(const state::Settings& settings);

} // namespace ritmora::app

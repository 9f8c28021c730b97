/*
 * Reads paddle keys from the learner's current settings store, writes new bindings back to it, and
 * builds the keyer configuration from a settings value. The configuration is a separate copy, so a
 * later settings change reaches it only through another call.
 */
#include "app/settings_adapters.h"

#include <utility>

namespace ritmora::app {

audio::PaddleKeys SettingsPaddleKeys::paddleKeys() const {
    const state::Settings& current = *settings().get();
    return {current.dotKey, current.dashKey, current.swapPaddles};
}

void SettingsPaddleKeys::setPaddleKeys(std::string dotKey, std::string dashKey) {
    // Both strings are moved from inside the callback, so they are spent after its first run.
    state::updateSettings(settings(), [&](state::Settings& s) {
        s.dotKey = std::move(dotKey);
        s.dashKey = std::move(dashKey);
    });
}

audio::CwConfig keyerConfigOf(const state::Settings& settings) {
    audio::CwConfig config;
    config.wpm = settings.keyerWpm;
    config.mode =
        settings.mode == state::IambicMode::A ? audio::IambicMode::A : audio::IambicMode::B;
    // The switch has no default, so a compiler can warn when a new style is not handled. Iambic
    // leaves the switch and reaches the final return, as would a value outside the enumerators.
    config.style = [&] {
        switch (settings.keyer) {
        case state::KeyerStyle::Ultimatic:
            return audio::KeyerStyle::Ultimatic;
        case state::KeyerStyle::SingleLever:
            return audio::KeyerStyle::SingleLever;
        case state::KeyerStyle::Straight:
            return audio::KeyerStyle::Straight;
        case state::KeyerStyle::Bug:
            return audio::KeyerStyle::Bug;
        case state::KeyerStyle::Iambic:
            break;
        }
        return audio::KeyerStyle::Iambic;
    }();
    config.charGapUnits = settings.charGapUnits;
    config.wordGapUnits = settings.wordGapUnits;
    config.toneHz = settings.toneHz;
    config.volume = settings.volume;
    return config;
}

} // namespace ritmora::app

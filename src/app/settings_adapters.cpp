#include "app/settings_adapters.h"

#include <utility>

namespace ritmora::app {

audio::PaddleKeys SettingsPaddleKeys::paddleKeys() const {
    const state::Settings& current = *settings().get();
    return {current.dotKey, current.dashKey, current.swapPaddles};
}

void SettingsPaddleKeys::setPaddleKeys(std::string dotKey, std::string dashKey) {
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

audio::BandConditions bandConditionsOf(const state::Settings& settings) {
    audio::BandConditions band;
    band.on = settings.bandOn;
    band.noise = true;
    band.snrDb = settings.bandSnrDb;
    band.noiseBandHz = 500; // as through a receiver's CW filter
    band.qsbDepth = settings.bandQsbDepth;
    band.qsbPeriodSeconds = settings.bandQsbPeriod;
    band.chirpHz = settings.bandChirp ? audio::slightChirpHz : 0;
    return band;
}

std::vector<morse::Segment> bandInterferenceOf(const state::Settings& settings) {
    if (!settings.bandOn || !settings.bandQrm)
        return {};
    const double wpm = settings.listenWpm * 0.85;
    return morse::buildSegments(bandQrmText, wpm, wpm);
}

} // namespace ritmora::app

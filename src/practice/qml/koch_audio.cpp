/*
 * Renders exactly the text it is given, so the caller adds any call-up or end sign; the speeds
 * shape the segments, while tone, volume and band conditions enter at the rendering.
 */
#include "practice/qml/koch_audio.h"

#include "morse/segments.h"
#include "practice/copying_band.h"
#include "practice/sound_file.h"

namespace ritmora::practice {

std::vector<std::uint8_t> kochWav(std::string_view text, const state::Settings& settings) {
    audio::CwConfig config;
    config.toneHz = settings.toneHz;
    config.volume = settings.volume;
    return renderWav(morse::buildSegments(text, settings.listenWpm, settings.effectiveWpm), config,
                     copyingBand(settings));
}

std::string kochWavName(int lesson) {
    return soundFileName("koch-licao-" + std::to_string(lesson));
}

} // namespace ritmora::practice

/*
 * Renders a text to samples through the learner's tone, volume and band conditions, then packs
 * them behind a WAV header. The rendering comes first because the header needs the number of
 * samples.
 */
#include "practice/koch_qml/koch_audio.h"

#include "audio/offline_renderer.h"
#include "audio/wav_writer.h"
#include "morse/segments.h"
#include "practice/copying_band.h"

namespace ritmora::practice {

std::vector<std::uint8_t> kochWav(std::string_view text, const state::Settings& settings,
                                  int sampleRate) {
    const std::vector<morse::Segment> segments =
        morse::buildSegments(text, settings.listenWpm, settings.effectiveWpm);
    audio::CwConfig config;
    config.toneHz = settings.toneHz;
    config.volume = settings.volume;
    const std::vector<float> samples =
        audio::renderSegments(segments, config, sampleRate, copyingBand(settings));
    std::vector<unsigned char> bytes = audio::wavHeader(samples.size(), sampleRate);
    // Two bytes for each 16-bit sample, reserved at once so that appending need not reallocate.
    bytes.reserve(bytes.size() + samples.size() * 2);
    audio::appendPcm16(samples, bytes);
    return bytes;
}

std::string kochWavName(int lesson) {
    return "ritmora-koch-licao-" + std::to_string(lesson) + ".wav";
}

} // namespace ritmora::practice

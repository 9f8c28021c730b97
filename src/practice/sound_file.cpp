#include "practice/sound_file.h"

#include "audio/wav_writer.h"

namespace ritmora::practice {

std::vector<std::uint8_t> renderWav(const std::vector<morse::Segment>& segments,
                                    const audio::CwConfig& config, const audio::BandSetup& band) {
    // The header needs the length first; the samples are counted as they come rather than
    // foretold, so the header always matches what was rendered.
    std::vector<unsigned char> pcm;
    pcm.reserve(2 * std::size_t(audio::sampleCount(segments, soundFileRate)));
    audio::renderSegments(
        segments, config, soundFileRate,
        [&pcm](std::span<const float> block) { audio::appendPcm16(block, pcm); }, band);
    std::vector<unsigned char> bytes = audio::wavHeader(pcm.size() / 2, soundFileRate);
    bytes.insert(bytes.end(), pcm.begin(), pcm.end());
    return bytes;
}

std::string soundFileName(std::string_view subject) {
    return "ritmora-" + std::string(subject) + ".wav";
}

} // namespace ritmora::practice

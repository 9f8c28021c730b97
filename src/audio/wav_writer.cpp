/*
 * Builds the header bytes of a mono 16-bit WAV file and converts float samples to its data bytes.
 * The header needs the final sample count up front, since every size in it derives from that; the
 * caller then appends exactly that many samples, in as many pieces as it likes.
 */
#include "audio/wav_writer.h"

#include <algorithm>

namespace ritmora::audio {

namespace {

// Shifting takes the lowest byte first whatever the machine's byte order; bits above the requested
// width are dropped.
void putLe(std::vector<unsigned char>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void putTag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<unsigned char> wavHeader(std::uint64_t sampleCount, int sampleRate) {
    const std::uint64_t dataBytes = sampleCount * 2;
    const bool rf64 = sampleCount > maxRiffSamples;
    constexpr std::uint32_t unknown = 0xFFFFFFFF;
    std::vector<unsigned char> h;
    h.reserve(80);
    putTag(h, rf64 ? "RF64" : "RIFF");
    // The 36 is "WAVE" (4), the fmt chunk (8 + 16) and the data chunk's tag and size (8).
    putLe(h, rf64 ? unknown : 36 + dataBytes, 4);
    putTag(h, "WAVE");
    if (rf64) {
        putTag(h, "ds64");
        putLe(h, 28, 4);
        // The 72 is the same 36 plus the ds64 chunk, 8 + 28.
        putLe(h, 72 + dataBytes, 8); // the RIFF size: everything after its own field
        putLe(h, dataBytes, 8);
        putLe(h, sampleCount, 8); // frames: one sample each, the file being mono
        putLe(h, 0, 4);           // no table of other chunk sizes
    }
    putTag(h, "fmt ");
    putLe(h, 16, 4);
    putLe(h, 1, 2); // PCM
    putLe(h, 1, 2); // mono
    putLe(h, std::uint32_t(sampleRate), 4);
    putLe(h, std::uint32_t(sampleRate) * 2, 4);
    putLe(h, 2, 2);
    putLe(h, 16, 2);
    putTag(h, "data");
    putLe(h, rf64 ? unknown : dataBytes, 4);
    return h;
}

void appendPcm16(std::span<const float> samples, std::vector<unsigned char>& bytes) {
    const std::size_t at = bytes.size();
    bytes.resize(at + samples.size() * 2);
    unsigned char* p = bytes.data() + at;
    for (float s : samples) {
        const float scaled = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
        // The cast truncates toward zero, so adding half with the sign rounds: 0.5 scales to
        // 16383.5 and gives 16384, -0.5 gives -16384. Full scale becomes 32767.5 and still fits as
        // 32767.
        const auto v = std::uint16_t(std::int16_t(scaled + (scaled >= 0 ? 0.5f : -0.5f)));
        *p++ = static_cast<unsigned char>(v);
        *p++ = static_cast<unsigned char>(v >> 8);
    }
}

} // namespace ritmora::audio

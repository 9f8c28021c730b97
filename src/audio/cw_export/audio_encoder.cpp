/*
 * Chooses the encoder for a sound format and judges beforehand whether that format can hold a
 * sample rate. WAV is encoded here, while MP3, Opus and Vorbis go to their own factories.
 * sampleRateProblem has to be asked first, because createEncoder does not repeat its check. Every
 * encoder writes to the caller's OutputFile, which must outlive it.
 */
#include "audio/cw_export/audio_encoder.h"

#include "audio/cw_export/codec_encoders.h"
#include "audio/cw_export/output_file.h"
#include "audio/wav_writer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ritmora::audio {

namespace {

// The rates an MPEG-1, 2 or 2.5 Layer III stream can carry.
constexpr std::array mp3Rates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

// Rates Opus encodes as they are; libopusenc resamples any other to 48000 Hz.
constexpr std::array opusRates{8000, 12000, 16000, 24000, 48000};

class WavEncoder final : public AudioEncoder {
public:
    explicit WavEncoder(OutputFile& out)
        : out_(out) {}

    bool add(std::span<const float> samples) override {
        // appendPcm16 adds to the end, so without this the previous block would be written again;
        // the vector's capacity is kept between blocks.
        bytes_.clear();
        appendPcm16(samples, bytes_);
        return out_.write(bytes_);
    }
    // Nothing is held back between blocks, and the header already carries the final length.
    bool finish() override { return true; }

private:
    OutputFile& out_;
    std::vector<unsigned char> bytes_;
};

template <std::size_t N>
bool among(const std::array<int, N>& rates, int rate) {
    return std::find(rates.begin(), rates.end(), rate) != rates.end();
}

} // namespace

std::optional<std::string> sampleRateProblem(AudioFormat format, int sampleRate) {
    const std::string rate = std::to_string(sampleRate);
    switch (format) {
    case AudioFormat::Mp3:
        if (!among(mp3Rates, sampleRate))
            return "bad value for --rate: MP3 holds 8000, 11025, 12000, 16000, 22050, 24000, "
                   "32000, 44100 or 48000 Hz, not " +
                   rate;
        break;
    case AudioFormat::Vorbis:
        if (!vorbisTakesRate(sampleRate))
            return "bad value for --rate: the Vorbis encoder has no setting for " + rate + " Hz";
        break;
    // Neither is refused at any rate here; Opus at 44100 Hz, say, only earns a line from
    // sampleRateNote.
    case AudioFormat::Wav:
    case AudioFormat::Opus:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> sampleRateNote(AudioFormat format, int sampleRate) {
    if (format == AudioFormat::Opus && !among(opusRates, sampleRate))
        return "Opus plays at 48000 Hz: the sound made at " + std::to_string(sampleRate) +
               " Hz is resampled";
    return std::nullopt;
}

std::variant<std::unique_ptr<AudioEncoder>, std::string>
createEncoder(AudioFormat format, int sampleRate, double toneHz, std::uint64_t sampleCount,
              OutputFile& out) {
    switch (format) {
    case AudioFormat::Wav:
        // The header goes out before any samples, so sampleCount must already be exact. A failed
        // write always sets out's error, which makes the dereference below valid.
        if (!out.write(wavHeader(sampleCount, sampleRate)))
            return *out.error();
        return std::make_unique<WavEncoder>(out);
    case AudioFormat::Mp3:
        return createMp3Encoder(sampleRate, toneHz, out);
    case AudioFormat::Opus:
        return createOpusEncoder(sampleRate, out);
    case AudioFormat::Vorbis:
        return createVorbisEncoder(sampleRate, out);
    }
    return std::string("unknown format");
}

} // namespace ritmora::audio

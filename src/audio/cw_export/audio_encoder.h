#pragma once
// Turns the rendered samples (mono, -1..1) into the bytes of the chosen sound file as they
// come, a block at a time, and writes them to the output: WAV as 16-bit PCM, MP3 through LAME,
// Opus through libopusenc, Ogg Vorbis through libvorbis. Each keeps only its codec's own
// buffers, so memory stays that of one block however long the sound.

#include "audio/cw_export/export_options.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace ritmora::audio {

class OutputFile;

class AudioEncoder {
public:
    virtual ~AudioEncoder() = default;

    // Encodes the samples and writes what is ready; false from the first failure on.
    virtual bool add(std::span<const float> samples) = 0;
    // Writes what the codec still holds and completes the stream; false on a failure.
    virtual bool finish() = 0;

    // The line to print for a failure of the codec itself (a failed write is the output's).
    const std::optional<std::string>& error() const { return error_; }

protected:
    std::optional<std::string> error_;
};

// Why the format cannot hold sound at `sampleRate`, as a line to print; nothing when it can.
std::optional<std::string> sampleRateProblem(AudioFormat format, int sampleRate);

// A line to print about the sample rate on success (Opus plays at 48000 Hz, and other rates
// are resampled for it); nothing when there is nothing to say.
std::optional<std::string> sampleRateNote(AudioFormat format, int sampleRate);

// An encoder writing to `out` the sound of exactly `sampleCount` samples at `sampleRate`
// (WAV writes its header at once), or the line to print.
std::variant<std::unique_ptr<AudioEncoder>, std::string>
createEncoder(AudioFormat format, int sampleRate, double toneHz, std::uint64_t sampleCount,
              OutputFile& out);

} // namespace ritmora::audio

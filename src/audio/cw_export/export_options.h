#pragma once
// The command line of ritmora-cw:
//   ritmora-cw [--wpm N] [--effective N] [--tone HZ] [--volume 0..1] [--rate HZ]
//              [--snr DB] [--noise-band HZ] [--qsb DEPTH,PERIOD] [--qrm TEXT] [--chirp]
//              [--seed N] -o FILE.wav|FILE.mp3|FILE.opus|FILE.ogg|- [TEXT...]
// The output's format follows its extension (any case); a name without one, such as a device's,
// and standard output get WAV.

#include "audio/band_conditions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ritmora::audio {

enum class AudioFormat { Wav, Mp3, Opus, Vorbis };

struct ExportOptions {
    double wpm = 20;
    std::optional<double> effectiveWpm; // the character speed when not given
    double toneHz = 600;
    double volume = 0.5;
    int sampleRate = 48000;
    std::string output;
    AudioFormat format = AudioFormat::Wav;
    std::optional<std::string> text; // read from standard input when not given
    bool help = false;

    // Band conditions; any of them turns them on.
    std::optional<double> snrDb;
    std::optional<double> noiseBandHz;
    std::optional<double> qsbDepth;
    double qsbPeriodSeconds = 0;
    std::optional<std::string> qrmText;
    bool chirp = false;
    std::uint64_t seed = 1;

    bool banded() const { return snrDb || qsbDepth || qrmText || chirp; }
    BandConditions conditions() const;
};

// The second station keys a little slower than the text, so that the two never run in step.
inline constexpr double qrmSpeedFactor = 0.85;

// One line naming the bad option or value.
struct OptionError {
    std::string message;
};

std::variant<ExportOptions, OptionError> parseExportOptions(const std::vector<std::string>& args);

inline constexpr const char* exportUsage =
    "usage: ritmora-cw [--wpm N] [--effective N] [--tone HZ] [--volume 0..1] [--rate HZ] "
    "[--snr DB] [--noise-band HZ] [--qsb DEPTH,PERIOD] [--qrm TEXT] [--chirp] [--seed N] "
    "-o FILE.wav|FILE.mp3|FILE.opus|FILE.ogg|- [TEXT...]";

} // namespace ritmora::audio

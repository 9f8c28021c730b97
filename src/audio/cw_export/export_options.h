#pragma once
// The command line of ritmora-cw:
//   ritmora-cw [--wpm N] [--effective N] [--tone HZ] [--volume 0..1] [--rate HZ]
//              -o FILE.wav|FILE.mp3|FILE.opus|FILE.ogg|- [TEXT...]
// The output's format follows its extension (any case); a name without one, such as a device's,
// and standard output get WAV.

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
};

// One line naming the bad option or value.
struct OptionError {
    std::string message;
};

std::variant<ExportOptions, OptionError> parseExportOptions(const std::vector<std::string>& args);

inline constexpr const char* exportUsage =
    "usage: ritmora-cw [--wpm N] [--effective N] [--tone HZ] [--volume 0..1] [--rate HZ] "
    "-o FILE.wav|FILE.mp3|FILE.opus|FILE.ogg|- [TEXT...]";

} // namespace ritmora::audio

#include "audio/cw_export/export_options.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace ritmora::audio {

namespace {

std::optional<double> number(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The format an output name asks for, or nothing for an extension ritmora-cw does not write.
std::optional<AudioFormat> formatOf(const std::string& output) {
    if (output == "-")
        return AudioFormat::Wav;
    const std::string name = output.substr(output.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0 || name == "..")
        return AudioFormat::Wav;
    std::string extension = name.substr(dot + 1);
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "wav")
        return AudioFormat::Wav;
    if (extension == "mp3")
        return AudioFormat::Mp3;
    if (extension == "opus")
        return AudioFormat::Opus;
    if (extension == "ogg" || extension == "oga")
        return AudioFormat::Vorbis;
    return std::nullopt;
}

} // namespace

std::variant<ExportOptions, OptionError> parseExportOptions(const std::vector<std::string>& args) {
    ExportOptions o;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            o.help = true;
            return o;
        }
        // "--wpm=20" and "--wpm 20" alike.
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const bool known = arg == "-o" || arg == "--output" || arg == "--wpm" ||
                           arg == "--effective" || arg == "--tone" || arg == "--volume" ||
                           arg == "--rate";
        if (!known)
            return OptionError{"unknown option " + arg};
        if (!value) {
            if (i + 1 >= args.size())
                return OptionError{"missing value for " + arg};
            value = args[++i];
        }
        if (arg == "-o" || arg == "--output") {
            if (value->empty())
                return OptionError{"empty file name for " + arg};
            o.output = *value;
            continue;
        }
        const std::optional<double> v = number(*value);
        const auto bad = [&] { return OptionError{"bad value for " + arg + ": " + *value}; };
        if (!v)
            return bad();
        if (arg == "--wpm") {
            if (*v < 1 || *v > 200)
                return bad();
            o.wpm = *v;
        } else if (arg == "--effective") {
            if (*v < 1 || *v > 200)
                return bad();
            o.effectiveWpm = *v;
        } else if (arg == "--tone") {
            if (*v < 20 || *v > 20000)
                return bad();
            o.toneHz = *v;
        } else if (arg == "--volume") {
            if (*v < 0 || *v > 1)
                return bad();
            o.volume = *v;
        } else if (arg == "--rate") {
            if (*v != std::floor(*v) || *v < 8000 || *v > 384000)
                return bad();
            o.sampleRate = int(*v);
        }
    }
    if (o.output.empty())
        return OptionError{"missing -o FILE.wav"};
    const auto format = formatOf(o.output);
    if (!format) {
        const std::string name = o.output.substr(o.output.find_last_of('/') + 1);
        return OptionError{"unknown file type " + name.substr(name.find_last_of('.')) + " of " +
                           o.output + ": the name must end in .wav, .mp3, .opus or .ogg"};
    }
    o.format = *format;
    if (o.toneHz >= o.sampleRate / 2.0)
        return OptionError{"bad value for --tone: above half the sample rate"};
    if (!words.empty()) {
        std::string text;
        for (const auto& w : words)
            text += (text.empty() ? "" : " ") + w;
        o.text = text;
    }
    return o;
}

} // namespace ritmora::audio

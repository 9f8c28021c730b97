/*
 * Turns the command line of the sound export into checked options, or into one line saying what is
 * wrong. Arguments are read left to right and the first bad one ends the parse; a repeated option
 * replaces the earlier value. Checks that involve two options, and the choice of format from the
 * output name, wait until all arguments are read, so option order does not matter for them. The
 * remaining words become the text to send. conditions() later maps the result to the band settings
 * that the sound processor takes.
 */
#include "audio/cw_export/export_options.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace ritmora::audio {

namespace {

// Accepts a value only if the whole string is a number: "20" passes, while "20x", " 20" and an
// empty string do not. The finite check is needed because from_chars also reads "inf" and "nan".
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
    // Cuts the folders off first, so a dot in a folder name is not taken for an extension:
    // "v1.2/tone" gives "tone", which is WAV. Without a slash, npos + 1 wraps to 0 and the whole
    // name is kept.
    const std::string name = output.substr(output.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    // A name with no dot, or only a leading one such as ".wav", has no extension and falls back to
    // WAV.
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

// Builds the conditions from the options given; an option left out keeps the default or switches
// its effect off. The second station's offset and level stay at their defaults, as no option sets
// them.
BandConditions ExportOptions::conditions() const {
    BandConditions b;
    b.on = banded();
    b.noise = snrDb.has_value();
    b.snrDb = snrDb.value_or(b.snrDb);
    b.noiseBandHz = noiseBandHz.value_or(0);
    b.qsbDepth = qsbDepth.value_or(0);
    if (qsbDepth)
        b.qsbPeriodSeconds = qsbPeriodSeconds;
    b.chirpHz = chirp ? slightChirpHz : 0;
    b.seed = seed;
    return b;
}

std::variant<ExportOptions, OptionError> parseExportOptions(const std::vector<std::string>& args) {
    ExportOptions o;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // After "--" everything is text, even with a leading dash. A lone "-" counts as a word
        // too.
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
            // Help ends the parse at once, so the later arguments and the final checks, such as a
            // missing output, are not looked at.
            return o;
        }
        if (arg == "--chirp") { // a switch: takes no value
            o.chirp = true;
            continue;
        }
        // "--wpm=20" and "--wpm 20" alike.
        std::optional<std::string> value;
        // Only long options are split, at the first "=", so a value may contain further ones.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        // Checked before a value is fetched, so an unknown option is named as such and does not
        // swallow the next argument. A new option must be added here as well as in its branch
        // below.
        const bool known = arg == "-o" || arg == "--output" || arg == "--wpm" ||
                           arg == "--effective" || arg == "--tone" || arg == "--volume" ||
                           arg == "--rate" || arg == "--snr" || arg == "--noise-band" ||
                           arg == "--qsb" || arg == "--qrm" || arg == "--seed";
        if (!known)
            return OptionError{"unknown option " + arg};
        if (!value) {
            if (i + 1 >= args.size())
                return OptionError{"missing value for " + arg};
            // The next argument is taken as it is, even with a leading dash, which lets "--snr -5"
            // and "-o -" work.
            value = args[++i];
        }
        if (arg == "-o" || arg == "--output") {
            if (value->empty())
                return OptionError{"empty file name for " + arg};
            o.output = *value;
            continue;
        }
        // Captures by reference, so the message shows the option name without its "=value" part,
        // followed by the value.
        const auto bad = [&] { return OptionError{"bad value for " + arg + ": " + *value}; };
        if (arg == "--qrm") {
            if (value->find_first_not_of(' ') == std::string::npos)
                return OptionError{"empty text for --qrm"};
            o.qrmText = *value;
            continue;
        }
        if (arg == "--seed") {
            // Parsed as an integer rather than through number(), since a double cannot hold every
            // 64-bit seed exactly. A minus sign, trailing text or an overflow is refused.
            std::uint64_t seed = 0;
            const char* end = value->data() + value->size();
            const auto [ptr, ec] = std::from_chars(value->data(), end, seed);
            if (ec != std::errc() || ptr != end || value->empty())
                return bad();
            o.seed = seed;
            continue;
        }
        if (arg == "--qsb") {
            // DEPTH,PERIOD: how deep the fades go (0 to 1) and how many seconds apart.
            const auto comma = value->find(',');
            if (comma == std::string::npos)
                return OptionError{"bad value for --qsb: " + *value + " (expected DEPTH,PERIOD)"};
            // "0.5,8" gives depth 0.5 and period 8. A second comma stays in the period's part and
            // makes it fail as a number.
            const auto depth = number(value->substr(0, comma));
            const auto period = number(value->substr(comma + 1));
            if (!depth || !period || *depth < 0 || *depth > 1 || *period < 0.5 || *period > 300)
                return bad();
            o.qsbDepth = *depth;
            o.qsbPeriodSeconds = *period;
            continue;
        }
        const std::optional<double> v = number(*value);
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
            // Only whole rates pass, and the range check comes before the cast, so the conversion
            // to int loses nothing.
            if (*v != std::floor(*v) || *v < 8000 || *v > 384000)
                return bad();
            o.sampleRate = int(*v);
        } else if (arg == "--snr") {
            if (*v < -30 || *v > 60)
                return bad();
            o.snrDb = *v;
        } else if (arg == "--noise-band") {
            if (*v < 50 || *v > 20000)
                return bad();
            o.noiseBandHz = *v;
        }
    }
    if (o.output.empty())
        return OptionError{"missing -o FILE.wav"};
    const auto format = formatOf(o.output);
    if (!format) {
        // The dot is sure to be found: formatOf returns nothing only for a name that has one.
        const std::string name = o.output.substr(o.output.find_last_of('/') + 1);
        return OptionError{"unknown file type " + name.substr(name.find_last_of('.')) + " of " +
                           o.output + ": the name must end in .wav, .mp3, .opus or .ogg"};
    }
    o.format = *format;
    // Half the rate is the highest frequency samples can carry. At 8000 Hz a tone of 4000 is
    // refused and 3999 passes. Checked here because --rate may follow --tone.
    if (o.toneHz >= o.sampleRate / 2.0)
        return OptionError{"bad value for --tone: above half the sample rate"};
    if (o.noiseBandHz && !o.snrDb)
        return OptionError{"--noise-band needs --snr"};
    // Words are joined by single spaces, so quoted and unquoted text give the same result. With no
    // words the text option is left untouched.
    if (!words.empty()) {
        std::string text;
        for (const auto& w : words)
            text += (text.empty() ? "" : " ") + w;
        o.text = text;
    }
    return o;
}

} // namespace ritmora::audio

// ritmora-cw: renders text as Morse code into a sound file (WAV as 16-bit PCM, MP3, Opus or
// Ogg Vorbis, mono) with the same render processor the program plays through, offline and as
// fast as the machine goes.
//
// The text is read twice, a piece at a time: first to measure the sound, whose length the
// timing fixes exactly, so that a WAV header is right before the first sample is written (also
// on standard output or a device, which cannot be rewound) and nothing is written for a text
// with nothing to play; then to render and encode it. Memory stays that of one piece however
// long the text.

#include "audio/cw_export/audio_encoder.h"
#include "audio/cw_export/export_options.h"
#include "audio/cw_export/ignored_characters.h"
#include "audio/cw_export/output_file.h"
#include "audio/cw_export/text_input.h"
#include "audio/cw_export/text_segments.h"
#include "audio/offline_renderer.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace ritmora::audio;

namespace {

int fail(int status, const std::string& line) {
    writeErrorLine("ritmora-cw: " + line);
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    prepareProcess();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = parseExportOptions(args);
    if (const auto* error = std::get_if<OptionError>(&parsed))
        return fail(2, error->message);
    const ExportOptions& o = std::get<ExportOptions>(parsed);
    if (o.help) {
        std::puts(exportUsage);
        return 0;
    }

    if (const auto problem = sampleRateProblem(o.format, o.sampleRate))
        return fail(2, *problem);
    BandSetup band;
    band.conditions = o.conditions();
    if (o.qrmText) {
        // The same folding and tokenising as the text itself.
        TextInput qrm = TextInput::fromText(*o.qrmText);
        const double qrmWpm = o.wpm * qrmSpeedFactor;
        forEachSegmentList(qrm, qrmWpm, qrmWpm, [&](std::vector<ritmora::morse::Segment> s) {
            band.interference.insert(band.interference.end(), s.begin(), s.end());
            return true;
        });
        if (band.interference.empty())
            return fail(2, "nothing to play in --qrm: no character of its text has a Morse code");
    }

    // Opened first, so that an output that cannot be written is told at once, before a long
    // standard input has been read.
    auto opened = OutputFile::open(o.output);
    if (const auto* error = std::get_if<std::string>(&opened))
        return fail(1, *error);
    OutputFile& out = *std::get<std::unique_ptr<OutputFile>>(opened);

    TextInput input =
        o.text ? TextInput::fromText(*o.text) : TextInput::fromStream(stdin, "standard input");
    std::uint64_t samples = 0;
    IgnoredCharacters ignored;
    forEachSegmentList(
        input, o.wpm, o.effectiveWpm,
        [&](std::vector<ritmora::morse::Segment> segments) {
            samples += sampleCount(segments, o.sampleRate);
            return true;
        },
        &ignored);
    if (input.error() && input.unreadable())
        return fail(2, "nothing to play: " + *input.error());
    if (input.error())
        return fail(1, *input.error());
    if (samples == 0)
        return fail(2, ignored.count() > 0 ? "nothing to play: no character of the text has a "
                                             "Morse code"
                                           : "nothing to play: the text is empty");
    if (ignored.count() > 0)
        writeErrorLine(ignored.message());

    if (const auto note = sampleRateNote(o.format, o.sampleRate))
        writeErrorLine("ritmora-cw: " + *note);

    auto created = createEncoder(o.format, o.sampleRate, o.toneHz, samples, out);
    if (const auto* error = std::get_if<std::string>(&created))
        return fail(1, *error);
    AudioEncoder& encoder = *std::get<std::unique_ptr<AudioEncoder>>(created);
    if (!input.rewind())
        return fail(1, *input.error());

    CwConfig config;
    config.toneHz = o.toneHz;
    config.volume = o.volume;
    SegmentStreamRenderer renderer(
        config, o.sampleRate, [&](std::span<const float> block) { return encoder.add(block); },
        band);
    forEachSegmentList(input, o.wpm, o.effectiveWpm, [&](std::vector<ritmora::morse::Segment> s) {
        return renderer.add(std::move(s));
    });
    // A failed finish leaves its reason in one of the two errors below.
    if (!out.error() && !encoder.error() && !input.error())
        encoder.finish();
    if (out.error())
        return fail(1, *out.error());
    if (encoder.error())
        return fail(1, *encoder.error());
    if (input.error())
        return fail(1, *input.error());
    if (renderer.samplesRendered() != samples)
        return fail(1, "rendered " + std::to_string(renderer.samplesRendered()) +
                           " samples instead of the " + std::to_string(samples) + " measured");
    if (const auto error = out.commit())
        return fail(1, *error);
    return 0;
}

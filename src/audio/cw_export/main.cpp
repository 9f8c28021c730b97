// ritmora-cw: renders text as Morse code into a WAV file (16-bit PCM, mono) with the same
// render processor the program plays through, offline and as fast as the machine goes.
//
// The text is read twice, a piece at a time: first to measure the sound, whose length the
// timing fixes exactly, so that the header is right before the first sample is written (also
// on standard output or a device, which cannot be rewound); then to render it. Memory stays
// that of one piece however long the text.

#include "audio/cw_export/export_options.h"
#include "audio/cw_export/ignored_characters.h"
#include "audio/cw_export/text_input.h"
#include "audio/cw_export/text_segments.h"
#include "audio/cw_export/wav_output.h"
#include "audio/offline_renderer.h"
#include "audio/wav_writer.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace ritmora::audio;

namespace {

int fail(int status, const std::string& line) {
    std::fprintf(stderr, "ritmora-cw: %s\n", line.c_str());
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
    auto opened = WavOutput::open(o.output);
    if (const auto* error = std::get_if<std::string>(&opened))
        return fail(1, *error);
    WavOutput& out = *std::get<std::unique_ptr<WavOutput>>(opened);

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
        std::fprintf(stderr, "%s\n", ignored.message().c_str());

    const auto header = wavHeader(samples, o.sampleRate);
    if (!out.write(header) || !input.rewind())
        return fail(1, out.error() ? *out.error() : *input.error());

    CwConfig config;
    config.toneHz = o.toneHz;
    config.volume = o.volume;
    std::vector<unsigned char> bytes;
    SegmentStreamRenderer renderer(
        config, o.sampleRate,
        [&](std::span<const float> block) {
            bytes.clear();
            appendPcm16(block, bytes);
            return out.write(bytes);
        },
        band);
    forEachSegmentList(input, o.wpm, o.effectiveWpm, [&](std::vector<ritmora::morse::Segment> s) {
        return renderer.add(std::move(s));
    });
    if (out.error())
        return fail(1, *out.error());
    if (input.error())
        return fail(1, *input.error());
    if (renderer.samplesRendered() != samples)
        return fail(1, "rendered " + std::to_string(renderer.samplesRendered()) +
                           " samples instead of the " + std::to_string(samples) + " measured");
    if (const auto error = out.commit())
        return fail(1, *error);
    return 0;
}

// ritmora-cw: renders text as Morse code into a WAV file (16-bit PCM, mono) with the same
// render processor the program plays through, offline and as fast as the machine goes.

#include "audio/cw_export/export_options.h"
#include "audio/offline_renderer.h"
#include "audio/wav_writer.h"
#include "morse/segments.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

using namespace ritmora::audio;

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = parseExportOptions(args);
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        std::fprintf(stderr, "ritmora-cw: %s\n", error->message.c_str());
        return 2;
    }
    const ExportOptions& o = std::get<ExportOptions>(parsed);
    if (o.help) {
        std::puts(exportUsage);
        return 0;
    }
    const std::string text = o.text ? *o.text
                                    : std::string(std::istreambuf_iterator<char>(std::cin),
                                                  std::istreambuf_iterator<char>());

    CwConfig config;
    config.toneHz = o.toneHz;
    config.volume = o.volume;
    const auto segments =
        ritmora::morse::buildSegments(text, o.wpm, o.effectiveWpm.value_or(o.wpm));
    // Streamed block by block: memory stays small however long the text.
    const auto failure = writeWavFile(o.output, o.sampleRate, [&](const SampleSink& sink) {
        renderSegments(segments, config, o.sampleRate, sink);
    });
    if (failure) {
        std::fprintf(stderr, "ritmora-cw: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}

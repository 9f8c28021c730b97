// Render cost of the processor: CPU time per second of audio at 48000 Hz, two channels,
// in 128-frame blocks as the device asks for them. The "x_realtime" counter is how many
// seconds of audio one second of CPU renders. The modes under band conditions play the same
// text as "text playing", asking for the conditions: each condition alone, then all of them
// (band-limited noise, fading, a second station and chirp), so the figures side by side are
// the cost of each. The pileup plays eight stations at once, at their own pitches, speeds and
// strengths, under all the conditions (the second station too), over and over.

#include "audio/cw_processor.h"
#include "morse/segments.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace ritmora::audio;

namespace {

constexpr double rate = 48000;
constexpr unsigned long block = 128;

enum Mode : int {
    Silence,
    Text,
    Keyer,
    AllConditions,
    NoiseOnly,
    FadingOnly,
    SecondStationOnly,
    ChirpOnly,
    Pileup,
};

const char* label(int mode) {
    switch (mode) {
    case Silence:
        return "silence";
    case Text:
        return "text playing";
    case Keyer:
        return "keyer squeeze";
    case AllConditions:
        return "text under all band conditions";
    case NoiseOnly:
        return "text under band-limited noise only";
    case FadingOnly:
        return "text under fading only";
    case SecondStationOnly:
        return "text with a second station only";
    case ChirpOnly:
        return "text with chirp only";
    case Pileup:
        return "pileup of eight stations under all band conditions";
    }
    return "";
}

BandConditions conditionsFor(int mode) {
    BandConditions band;
    band.on = true;
    if (mode == AllConditions || mode == NoiseOnly || mode == Pileup) {
        band.noise = true;
        band.snrDb = 0;
        band.noiseBandHz = 500;
    }
    if (mode == AllConditions || mode == FadingOnly || mode == Pileup) {
        band.qsbDepth = 0.6;
        band.qsbPeriodSeconds = 8;
    }
    if (mode == AllConditions || mode == ChirpOnly || mode == Pileup)
        band.chirpHz = slightChirpHz;
    return band;
}

// Renders blocks for one second of audio per iteration; `restart` is called with every
// message the processor sends, to play the text again when it is done.
template <typename Restart>
void renderSeconds(benchmark::State& state, CwProcessor& processor, MessageChannel& channel,
                   Restart restart) {
    std::vector<float> left(block), right(block);
    float* channels[] = {left.data(), right.data()};
    ProcessorMessage m;
    for (auto _ : state) {
        for (unsigned long done = 0; done < unsigned(rate); done += block) {
            processor.process(channels, 2, block);
            while (channel.fromProcessor.try_dequeue(m))
                restart(m);
        }
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    state.counters["x_realtime"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void renderOneSecond(benchmark::State& state) {
    const int mode = int(state.range(0));
    MessageChannel channel;
    CwProcessor processor(rate, channel);
    const bool banded = mode >= AllConditions;
    const PlayList text{1, ritmora::morse::buildSegments("CQ CQ DE PY2XYZ PY2XYZ K", 20), banded};
    const PlayList other{2, ritmora::morse::buildSegments("TEST DE PY3ZZ PY3ZZ K", 17)};
    // Eight callers answering at once, each at its own speed, pitch, strength and start.
    PlayList pileup{3, {}, true};
    const char* calls[] = {"PY2AB", "PU3XYZ", "PP5K", "ZV1AA", "PT7QQ", "PR8Z", "PS2OK", "W1AW"};
    for (int i = 0; i < 8; ++i)
        pileup.stations.push_back(
            {ritmora::morse::buildSegments(std::string(calls[i]) + " " + calls[i], 18.0 + 2 * i),
             450.0 + 40 * i, 0.3 + 0.1 * (i % 7), std::uint64_t(2400 * i)});
    const PlayList* played = mode == Pileup ? &pileup : &text;
    if (banded) {
        channel.toProcessor.enqueue(EngineMessage::conditionsOf(conditionsFor(mode)));
        if (mode == AllConditions || mode == SecondStationOnly || mode == Pileup)
            channel.toProcessor.enqueue(EngineMessage::interference(&other));
    }
    if (mode == Text || banded)
        channel.toProcessor.enqueue(EngineMessage::start(played));
    if (mode == Keyer) {
        channel.toProcessor.enqueue(EngineMessage::paddle(ritmora::morse::Element::Dit, true));
        channel.toProcessor.enqueue(EngineMessage::paddle(ritmora::morse::Element::Dah, true));
    }
    renderSeconds(state, processor, channel, [&](const ProcessorMessage& m) {
        if (m.type == ProcessorMessageType::Done && m.id == played->id) // again
            channel.toProcessor.enqueue(EngineMessage::start(played));
    });
    state.SetLabel(label(mode));
}

} // namespace

BENCHMARK(renderOneSecond)->DenseRange(Silence, Pileup)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

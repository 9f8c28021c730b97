// Render cost of the processor: CPU time per second of audio at 48000 Hz, two channels,
// in 128-frame blocks as the device asks for them. The "x_realtime" counter is how many
// seconds of audio one second of CPU renders. "text under band conditions" plays the same
// text as "text playing" with noise (band-limited), fading, a second station and chirp all
// on, so the two figures side by side are the cost of the conditions.

#include "audio/cw_processor.h"
#include "morse/segments.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace ritmora::audio;

namespace {

constexpr double rate = 48000;
constexpr unsigned long block = 128;

// mode 0: silence; 1: a text playing without end; 2: the keyer sending held squeezes;
// 3: the text of mode 1 under band conditions.
void renderOneSecond(benchmark::State& state) {
    const int mode = int(state.range(0));
    MessageChannel channel;
    CwProcessor processor(rate, channel);
    std::vector<float> left(block), right(block);
    float* channels[] = {left.data(), right.data()};
    const PlayList text{1, ritmora::morse::buildSegments("CQ CQ DE PY2XYZ PY2XYZ K", 20)};
    const PlayList other{2, ritmora::morse::buildSegments("TEST DE PY3ZZ PY3ZZ K", 17)};
    if (mode == 3) {
        BandConditions band;
        band.on = true;
        band.noise = true;
        band.snrDb = 0;
        band.noiseBandHz = 500;
        band.qsbDepth = 0.6;
        band.qsbPeriodSeconds = 8;
        band.chirpHz = slightChirpHz;
        channel.toProcessor.enqueue(EngineMessage::conditionsOf(band));
        channel.toProcessor.enqueue(EngineMessage::interference(&other));
    }
    if (mode == 1 || mode == 3)
        channel.toProcessor.enqueue(EngineMessage::start(&text));
    if (mode == 2) {
        channel.toProcessor.enqueue(EngineMessage::paddle(ritmora::morse::Element::Dit, true));
        channel.toProcessor.enqueue(EngineMessage::paddle(ritmora::morse::Element::Dah, true));
    }
    ProcessorMessage m;
    for (auto _ : state) {
        for (unsigned long done = 0; done < unsigned(rate); done += block) {
            processor.process(channels, 2, block);
            while (channel.fromProcessor.try_dequeue(m))
                if (m.type == ProcessorMessageType::Done) // start the text again
                    channel.toProcessor.enqueue(EngineMessage::start(&text));
        }
        benchmark::DoNotOptimize(left.data());
        benchmark::ClobberMemory();
    }
    state.counters["x_realtime"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    const char* labels[] = {"silence", "text playing", "keyer squeeze",
                            "text under band conditions"};
    state.SetLabel(labels[mode]);
}

} // namespace

BENCHMARK(renderOneSecond)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

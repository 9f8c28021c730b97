// Paddle-to-tone latency: from AudioEngine::paddle on the interface thread to the first
// non-zero sample in a buffer handed to the device, over 1000 presses, through the
// PortAudio stream (on a machine without sound: JACK's dummy driver) and the null device.
// Also in periods of the blocks the device really hands over (framesPerBlock), which on JACK
// is the server's period.
//
// Then the first press after a rest: the device let go (no screen held sound for the rest
// time), a keying screen shows (it holds sound, which takes the device again) and the learner
// presses at once; and a press with the device at rest and no screen holding sound, which
// takes the device itself.
//
// Usage: audio_paddle_latency [presses] [portaudio|null] [rests]   (start jackd first for the
// PortAudio figures, e.g. jackd --no-realtime -d dummy -r 48000 -p 64, and again with -p 128)

#include "audio/device/null_output.h"
#include "audio/device/portaudio_output.h"
#include "audio/facade/audio_engine.h"
#include "timing/wait_timers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace ritmora::audio;
using Clock = std::chrono::steady_clock;

namespace {

// Audio thread: once armed, stamps the end of the first block that carries sound, the
// moment that buffer goes to the device. Also stamps every block, into room made beforehand,
// to show how punctually the device called: no press can be heard sooner than the next
// block, so a late device makes late tones whatever the program does.
struct FirstSound final : BlockObserver {
    std::atomic<bool> armed{false};
    std::atomic<Clock::rep> heardAt{0};
    std::atomic<bool> lastBlockSilent{true};
    std::vector<Clock::rep> blockTimes = std::vector<Clock::rep>(std::size_t(1) << 18);
    std::atomic<std::size_t> blockCount{0}; // blocks so far
    std::atomic<std::size_t> heardBlock{0}; // blocks so far, the sounding one included
    void blockRendered(const float* samples, unsigned long frames) override {
        const Clock::rep now = Clock::now().time_since_epoch().count();
        if (const std::size_t n = blockCount.load(std::memory_order_relaxed);
            n < blockTimes.size()) {
            blockTimes[n] = now;
            blockCount.store(n + 1, std::memory_order_release);
        }
        bool sound = false;
        for (unsigned long i = 0; i < frames && !sound; ++i)
            sound = samples[i] != 0.0f;
        lastBlockSilent.store(!sound, std::memory_order_relaxed);
        if (sound && armed.load(std::memory_order_acquire)) {
            heardAt.store(now, std::memory_order_relaxed);
            heardBlock.store(blockCount.load(std::memory_order_relaxed), std::memory_order_relaxed);
            armed.store(false, std::memory_order_release);
        }
    }
    // Interface thread, with the observer detached: time between successive blocks, sorted.
    std::vector<double> gaps() const {
        std::vector<double> out;
        for (std::size_t i = 1; i < blockCount.load(std::memory_order_acquire); ++i)
            out.push_back(std::chrono::duration<double, std::milli>(
                              Clock::duration(blockTimes[i] - blockTimes[i - 1]))
                              .count());
        std::sort(out.begin(), out.end());
        return out;
    }
};

double quantile(const std::vector<double>& sorted, double q) {
    return sorted.empty() ? 0 : sorted[std::size_t(q * double(sorted.size() - 1))];
}

void measure(const char* name, AudioEngine::OutputFactory factory, int presses) {
    DefaultListeningSpeeds speeds;
    AudioEngine engine(std::move(factory), speeds);
    CwConfig config;
    config.wpm = 60; // 20 ms dits keep the run short
    engine.configure(config);
    if (!engine.start()) {
        std::printf("%s no output (%s)\n", name, engine.startError().value_or("?").c_str());
        return;
    }
    FirstSound observer;
    engine.output()->setBlockObserver(&observer);
    int characters = 0, pressesDone = 0;
    const auto unsubscribe = engine.onKeyer(
        [&characters](const KeyerEvent& e) { characters += e.type == KeyerEventType::Char; });
    std::mt19937 random(1);
    std::uniform_int_distribution<int> jitter(0, 3000);
    std::vector<double> latencies;
    // Which block, counted from the press's message being queued, sounded: 1 for the next
    // block the device asked for (0 when one began between queueing and counting). The
    // program's own share of the latency, whatever the punctuality of the device and of this
    // thread.
    std::vector<double> blocksToSound;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The period of the blocks the device actually hands over, known once they come.
    const unsigned long frames = engine.output()->framesPerBlock();
    const double period = double(frames) / engine.output()->sampleRate();
    for (int i = 0; i < presses; ++i) {
        observer.armed.store(true, std::memory_order_release);
        const auto pressed = Clock::now();
        engine.paddle(ritmora::morse::Element::Dit, true);
        const std::size_t blocksBefore = observer.blockCount.load(std::memory_order_acquire);
        while (observer.armed.load(std::memory_order_acquire))
            std::this_thread::yield();
        const Clock::time_point heard{Clock::duration(observer.heardAt.load())};
        latencies.push_back(std::chrono::duration<double, std::milli>(heard - pressed).count());
        blocksToSound.push_back(double(observer.heardBlock.load() - blocksBefore));
        engine.paddle(ritmora::morse::Element::Dit, false);
        // The keyer ends the character once the dit and its gaps have passed in samples: a
        // device that stalls stretches that in real time, and a press before it would wait
        // for the keyer. Then a random offset against the block clock.
        while (characters == pressesDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.drain();
        }
        ++pressesDone;
        while (!observer.lastBlockSilent.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(jitter(random)));
    }
    unsubscribe();
    engine.output()->setBlockObserver(nullptr);
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) { return quantile(latencies, q); };
    const std::vector<double> gaps = observer.gaps();
    std::sort(blocksToSound.begin(), blocksToSound.end());
    std::printf("%-28s %s, %lu frames at %.0f Hz (period %.3f ms): p50 %.3f ms, p99 %.3f ms "
                "(%.2f periods), max %.3f ms, n=%zu\n"
                "%-28s sounding block after the press p50 %.0f, p99 %.0f, max %.0f; the device "
                "called every p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                name, engine.output()->description().c_str(), frames, engine.output()->sampleRate(),
                period * 1e3, at(0.5), at(0.99), at(0.99) / (period * 1e3), latencies.back(),
                latencies.size(), "", quantile(blocksToSound, 0.5), quantile(blocksToSound, 0.99),
                quantile(blocksToSound, 1), quantile(gaps, 0.5), quantile(gaps, 0.99),
                quantile(gaps, 1));
}

// One press right after `wake` on a resting device: milliseconds from the press to the first
// sounding block handed to the device, and how long `wake` took.
struct AfterRest {
    std::vector<double> wakeMs, latencyMs;
};

void measureAfterRest(const char* name, AudioEngine::OutputFactory factory, int rests) {
    DefaultListeningSpeeds speeds;
    AudioEngine engine(std::move(factory), speeds);
    // A short rest keeps the run short; what follows the rest does not depend on its length.
    engine.setRest(ritmora::timing::realTimers(), 100);
    CwConfig config;
    config.wpm = 60;
    engine.configure(config);
    if (!engine.start()) {
        std::printf("%s no output (%s)\n", name, engine.startError().value_or("?").c_str());
        return;
    }
    FirstSound observer;
    engine.output()->setBlockObserver(&observer);
    int characters = 0;
    const auto unsubscribe = engine.onKeyer(
        [&characters](const KeyerEvent& e) { characters += e.type == KeyerEventType::Char; });
    const auto untilRested = [&engine] {
        while (!engine.isResting()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            engine.drain();
        }
    };
    AfterRest held, unheld;
    for (int i = 0; i < 2 * rests; ++i) {
        untilRested();
        const bool holds = i % 2 == 0;
        AfterRest& into = holds ? held : unheld;
        const auto woke = Clock::now();
        SoundHold hold = holds ? engine.holdSound() : SoundHold{};
        const auto pressed = Clock::now();
        if (holds)
            into.wakeMs.push_back(
                std::chrono::duration<double, std::milli>(pressed - woke).count());
        observer.armed.store(true, std::memory_order_release);
        const int before = characters;
        engine.paddle(ritmora::morse::Element::Dit, true);
        while (observer.armed.load(std::memory_order_acquire))
            std::this_thread::yield();
        const Clock::time_point heard{Clock::duration(observer.heardAt.load())};
        into.latencyMs.push_back(
            std::chrono::duration<double, std::milli>(heard - pressed).count());
        engine.paddle(ritmora::morse::Element::Dit, false);
        while (characters == before) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.drain();
        }
        hold.release();
    }
    unsubscribe();
    engine.output()->setBlockObserver(nullptr);
    for (auto* v : {&held.wakeMs, &held.latencyMs, &unheld.latencyMs})
        std::sort(v->begin(), v->end());
    const double periodMs =
        1e3 * double(engine.output()->framesPerBlock()) / engine.output()->sampleRate();
    std::printf("%-28s first press after a rest, n=%d each:\n"
                "%-28s   a keying screen shows (takes the device: p50 %.1f ms, max %.1f ms), "
                "then the press: p50 %.3f ms, p99 %.3f ms (%.2f periods), max %.3f ms\n"
                "%-28s   a press with no screen holding sound: p50 %.1f ms, max %.1f ms\n",
                name, rests, "", quantile(held.wakeMs, 0.5), quantile(held.wakeMs, 1),
                quantile(held.latencyMs, 0.5), quantile(held.latencyMs, 0.99),
                quantile(held.latencyMs, 0.99) / periodMs, quantile(held.latencyMs, 1), "",
                quantile(unheld.latencyMs, 0.5), quantile(unheld.latencyMs, 1));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::string only = argc > 2 ? argv[2] : "";
    const int rests = argc > 3 ? std::atoi(argv[3]) : 20;
    const auto portAudio = [](std::string& error) -> std::unique_ptr<AudioOutput> {
        return PortAudioOutput::open(error);
    };
    if (only != "null") {
        measure("PortAudio stream:", portAudio, presses);
        measureAfterRest("PortAudio stream:", portAudio, rests);
    }
    if (only != "portaudio")
        measure(
            "null device:",
            [](std::string&) -> std::unique_ptr<AudioOutput> {
                return std::make_unique<NullOutput>(48000, 128);
            },
            presses);
    return 0;
}

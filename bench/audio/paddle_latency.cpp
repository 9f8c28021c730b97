// Paddle-to-tone latency: from AudioEngine::paddle on the interface thread to the first
// non-zero sample in a buffer handed to the device, over 1000 presses, through the
// PortAudio stream (on a machine without sound: JACK's dummy driver) and the null device.
// Also in periods of the blocks the device really hands over (framesPerBlock), which on JACK
// is the server's period.
//
// Usage: audio_paddle_latency [presses]   (start jackd first for the PortAudio figures, e.g.
// jackd --no-realtime -d dummy -r 48000 -p 64, and again with -p 128)

#include "audio/device/null_output.h"
#include "audio/device/portaudio_output.h"
#include "audio/qml/audio_engine.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

using namespace ritmora::audio;
using Clock = std::chrono::steady_clock;

namespace {

// Audio thread: once armed, stamps the end of the first block that carries sound, the
// moment that buffer goes to the device.
struct FirstSound final : BlockObserver {
    std::atomic<bool> armed{false};
    std::atomic<Clock::rep> heardAt{0};
    std::atomic<bool> lastBlockSilent{true};
    void blockRendered(const float* samples, unsigned long frames) override {
        bool sound = false;
        for (unsigned long i = 0; i < frames && !sound; ++i)
            sound = samples[i] != 0.0f;
        lastBlockSilent.store(!sound, std::memory_order_relaxed);
        if (sound && armed.load(std::memory_order_acquire)) {
            heardAt.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
            armed.store(false, std::memory_order_release);
        }
    }
};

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
    std::mt19937 random(1);
    std::uniform_int_distribution<int> jitter(0, 3000);
    std::vector<double> latencies;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The period of the blocks the device actually hands over, known once they come.
    const unsigned long frames = engine.output()->framesPerBlock();
    const double period = double(frames) / engine.output()->sampleRate();
    for (int i = 0; i < presses; ++i) {
        observer.armed.store(true, std::memory_order_release);
        const auto pressed = Clock::now();
        engine.paddle(ritmora::morse::Element::Dit, true);
        while (observer.armed.load(std::memory_order_acquire))
            std::this_thread::yield();
        const Clock::time_point heard{Clock::duration(observer.heardAt.load())};
        latencies.push_back(std::chrono::duration<double, std::milli>(heard - pressed).count());
        engine.paddle(ritmora::morse::Element::Dit, false);
        // The dit, its gap and the fade-out; then a random offset against the block clock.
        std::this_thread::sleep_for(std::chrono::microseconds(45000 + jitter(random)));
        while (!observer.lastBlockSilent.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.drain();
    }
    engine.output()->setBlockObserver(nullptr);
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) { return latencies[std::size_t(q * (latencies.size() - 1))]; };
    std::printf("%-28s %s, %lu frames at %.0f Hz (period %.3f ms): p50 %.3f ms, p99 %.3f ms "
                "(%.2f periods), max %.3f ms, n=%zu\n",
                name, engine.output()->description().c_str(), frames, engine.output()->sampleRate(),
                period * 1e3, at(0.5), at(0.99), at(0.99) / (period * 1e3), latencies.back(),
                latencies.size());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int presses = argc > 1 ? std::atoi(argv[1]) : 1000;
    measure(
        "PortAudio stream:",
        [](std::string& error) -> std::unique_ptr<AudioOutput> {
            return PortAudioOutput::open(error);
        },
        presses);
    measure(
        "null device:",
        [](std::string&) -> std::unique_ptr<AudioOutput> {
            return std::make_unique<NullOutput>(48000, 128);
        },
        presses);
    return 0;
}

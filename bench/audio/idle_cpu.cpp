// What an idle program costs, through the real sound device (PortAudio; on a machine without
// sound, JACK's dummy driver: start `jackd --no-realtime -d dummy -r 48000 -p 128` first) or
// the null device. The engine runs with its Qt event loop and nothing to play or key; over
// each stretch of idleness the process's CPU time (getrusage, every thread) and the wake-ups
// of its threads (context switches from /proc/self/task/*/status, the threads alive over the
// stretch) are sampled:
//   - before the first paddle press (the device not yet opened);
//   - while a keying screen is shown (it holds sound: the device runs);
//   - after keying and playing, once no screen holds sound and the rest time has passed (the
//     device let go of).
//
// Usage: audio_idle_cpu [seconds] [portaudio|null] [rest ms]   (20 s a stretch, PortAudio,
// the engine's rest time of 30 000 ms)

#include "audio/device/null_output.h"
#include "audio/device/portaudio_output.h"
#include "audio/facade/audio_engine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

using namespace ritmora::audio;
using ritmora::morse::Element;

namespace {

struct Usage {
    double cpuSeconds = 0;
    long wakeups = 0; // context switches of the threads alive now
    int threads = 0;
};

long switchesOf(const std::filesystem::path& status) {
    std::ifstream in(status);
    long total = 0;
    for (std::string line; std::getline(in, line);) {
        for (const char* key : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"})
            if (line.starts_with(key))
                total += std::atol(line.c_str() + std::string_view(key).size());
    }
    return total;
}

Usage now() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    Usage u;
    u.cpuSeconds = seconds(r.ru_utime) + seconds(r.ru_stime);
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        u.wakeups += switchesOf(task.path() / "status");
        ++u.threads;
    }
    return u;
}

// Runs the event loop for `ms` milliseconds with nothing else scheduled.
void idleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds, looking every 5 ms.
template <class Done>
void runUntil(Done done) {
    QEventLoop loop;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    look.start();
    loop.exec();
}

void report(const char* what, int seconds) {
    const Usage before = now();
    idleFor(seconds * 1000);
    const Usage after = now();
    const double cpu = after.cpuSeconds - before.cpuSeconds;
    std::printf("%-44s CPU %.3f s in %d s (%.3f %% of a core), %.1f wake-ups a second, %d "
                "threads\n",
                what, cpu, seconds, 100 * cpu / seconds,
                double(after.wakeups - before.wakeups) / seconds, after.threads);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const bool null = argc > 2 && std::string_view(argv[2]) == "null";
    const int restMs = argc > 3 ? std::atoi(argv[3]) : 30000;
    DefaultListeningSpeeds speeds;
    AudioEngine engine(
        [null](std::string& error) -> std::unique_ptr<AudioOutput> {
            if (null)
                return std::make_unique<NullOutput>();
            return PortAudioOutput::open(error);
        },
        speeds);
    engine.setRest(ritmora::timing::realTimers(), restMs);
    CwConfig config;
    config.wpm = 25;
    engine.configure(config);

    report("idle, before the first press:", seconds);

    SoundHold keyingScreen = engine.holdSound();
    if (!engine.isRunning()) {
        std::printf("no output: %s\n", engine.startError().value_or("?").c_str());
        return 1;
    }
    std::printf("output: %s\n", engine.output()->description().c_str());
    int elements = 0;
    const auto unsubscribe = engine.onKeyer(
        [&elements](const KeyerEvent& e) { elements += e.type == KeyerEventType::Element; });
    for (const Element element : {Element::Dit, Element::Dah, Element::Dit}) {
        const int before = elements;
        engine.paddle(element, true);
        runUntil([&] { return elements > before; });
        engine.paddle(element, false);
    }
    bool played = false;
    engine.playText("CQ", {}, 25, [&played](const auto&) { played = true; });
    runUntil([&] { return played && !engine.isDraining(); });
    std::printf("keyed %d elements and played a text\n", elements);
    report("idle, a keying screen shown (device runs):", seconds);

    keyingScreen.release();
    runUntil([&] { return engine.isResting() || (null && !engine.isDraining()); });
    std::printf("no screen holds sound: after %d ms the device %s\n", restMs,
                engine.isResting() ? "rests (let go of)" : "rests by itself (null device)");
    report("idle, after use and the rest time:", seconds);
    unsubscribe();
    return 0;
}

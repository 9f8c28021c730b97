// What an idle program costs: the engine on the null device, its Qt event loop running, with
// nothing to play or key. The process's CPU time and context switches (getrusage, every
// thread) are sampled over a stretch of idleness before the first paddle press and again
// after a few keyed elements and a played text; after use should cost what before did.
//
// Usage: audio_idle_cpu [seconds]   (20 by default, for each stretch)

#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

using namespace ritmora::audio;
using ritmora::morse::Element;

namespace {

struct Usage {
    double cpuSeconds = 0;
    long contextSwitches = 0;
};

Usage now() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return {seconds(r.ru_utime) + seconds(r.ru_stime), r.ru_nvcsw + r.ru_nivcsw};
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
    std::printf("%-40s CPU %.3f s in %d s (%.3f %% of a core), %.1f context switches a second\n",
                what, cpu, seconds, 100 * cpu / seconds,
                double(after.contextSwitches - before.contextSwitches) / seconds);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    DefaultListeningSpeeds speeds;
    NullOutput* device = nullptr;
    AudioEngine engine(
        [&device](std::string&) -> std::unique_ptr<AudioOutput> {
            auto output = std::make_unique<NullOutput>();
            device = output.get();
            return output;
        },
        speeds);
    CwConfig config;
    config.wpm = 25;
    engine.configure(config);

    report("idle, before the first press:", seconds);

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
    runUntil([&] { return played && !engine.isDraining() && device->isResting(); });
    std::printf("keyed %d elements and played a text; the engine drains no more, the null device "
                "rests\n",
                elements);

    report("idle, after keying and playing:", seconds);
    unsubscribe();
    return 0;
}

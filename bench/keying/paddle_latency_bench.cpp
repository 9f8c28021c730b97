// How long a key event takes from entering the paddle key filter to its paddle message being
// queued for the audio thread by the real engine: p50, p99 and the maximum over 10 000 events
// (presses and releases of the dit key, each one a paddle change).

#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/engine_paddle_sink.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using namespace ritmora::audio;

namespace {

constexpr int events = 10000;
constexpr quint32 xkbKeyA = 38;

class Keys : public PaddleKeysStore {
public:
    PaddleKeys paddleKeys() const override { return keys; }
    void setPaddleKeys(std::string, std::string) override {}
    PaddleKeys keys;
};

// The engine, running on the silent null device so that its processor exists and drains the
// queue on its own audio thread; counts what reaches it.
class CountingEngineSink : public PaddleSink {
public:
    DefaultListeningSpeeds speeds;
    AudioEngine engine{[](std::string&) { return std::make_unique<NullOutput>(); }, speeds};
    EnginePaddleSink sink{engine};
    long calls = 0;
    void paddle(ritmora::morse::Element element, bool down) override {
        sink.paddle(element, down);
        ++calls;
    }
};

struct Fixture {
    Keys keys;
    CountingEngineSink sink;
    PaddleInput input{sink};
    PaddleKeyFilter filter{input};
    PaddleHub hub{input, keys, filter}; // a subscriber, as the status lamps have in the program
    QQuickWindow window;
    QKeyEvent press{QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, xkbKeyA, 0, 0, "a"};
    QKeyEvent release{QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, xkbKeyA, 0, 0, "a"};
};

void report(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[std::size_t(q * double(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

// Each event either goes straight into the filter or through Qt's delivery to the window, with
// the filter installed on the application as in the program.
void measure(benchmark::State& state, bool throughApplication) {
    Fixture f;
    if (!f.sink.engine.start()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    if (throughApplication)
        qApp->installEventFilter(&f.filter);
    std::vector<double> micros;
    micros.reserve(events);
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < events; ++i) {
            QKeyEvent& event = i % 2 == 0 ? f.press : f.release;
            const auto start = std::chrono::steady_clock::now();
            if (throughApplication)
                QCoreApplication::sendEvent(&f.window, &event);
            else
                f.filter.eventFilter(&f.window, &event);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    qApp->removeEventFilter(&f.filter);
    // Every event changed a paddle, and each change went into the queue, not the backlog.
    if (f.sink.calls != long(state.iterations()) * events || !f.sink.engine.backlog().empty())
        state.SkipWithError("a key event queued no paddle message");
    report(state, micros);
}

// The filter's own work: the key code, the paddle rules, the subscribers, the queue.
void BM_FilterToQueue(benchmark::State& state) {
    measure(state, false);
}

// The same through Qt's event delivery to the window.
void BM_DeliveryToQueue(benchmark::State& state) {
    measure(state, true);
}

} // namespace

BENCHMARK(BM_FilterToQueue)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeliveryToQueue)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The interface thread's cost of one keyed element reaching the free practice screen with
// 10, 100 or 500 entries already on its teleprinter: the engine hands the keyer's event to
// the screen's session, the view model tells what changed and the screen's bindings and
// delegates follow (the screen made from its QML over a learner in memory, the engine on the
// null device). The cost should not grow with the entries.
//
//     QT_QPA_PLATFORM=offscreen build/bench/practice/teleprinter_bench
//
// BM_DitArrives: a dit extends the letter being formed; BM_LetterKeyedAndErased: a dit closed
// as the letter E (one entry appended) and erased again (one removed).

#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "practice/qml/free_practice_view_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_stores.h"
#include "state/memory_key_value_store.h"
#include "theme/font_registry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_KeyingPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_SetupPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_PracticePlugin)

namespace {

using namespace ritmora;

// The free practice screen in a window, over a learner in memory and the engine on the null
// device; the test keys by handing the engine the keyer's events as the processor sends them.
struct FreePractice {
    state::MemoryKeyValueStore storage;
    state::LearnerStores stores{storage};
    ritmora::state::LearnerStateBridge bridge{stores};
    audio::DefaultListeningSpeeds speeds;
    audio::AudioEngine engine{[](std::string&) { return std::make_unique<audio::NullOutput>(); },
                              speeds};
    audio::KeyingTimelineModel timeline;
    practice::FreePracticeViewModel ownViewModel;
    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QObject> shown;
    practice::FreePracticeViewModel* vm = nullptr;

    // The whole screen, or the teleprinter alone over a view model of the bench's own.
    bool open(bool wholeScreen, std::string& error) {
        qml.addImportPath(QStringLiteral("qrc:/"));
        QVariantMap properties{{QStringLiteral("width"), 800}};
        if (wholeScreen) {
            properties.insert({{QStringLiteral("learner"), QVariant::fromValue(&bridge)},
                               {QStringLiteral("audio"), QVariant::fromValue(&engine)},
                               {QStringLiteral("keyingTimeline"), QVariant::fromValue(&timeline)},
                               {QStringLiteral("width"), 1200}});
        } else {
            ownViewModel.setLearner(&bridge);
            ownViewModel.setAudio(&engine);
            properties.insert(QStringLiteral("viewModel"), QVariant::fromValue(&ownViewModel));
        }
        const QString file = wholeScreen ? QStringLiteral("FreePracticeScreen.qml")
                                         : QStringLiteral("Teleprinter.qml");
        QQmlComponent component(&qml, QUrl(QStringLiteral("qrc:/Ritmora/Practice/") + file));
        shown.reset(component.createWithInitialProperties(properties));
        auto* item = qobject_cast<QQuickItem*>(shown.get());
        if (!item) {
            error = component.errorString().toStdString();
            return false;
        }
        window.resize(1366, 768);
        item->setParentItem(window.contentItem());
        vm = wholeScreen ? item->property("viewModel").value<practice::FreePracticeViewModel*>()
                         : &ownViewModel;
        return vm != nullptr;
    }

    // What a turn of the event loop does after the event: the posted events, and the
    // delegates and items let go of, which only the loop deletes (left alone, they pile up
    // and every later turn pays for the pile).
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void keyer(audio::KeyerEventType type) {
        audio::ProcessorMessage message;
        message.type = audio::ProcessorMessageType::Keyer;
        message.event = {type, morse::Element::Dit};
        engine.dispatch(message);
    }
    // `count` entries: words of five E's.
    void fill(int count) {
        for (int i = 0; i < count; ++i) {
            if (i % 6 == 5) {
                keyer(audio::KeyerEventType::Word);
                continue;
            }
            keyer(audio::KeyerEventType::Element);
            keyer(audio::KeyerEventType::Char);
        }
        settle();
    }
};

void ditArrives(benchmark::State& s, bool wholeScreen) {
    FreePractice free;
    std::string error;
    if (!free.open(wholeScreen, error)) {
        s.SkipWithError(error.c_str());
        return;
    }
    free.fill(int(s.range(0)));
    int dits = 0;
    for (auto _ : s) {
        free.keyer(audio::KeyerEventType::Element);
        FreePractice::settle();
        // Five dits make a letter; the sixth would be unreadable: close and erase it unmeasured.
        if (++dits == 5) {
            s.PauseTiming();
            free.keyer(audio::KeyerEventType::Char);
            free.vm->erase();
            FreePractice::settle();
            dits = 0;
            s.ResumeTiming();
        }
    }
    if (free.vm->entryCount() != int(s.range(0)))
        s.SkipWithError("the teleprinter lost or gained entries");
}

void letterKeyedAndErased(benchmark::State& s, bool wholeScreen) {
    FreePractice free;
    std::string error;
    if (!free.open(wholeScreen, error)) {
        s.SkipWithError(error.c_str());
        return;
    }
    free.fill(int(s.range(0)));
    for (auto _ : s) {
        free.keyer(audio::KeyerEventType::Element);
        free.keyer(audio::KeyerEventType::Char);
        FreePractice::settle();
        free.vm->erase();
        FreePractice::settle();
    }
    if (free.vm->entryCount() != int(s.range(0)))
        s.SkipWithError("the teleprinter lost or gained entries");
}

void BM_DitArrives_Teleprinter(benchmark::State& s) {
    ditArrives(s, false);
}
void BM_DitArrives_Screen(benchmark::State& s) {
    ditArrives(s, true);
}
void BM_LetterKeyedAndErased_Teleprinter(benchmark::State& s) {
    letterKeyedAndErased(s, false);
}
void BM_LetterKeyedAndErased_Screen(benchmark::State& s) {
    letterKeyedAndErased(s, true);
}
// A fixed count: the letter closed and erased after every fifth dit, outside the measure,
// costs far more than a dit and would otherwise stretch the run to minutes.
BENCHMARK(BM_DitArrives_Teleprinter)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DitArrives_Screen)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LetterKeyedAndErased_Teleprinter)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LetterKeyedAndErased_Screen)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ritmora::registerEmbeddedFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

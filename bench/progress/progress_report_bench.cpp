// How long the progress report takes to open for a learner with a full record (500
// sessions, all 41 characters practised, items of every stage): the report's derivation
// alone, the view model's (the derivation plus its rows for QML, as after every change of
// the record), and the screen's making up to its first frame, offscreen.
//
//     QT_QPA_PLATFORM=offscreen build/bench/state/progress_report_bench

#include "course/curriculum.h"
#include "progress/progress_report.h"
#include "progress/qml/progress_view_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_stores.h"
#include "state/memory_key_value_store.h"
#include "state/progress_store.h"
#include "theme/font_registry.h"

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
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ProgressPlugin)

namespace {

using namespace ritmora;

const std::vector<course::Stage>& trail() {
    static const std::vector<course::Stage> stages = course::buildStages("PY2XYZ", "Ana Souza");
    return stages;
}

state::ProgressRecord fullRecord() {
    state::ProgressRecord progress;
    for (const std::string& c : progress::reportCharacters()) {
        state::CharStats stats{15, 20, 12, 20, {}};
        for (int i = 0; i < 20; ++i)
            stats.recent.push_back((i + int(c[0])) % 4 == 0 ? 0 : 1);
        progress.chars[c] = stats;
    }
    for (const course::Stage& stage : trail())
        for (const auto& block : stage.blocks)
            for (const course::StageItem& item : block)
                progress.items[stage.id][item.text] = {2, 1, 1, 0};
    const char* kinds[] = {"koch", "trilha", "transmissao"};
    for (int i = 0; i < 500; ++i)
        progress.sessions.push_back({"2026-12-20T08:15:00.000Z", kinds[i % 3], "Lição 12",
                                     0.6 + (i % 40) / 100.0, 18, 75, 300});
    progress.seconds = 150000;
    return progress;
}

void BM_ProgressReportDerivation(benchmark::State& s) {
    const state::ProgressRecord progress = fullRecord();
    const state::Settings settings;
    for (auto _ : s)
        benchmark::DoNotOptimize(progress::progressReport(settings, progress, trail()));
}
BENCHMARK(BM_ProgressReportDerivation)->Unit(benchmark::kMillisecond);

struct Learner {
    state::MemoryKeyValueStore storage;
    state::LearnerStores stores{storage};
    ritmora::state::LearnerStateBridge bridge{stores};
};

// A change of the record, then the view model's new report and rows: what follows every
// recorded result while the screen is open. Two records alternate so each set is a change.
void BM_ProgressViewModelRederive(benchmark::State& s) {
    Learner learner;
    state::ProgressRecord a = fullRecord();
    state::ProgressRecord b = a;
    b.seconds += 1;
    progress::ProgressViewModel vm;
    vm.setLearner(&learner.bridge);
    bool flip = false;
    for (auto _ : s) {
        learner.stores.progress.set((flip = !flip) ? a : b);
        benchmark::DoNotOptimize(vm.mastery().size());
    }
}
BENCHMARK(BM_ProgressViewModelRederive)->Unit(benchmark::kMillisecond);

// The screen made over the full record and shown in a window until its first frame is
// rendered (offscreen, software rendering): what opening the report costs.
void BM_ProgressScreenFirstFrame(benchmark::State& s) {
    Learner learner;
    learner.stores.progress.set(fullRecord());
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/Ritmora/Progress/ProgressScreen.qml")));
    if (component.isError()) {
        s.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    for (auto _ : s) {
        QQuickWindow window;
        window.resize(1440, 1000);
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("learner"), QVariant::fromValue(&learner.bridge)},
             {QStringLiteral("width"), 1200}}));
        auto* item = qobject_cast<QQuickItem*>(made.get());
        if (!item) {
            s.SkipWithError("the screen was not made");
            return;
        }
        item->setParentItem(window.contentItem());
        window.show();
        benchmark::DoNotOptimize(window.grabWindow());
        made.reset();
    }
}
BENCHMARK(BM_ProgressScreenFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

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

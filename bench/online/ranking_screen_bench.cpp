// The ranking screen over a list of 20 000 operators, offscreen with software rendering:
//
// - BM_RankingRowsMemory: the resident memory that storing the list and showing it adds to a
//   screen already shown with one row (counter "rss_growth_MiB"; the budget is 50 MiB).
// - BM_RankingSettingsChange/shown|hidden: one settings change and the events it causes, up to
//   the next frame, on the interface thread (the budget is 10 ms). The table must not be
//   rebuilt: only the learner's own figures depend on the settings.
//
//     QT_QPA_PLATFORM=offscreen build/bench/online/ranking_screen_bench
//
// The service address points at a closed loopback port, so the screen's refresh fails at once
// and the stored list stays as set here.

#include "build_settings.h"
#include "course/curriculum.h"
#include "online/client/online_context.h"
#include "online/client/ranking_service.h"
#include "online/client/survey_service.h"
#include "online/qml/online_services.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/memory_key_value_store.h"
#include "state/ranking_cache.h"
#include "state/settings_store.h"
#include "theme/font_registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <unistd.h>

// Each plugin is linked in statically. The macro refers to its class, so that the linker keeps it
// and its QML module can be imported at run time.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_OnlinePlugin)

namespace {

using namespace ritmora;

// At this count the lowest score rankingRows makes is 2000000 - 20000 * 37 = 1260000. Scores would
// turn negative from row 54055 on.
constexpr int operators = 20000;

// The second figure of statm is the resident set in pages: 25600 pages of 4096 bytes give 100 MiB.
// It needs Linux's /proc; where the file cannot be opened the result is 0.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Rows come in ranking order, position 1 with the highest score. The learner's own row is the
// middle one, 10000 of 20000; with n = 1, n / 2 is 0 and no row is marked as the learner's.
state::Json rankingRows(int n) {
    state::Json rows = state::Json::array();
    for (int i = 1; i <= n; ++i) {
        state::Json row{{"pos", i},
                        {"me", i == n / 2},
                        {"score", 2000000 - i * 37},
                        {"stages", i % 23},
                        {"accuracy", (i % 100) / 100.0},
                        {"seconds", i * 61}};
        // Every third row has a null call sign and a name instead; the others have a call sign and
        // no "name" key, so both shapes are in the list.
        if (i % 3 == 0) {
            row["call"] = nullptr;
            row["name"] = "Operador" + std::to_string(i);
        } else {
            // The row number at the end keeps the call signs distinct: row 20000 is PY0A20000.
            row["call"] = "PY" + std::to_string(i % 10) + "A" + std::to_string(i);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The learner, the online services over a closed port, and the screen shown in a window.
struct RankingScreen {
    // Declared before the learner, so it is destroyed after it: the directory must outlast the
    // database opened in it.
    QTemporaryDir dir;
    std::unique_ptr<state::LearnerState> learner =
        state::openLearnerState(dir.filePath(QStringLiteral("ritmora.sqlite3")).toStdString());
    online::ServiceClient client{QStringLiteral("https://127.0.0.1:9/api")};
    state::MemoryKeyValueStore perRun;
    online::WindowVisibility visibility;
    // Members are initialised in the order they are declared, so the client, learner, store and
    // visibility must stay above this line, and the context above the services built from it.
    online::OnlineContext context{client,
                                  *learner,
                                  perRun,
                                  visibility,
                                  &timing::realTimers(),
                                  online::systemRandom(),
                                  online::systemUtcOffset(),
                                  build::version};
    // The stages are built from the settings as they stand at each call, so a changed call sign or
    // name shows in the next result. The lambda captures this, which ties it to the fixture's
    // address.
    online::RankingService ranking{context, [this] {
                                       const state::Settings& settings =
                                           *learner->stores->settings.get();
                                       return std::make_shared<const std::vector<course::Stage>>(
                                           course::buildStages(settings.myCall, settings.name));
                                   }};
    online::SurveyService survey{context};
    online::OnlineServices services{context, ranking, survey};
    state::LearnerStateBridge bridge{*learner->stores};
    QQmlEngine engine;
    QQuickWindow window;
    // Last, so that it is destroyed first, while the window it sits in, the QML engine and the
    // bridge and services its properties point to still exist.
    std::unique_ptr<QObject> screen;

    RankingScreen() {
        state::updateSettings(learner->stores->settings, [](state::Settings& s) {
            s.onboarded = true;
            s.myCall = "PY2XYZ";
            s.name = "Ana";
        });
        // Lets the engine find the modules that the screen imports among the embedded resources.
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(1366, 768);
    }

    // Returns an empty string on success, otherwise the reason. It renders a frame before
    // returning, so rows set beforehand are already part of that first picture.
    std::string make() {
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/Ritmora/Online/RankingScreen.qml")));
        if (component.isError())
            return component.errorString().toStdString();
        screen.reset(component.createWithInitialProperties(
            {{QStringLiteral("learner"), QVariant::fromValue(&bridge)},
             {QStringLiteral("online"), QVariant::fromValue(&services)},
             {QStringLiteral("width"), 1200}}));
        // Null both when creation failed and when the root object is not an item.
        auto* item = qobject_cast<QQuickItem*>(screen.get());
        if (!item)
            return "the screen was not made";
        // This sets the visual parent only; the screen member still owns the object.
        item->setParentItem(window.contentItem());
        window.show();
        frame();
        return {};
    }
    void setRows(int n) {
        learner->stores->ranking.set(
            state::RankingCache{state::validRankingRows(rankingRows(n)), {}});
    }
    // setProperty does not fail on an undeclared name but adds a dynamic property, so these names
    // must follow the QML when it changes.
    void setShown(bool shown) {
        screen->setProperty("shown", shown);
        screen->setProperty("visible", shown);
    }
    // The queued events run first, so that what they change is in the picture; grabWindow then
    // renders before it returns, without waiting for the window system.
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
};

void BM_RankingRowsMemory(benchmark::State& s) {
    for (auto _ : s) {
        RankingScreen r;
        // One row first, so that the screen, its fonts and its first frame are already paid for in
        // the "before" figure.
        r.setRows(1);
        if (const std::string error = r.make(); !error.empty()) {
            s.SkipWithError(error.c_str());
            return;
        }
        const double before = residentMiB();
        r.setRows(operators);
        r.frame();
        const double after = residentMiB();
        s.counters["rss_growth_MiB"] = after - before;
        s.counters["rss_MiB"] = after;
    }
}
// A single iteration: a second one could reuse memory the first had freed and show too little
// growth.
BENCHMARK(BM_RankingRowsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RankingSettingsChange(benchmark::State& s) {
    const bool shown = s.range(0) != 0;
    RankingScreen r;
    r.setRows(operators);
    if (const std::string error = r.make(); !error.empty()) {
        s.SkipWithError(error.c_str());
        return;
    }
    // Showing or hiding is done, with its frame, before the loop, so that its cost stays out of
    // the measurement.
    r.setShown(shown);
    r.frame();
    bool flip = false;
    for (auto _ : s) {
        QElapsedTimer timer;
        timer.start();
        state::updateSettings(r.learner->stores->settings, [&](state::Settings& settings) {
            // The speed alternates 20, 18, 20, so each update differs from the one before and is a
            // real change.
            settings.listenWpm = (flip = !flip) ? 20 : 18;
        });
        r.frame();
        // Manual time is given in seconds: 4000000 ns becomes 0.004 and is reported as 4 ms. The
        // registration needs UseManualTime for it to count.
        s.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_RankingSettingsChange)
    ->ArgName("shown")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

} // namespace

int main(int argc, char** argv) {
    // Both variables must be set before the application object and the first window, which read
    // them. The software backend is forced, while a platform chosen by the caller is kept.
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

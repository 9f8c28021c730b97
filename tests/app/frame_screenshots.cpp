// The application frame over a real composition (a fresh database, the engine on the null
// device), in the states worth looking at: the main frame on the trail map for a learner on
// their way, the settings with the tools group open, and the welcome. With --out DIR it saves
// each at 1440 x 1000 as a PNG; with --check it fails when showing them logs a QML warning.

#include "app/app_composition.h"
#include "audio/device/null_output.h"
#include "course/curriculum.h"
#include "theme/font_registry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace ritmora;

namespace {

int warnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    previousHandler(type, context, message);
}

// A learner some way along the trail: the letters done, the numbers half way, a place in the
// ranking.
void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = "PY2XYZ";
        s.name = "Ana Souza";
    });
    const std::vector<course::Stage> stages = course::buildStages("PY2XYZ", "Ana Souza");
    state::ProgressRecord progress;
    for (std::size_t k = 0; k < 2; ++k) {
        const course::Stage& stage = stages[k];
        int item = 0;
        for (const auto& block : stage.blocks)
            for (const course::StageItem& it : block)
                if (k == 0 || item++ % 2 == 0)
                    progress.items[stage.id][it.text] =
                        state::ItemStats{stage.goal.rx, stage.goal.tx, 0, 0};
    }
    stores.progress.set(progress);
    state::RankingCache ranking;
    for (int pos = 1; pos <= 12; ++pos)
        ranking.rows.push_back({{"pos", pos}, {"me", pos == 3}});
    stores.ranking.set(ranking);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("Save the states as PNG files in this folder."),
                                 QStringLiteral("folder"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Fail when showing them logs a QML warning."));
    options.addOption(out);
    options.addOption(check);
    options.process(app);

    previousHandler = qInstallMessageHandler(countWarnings);
    registerEmbeddedFonts();

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    app::AppComposition composition(
        app,
        std::filesystem::path(dir.filePath(QStringLiteral("ritmora.sqlite3")).toStdU16String()),
        [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
            return std::make_unique<audio::NullOutput>();
        });
    setUpLearner(*composition.learnerState().stores);
    QQuickWindow* window = composition.loadInterface();
    if (!window)
        return 1;
    window->resize(1440, 1000);
    window->show();

    struct Shot {
        const char* file;
        std::function<void()> prepare;
    };
    const std::vector<Shot> shots = {
        {"frame_trail_map.png", [] {}},
        {"frame_settings.png",
         [&] {
             composition.learnerState().stores->route.navigate({"ajustes", std::nullopt});
         }},
        {"frame_welcome.png",
         [&] {
             state::updateSettings(composition.learnerState().stores->settings,
                                   [](state::Settings& s) { s.onboarded = false; });
         }},
    };
    int failures = 0;
    std::size_t next = 0;
    // Each state is given long enough for the rings to draw and the icons to load before it
    // is saved; only looking for warnings, a few frames will do.
    QTimer timer;
    timer.setInterval(options.isSet(out) ? 1200 : 100);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (options.isSet(out)) {
            const QString file =
                QDir(options.value(out)).filePath(QString::fromLatin1(shots[next].file));
            if (!window->grabWindow().save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                ++failures;
            }
        }
        if (++next == shots.size()) {
            timer.stop();
            QCoreApplication::exit(0);
            return;
        }
        shots[next].prepare();
    });
    timer.start();
    QGuiApplication::exec();
    if (options.isSet(check) && warnings > 0) {
        std::fprintf(stderr, "%d warning(s) while showing the frame\n", warnings);
        return 1;
    }
    return failures > 0 ? 1 : 0;
}

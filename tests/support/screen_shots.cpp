/*
 * Runs a list of screens through the real program, saves each as an image on request, and turns
 * logged warnings and failed saves into an exit code. A message handler counts warnings for the
 * whole run, while one single-shot timer steps through the shots: each timeout saves the state now
 * showing, prepares the next and starts the timer again. The navigation and scrolling helpers are
 * meant to be called from a shot's prepare step, once the interface is loaded.
 */
#include "screen_shots.h"

#include "audio/device/null_output.h"
#include "theme/font_registry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace ritmora::testing {

namespace {

int warnings = 0;
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Critical and fatal messages count too, whichever part of the program logs them; every
    // message still goes on to the earlier handler.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    previousHandler(type, context, message);
}

} // namespace

void navigate(app::AppComposition& composition, const std::string& screen,
              std::optional<std::string> stageId) {
    composition.learnerState().stores->route.navigate({screen, std::move(stageId)});
}

void scrollTo(app::AppComposition& composition, const char* objectName) {
    auto* flick = composition.frame()->findChild<QQuickItem*>("contentFlickable");
    auto* target = composition.frame()->findChild<QQuickItem*>(objectName);
    if (!flick || !target)
        return;
    auto* content = flick->property("contentItem").value<QQuickItem*>();
    // Mapped into the content item, the position does not depend on how far the view is scrolled
    // already. An item at y 300 puts contentY at 276, leaving 24 above it; one at y 10 gives 0,
    // not -14.
    const QPointF at = target->mapToItem(content, QPointF(0, 0));
    flick->setProperty("contentY", std::max(0.0, at.y() - 24));
}

void scrollToEnd(app::AppComposition& composition) {
    if (auto* content = composition.frame()->findChild<QQuickItem*>("contentFlickable"))
        content->setProperty("contentY",
                             content->property("contentHeight").toDouble() - content->height());
}

int runScreenShots(int argc, char* argv[], const char* what,
                   const std::function<void(state::LearnerStores&)>& setUp,
                   const std::vector<ScreenShot>& shots) {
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

    // Installed before the fonts, stores and interface load, so warnings from start-up count as
    // well.
    previousHandler = qInstallMessageHandler(countWarnings);
    registerEmbeddedFonts();

    // Declared before the composition so that it is destroyed after it: the folder is removed only
    // once the program using the database in it is gone.
    QTemporaryDir dir;
    if (!dir.isValid() || shots.empty())
        return 1;
    app::AppComposition composition(
        app,
        std::filesystem::path(dir.filePath(QStringLiteral("ritmora.sqlite3")).toStdU16String()),
        [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
            return std::make_unique<audio::NullOutput>();
        });
    setUp(*composition.learnerState().stores);
    QQuickWindow* window = composition.loadInterface();
    if (!window)
        return 1;
    window->resize(1440, 1000);
    window->show();

    const bool saving = options.isSet(out);
    if (saving)
        QDir().mkpath(options.value(out));
    int failures = 0;
    std::size_t next = 0;
    // Only looking for warnings, a few frames per state will do.
    QTimer timer;
    timer.setSingleShot(true);
    // A shot's own settleMs applies only when saving.
    const auto settleTime = [&](std::size_t k) { return saving ? shots[k].settleMs : 100; };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (saving) {
            const QString file =
                QDir(options.value(out)).filePath(QString::fromLatin1(shots[next].file));
            // A failed save is counted and the run goes on, so the remaining states are still
            // written.
            if (!window->grabWindow().save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                ++failures;
            }
        }
        // `next` is the shot on screen until this step. With two shots, the first timeout saves
        // shot 0 and prepares shot 1; the second saves shot 1, reaches 2 and ends the event loop.
        if (++next == shots.size()) {
            QCoreApplication::exit(0);
            return;
        }
        shots[next].prepare(composition);
        timer.start(settleTime(next));
    });
    shots[0].prepare(composition);
    timer.start(settleTime(0));
    QGuiApplication::exec();
    if (options.isSet(check) && warnings > 0) {
        std::fprintf(stderr, "%d warning(s) while showing %s\n", warnings, what);
        return 1;
    }
    return failures > 0 ? 1 : 0;
}

} // namespace ritmora::testing

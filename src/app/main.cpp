// Ritmora: start-up. The composition root builds and wires the program; main() reads the
// options, shows the window and adds the diagnostics the options ask for.

#include "app/app_composition.h"
#include "app/event_printing.h"
#include "app/main_window.h"
#include "app/scene_graph_choice.h"
#include "app/single_instance.h"
#include "audio/device/default_output.h"
#include "build_settings.h"
#include "host/old_executable.h"
#include "state/learner_state.h"
#include "theme/font_registry.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace {

// Paths from Qt as UTF-16, so that a name outside the system's 8-bit code page survives on
// Windows.
std::filesystem::path pathOf(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// frameSwapped comes from the render thread, so several may be queued before the first is
// handled: each of these acts once.
void quitAfterFirstFrame(QQuickWindow* window) {
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [told = false]() mutable {
            if (std::exchange(told, true))
                return;
            // The software renderer's picture is still on its way to the window system when
            // the frame is reported: quitting at once could leave it unshown.
            QGuiApplication::sync();
            std::puts("first-frame");
            std::fflush(stdout);
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

// Tells a test driving the keys that the window has drawn and has the keyboard focus.
void printReadiness(QQuickWindow* window) {
    struct Readiness {
        bool drawn = false;
        bool printed = false;
    };
    auto readiness = std::make_shared<Readiness>();
    auto tell = [readiness, window] {
        if (readiness->printed || !readiness->drawn || !window->isActive())
            return;
        readiness->printed = true;
        std::puts("ready");
        std::fflush(stdout);
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, qApp, [readiness, tell] {
        readiness->drawn = true;
        tell();
    });
    QObject::connect(window, &QWindow::activeChanged, qApp, tell);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QString::fromUtf8(ritmora::build::productName));
    QGuiApplication::setApplicationVersion(QString::fromUtf8(ritmora::build::version));
    QGuiApplication::setOrganizationDomain(
        QString::fromUtf8(ritmora::build::applicationIdentifier));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(ritmora::build::applicationIdentifier));

    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption quitAfterFirstFrameOption(
        QStringLiteral("quit-after-first-frame"),
        QStringLiteral(
            "Print \"first-frame\" and quit once the window has drawn (for measuring)."));
    options.addOption(quitAfterFirstFrameOption);
    const QCommandLineOption printPaddleEvents(
        QStringLiteral("print-paddle-events"),
        QStringLiteral("Print each paddle press and release (for testing the keys)."));
    options.addOption(printPaddleEvents);
    const QCommandLineOption printKeyerEvents(
        QStringLiteral("print-keyer-events"),
        QStringLiteral("Print each event of the keyer: elements, character and word ends."));
    options.addOption(printKeyerEvents);
    const QCommandLineOption askSurvey(
        QStringLiteral("ask-survey"),
        QStringLiteral("Ask the monthly satisfaction question at once, as on its day."));
    options.addOption(askSurvey);
    options.process(app);

    // One running copy per data folder: a later start brings this copy's window forward.
    ritmora::app::SingleInstance singleInstance(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const auto claim = singleInstance.claim();
    if (claim == ritmora::app::SingleInstance::Claim::AlreadyRunning)
        return 0;
    if (claim == ritmora::app::SingleInstance::Claim::Unguarded)
        std::fprintf(stderr, "cannot watch for a second start: %s\n",
                     qPrintable(singleInstance.errorText()));

    ritmora::host::removeOldExecutable(pathOf(QCoreApplication::applicationFilePath()));
    ritmora::registerEmbeddedFonts();

    const std::filesystem::path databaseFile =
        pathOf(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) /
        std::string(ritmora::state::databaseFileName);
    ritmora::app::AppComposition composition(app, databaseFile, &ritmora::audio::openDefaultOutput);

    // Unsubscribed when the composition goes; the subscriber lists allow either order.
    ritmora::audio::AudioEngine::Unsubscribe stopPrintingKeyer = [] {};
    if (options.isSet(printKeyerEvents))
        stopPrintingKeyer = composition.audioEngine().onKeyer(
            [](const ritmora::audio::KeyerEvent& event) { ritmora::app::printKeyerEvent(event); });
    ritmora::audio::PaddleInput::Unsubscribe stopPrintingPaddles = [] {};
    if (options.isSet(printPaddleEvents))
        stopPrintingPaddles = composition.paddleInput().subscribe(
            [before =
                 ritmora::audio::PaddleState{}](const ritmora::audio::PaddleState& after) mutable {
                ritmora::app::printPaddleChange(before, after);
                before = after;
            });

    if (ritmora::app::drawsInSoftware(ritmora::app::graphicsDevicePresent(),
                                      qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
                                          qEnvironmentVariableIsSet("QSG_RHI_BACKEND")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QQuickWindow* window = composition.loadInterface();
    if (!window) {
        std::fputs("could not show the main window\n", stderr);
        return 1;
    }
    QObject::connect(&singleInstance, &ritmora::app::SingleInstance::raiseRequested, window,
                     [window] { ritmora::app::bringToFront(window); });
    if (options.isSet(quitAfterFirstFrameOption))
        quitAfterFirstFrame(window);
    if (options.isSet(printPaddleEvents))
        printReadiness(window);
    ritmora::app::sizeWindowToMonitor(window);
    if (options.isSet(askSurvey))
        composition.onlineServices().survey().ask();
    const int exitCode = app.exec();
    stopPrintingPaddles();
    stopPrintingKeyer();
    return exitCode;
}

// Ritmora: start-up and the composition root.

#include "app/keying_adapters.h"
#include "app/main_window.h"
#include "app/qml/startup_notice.h"
#include "app/storage_notice.h"
#include "audio/decoder/qml/decoder_services.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/device/default_output.h"
#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/engine_paddle_sink.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"
#include "audio/qml/audio_engine.h"
#include "build_settings.h"
#include "font_registry.h"
#include "host/host_commands.h"
#include "host/host_platform.h"
#include "host/old_executable.h"
#include "state/learner_state.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_KeyingPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AppPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)

namespace {
std::string pathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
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
    const QCommandLineOption quitAfterFirstFrame(
        QStringLiteral("quit-after-first-frame"),
        QStringLiteral(
            "Print \"first-frame\" and quit once the window has drawn (for measuring)."));
    options.addOption(quitAfterFirstFrame);
    const QCommandLineOption printPaddleEvents(
        QStringLiteral("print-paddle-events"),
        QStringLiteral("Print each paddle press and release (for testing the keys)."));
    options.addOption(printPaddleEvents);
    const QCommandLineOption printKeyerEvents(
        QStringLiteral("print-keyer-events"),
        QStringLiteral("Print each event of the keyer: elements, character and word ends."));
    options.addOption(printKeyerEvents);
    options.process(app);

    ritmora::host::removeOldExecutable(QCoreApplication::applicationFilePath().toStdString());
    ritmora::registerEmbeddedFonts();

    // The learner's state, from the database in the per-user data folder.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const std::filesystem::path databaseFile = std::filesystem::path(dataFolder.toStdU16String()) /
                                               std::string(ritmora::state::databaseFileName);
    const std::unique_ptr<ritmora::state::LearnerState> learnerState =
        ritmora::state::openLearnerState(databaseFile);
    const auto movedAside = learnerState->persistent->takeMovedAside();
    StartupNotice storageNotice(QString::fromStdString(ritmora::app::storageNotice(
        movedAside ? std::optional(pathText(*movedAside)) : std::nullopt,
        learnerState->persistent->isPersistent(), pathText(databaseFile),
        learnerState->stores->takeDamagedRecords())));
    qmlRegisterSingletonInstance("Ritmora.App", 1, 0, "StartupNotice", &storageNotice);
    ritmora::state::SettingsStore& settings = learnerState->stores->settings;

    // The host commands (save to Downloads, show in the file manager, open in the browser)
    // over this system's folder, file manager and browser.
    const std::unique_ptr<ritmora::host::ShellLauncher> shellLauncher =
        ritmora::host::createSystemShellLauncher();
    ritmora::host::HostCommands hostCommands(&ritmora::host::systemDownloadsFolder, *shellLauncher);

    // The one audio engine; opened on the first paddle or play. The keyer follows the settings.
    ritmora::app::SettingsListeningSpeeds listeningSpeeds(settings);
    ritmora::audio::AudioEngine audioEngine(&ritmora::audio::openDefaultOutput, listeningSpeeds);
    qmlRegisterSingletonInstance("Ritmora.Audio", 1, 0, "AudioEngine", &audioEngine);
    std::function<void()> stopPrintingKeyer = [] {};
    if (options.isSet(printKeyerEvents))
        stopPrintingKeyer = audioEngine.onKeyer(
            [](const ritmora::audio::KeyerEvent& event) { ritmora::app::printKeyerEvent(event); });

    // The paddles: key handling for the whole window, installed before any QML item exists.
    ritmora::app::SettingsPaddleKeys paddleKeys(settings);
    ritmora::audio::EnginePaddleSink enginePaddles(audioEngine);
    ritmora::app::PaddlePrinter paddleSink(&enginePaddles, options.isSet(printPaddleEvents));
    ritmora::audio::PaddleInput paddles(paddleKeys, paddleSink);
    const auto paddleFilter = ritmora::audio::installPaddleListeners(app, paddles);
    ritmora::audio::PaddleHub paddleHub(paddles, paddleKeys, *paddleFilter);
    QObject::connect(&audioEngine, &ritmora::audio::AudioEngine::toneLampChanged, &paddleHub,
                     [&] { paddleHub.setToneLit(audioEngine.toneLamp()); });

    // Keyed text: sessions on the engine's keyer, and the keying timeline of the whole interface.
    ritmora::audio::EngineKeyerFeed keyerFeed(audioEngine);
    ritmora::audio::DecoderServices decoderServices(keyerFeed);
    ritmora::audio::KeyingTimelineModel keyingTimeline;
    const auto stopTimeline = ritmora::audio::followEngine(audioEngine, keyingTimeline);

    auto showSettings = [&] {
        paddleHub.keysUpdated();
        paddleHub.setKeyerWpm(settings.get()->keyerWpm);
        audioEngine.configure(ritmora::app::keyerConfigOf(*settings.get()));
    };
    showSettings();
    const auto unsubscribeSettings = settings.subscribe(showSettings);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    paddleHub.publish(engine);
    decoderServices.publish(engine);
    keyingTimeline.publish(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Ritmora/App/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) {
        std::fputs("could not size the window: the main window is missing\n", stderr);
        return 1;
    }
    if (options.isSet(quitAfterFirstFrame)) {
        // frameSwapped comes from the render thread, so several may be queued before quitting.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [told = false]() mutable {
                if (std::exchange(told, true))
                    return;
                std::puts("first-frame");
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    if (options.isSet(printPaddleEvents)) {
        // Tells a test driving the keys that the window has drawn and has the keyboard focus.
        // frameSwapped comes from the render thread, so several may be queued at once.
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
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [readiness, tell] {
            readiness->drawn = true;
            tell();
        });
        QObject::connect(window, &QWindow::activeChanged, &app, tell);
    }
    ritmora::app::sizeWindowToMonitor(window);
    const int exitCode = app.exec();
    unsubscribeSettings();
    stopTimeline();
    stopPrintingKeyer();
    return exitCode;
}

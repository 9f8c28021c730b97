// Ritmora: start-up and the composition root.

#include "app/main_window.h"
#include "audio/device/default_output.h"
#include "audio/qml/audio_engine.h"
#include "build_settings.h"
#include "font_registry.h"
#include "host/old_executable.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AppPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)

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
    options.process(app);

    ritmora::host::removeOldExecutable(QCoreApplication::applicationFilePath().toStdString());
    ritmora::registerEmbeddedFonts();

    // The one audio engine; opened on the first paddle or play. Speeds until the settings store.
    ritmora::audio::DefaultListeningSpeeds listeningSpeeds;
    ritmora::audio::AudioEngine audioEngine(&ritmora::audio::openDefaultOutput, listeningSpeeds);
    qmlRegisterSingletonInstance("Ritmora.Audio", 1, 0, "AudioEngine", &audioEngine);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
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
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                std::puts("first-frame");
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    ritmora::app::sizeWindowToMonitor(window);
    return app.exec();
}

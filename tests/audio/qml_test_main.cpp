// Qt Quick tests of the Ritmora.Audio module. Like the program's composition root, the setup
// builds the one engine (here on the null device) and registers it as the QML singleton.

#include "audio/device/null_output.h"
#include "audio/listening_speeds.h"
#include "audio/qml/audio_engine.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("Ritmora.Audio", 1, 0, "AudioEngine", &audio);
    }

private:
    ritmora::audio::DefaultListeningSpeeds speeds;
    ritmora::audio::AudioEngine audio{
        [](std::string&) -> std::unique_ptr<ritmora::audio::AudioOutput> {
            return std::make_unique<ritmora::audio::NullOutput>();
        },
        speeds};
};

QUICK_TEST_MAIN_WITH_SETUP(audio, Setup)

#include "qml_test_main.moc"

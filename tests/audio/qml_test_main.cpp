// Qt Quick tests of the Ritmora.Audio module. A test file makes its own engine on the null
// device with `NullAudio` (module Ritmora.AudioTest, built into this program) and hands it to
// the types under test, as the composition root hands the program's engine to the screens.

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(audio, Setup)

#include "qml_test_main.moc"

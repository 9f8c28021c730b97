// Qt Quick tests of the Ritmora.Setup screens. A test file makes the screens' parts with
// `SetupParts` (module Ritmora.SetupTest, built into this program): the learner's stores over
// the in-memory key-value store, the engine on the null device and the paddles with their key
// handling installed, as the frame will hand them to the screens. Under the controls'
// with_accessibility_bridge.sh the AT-SPI bridge is really on (RITMORA_REQUIRE_ACCESSIBILITY is
// set), as under a screen reader.

#include "theme/font_registry.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QtGlobal>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_KeyingPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_SetupPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_SetupTestPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_TestingPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { ritmora::registerEmbeddedFonts(); }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
    void cleanupTestCase() {
        // A run that should have had the bridge on but did not has checked nothing of it.
        if (qEnvironmentVariableIsSet("RITMORA_REQUIRE_ACCESSIBILITY") && !QAccessible::isActive())
            qFatal("the accessibility bridge was not on");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(setup, Setup)

#include "setup_qml_test_main.moc"

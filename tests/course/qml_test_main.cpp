// Qt Quick tests of the Ritmora.Course screens, each over a learner of its own
// (LearnerFixture). Under with_accessibility_bridge.sh the AT-SPI bridge is really on
// (RITMORA_REQUIRE_ACCESSIBILITY is set), so the names and descriptions the tests read are
// the ones a screen reader gets.

#include <QAccessible>
#include <QQmlEngine>
#include <QtGlobal>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_KeyingPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_CoursePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_TestingPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_CourseTestingPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
    void cleanupTestCase() {
        // A run that should have had the bridge on but did not has checked nothing of it.
        if (qEnvironmentVariableIsSet("RITMORA_REQUIRE_ACCESSIBILITY") && !QAccessible::isActive())
            qFatal("the accessibility bridge was not on");
    }
};

QUICK_TEST_MAIN_WITH_SETUP(course, Setup)

#include "qml_test_main.moc"

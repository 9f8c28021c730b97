// Qt Quick tests of the frame's own pieces (module Ritmora.Shell): the sidebar's entries and
// the credits footer. Their roles, names and states are read through the interfaces the
// accessibility bridge uses.

#include <QAccessible>
#include <QQmlEngine>
#include <QtGlobal>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_TestingPlugin)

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

QUICK_TEST_MAIN_WITH_SETUP(shell, Setup)

#include "shell_qml_test_main.moc"

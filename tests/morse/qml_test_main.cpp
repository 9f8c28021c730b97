/*
 * Runs the Qt Quick tests named morse, with two statically linked QML plugins and the resource
 * root on the import path.
 */
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(morse, Setup)

#include "qml_test_main.moc"

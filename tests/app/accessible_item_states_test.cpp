// What a screen reader is told of controls that cannot be used: disabled, whether the control
// itself or the group around it is switched off, and told again when that changes.

#include "app/accessible_item_states.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)

namespace {

// The items whose disabled state assistive technology was told has changed.
QList<QObject*>& toldDisabledChanges() {
    static QList<QObject*> told;
    return told;
}

void recordStateChanges(QAccessibleEvent* event) {
    if (event->type() != QAccessible::StateChanged)
        return;
    auto* change = static_cast<QAccessibleStateChangeEvent*>(event);
    if (change->changedStates().disabled)
        toldDisabledChanges().append(event->object());
}

bool reportedDisabled(QObject* item) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    return iface != nullptr && iface->state().disabled;
}

} // namespace

class AccessibleItemStatesTest : public QObject {
    Q_OBJECT

    QQmlEngine engine;
    std::unique_ptr<QObject> root;

    QQuickItem* item(const char* name) {
        return root->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase() {
        ritmora::app::installAccessibleItemStates();
        // A second install must not stack a second factory.
        ritmora::app::installAccessibleItemStates();
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Ritmora.Controls
            Column {
                AppButton { objectName: "usable"; text: "Continuar" }
                AppButton { objectName: "off"; text: "Enviar"; enabled: false }
                Column {
                    objectName: "group"
                    enabled: false
                    AppButton { objectName: "inOffGroup"; text: "Salvar" }
                    Switch { objectName: "switchInOffGroup"; label: "Som" }
                }
            })",
                          QUrl());
        root.reset(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
    }

    void aControlThatCannotBeUsedIsReportedDisabled_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("enabled button") << "usable" << false;
        QTest::newRow("button switched off") << "off" << true;
        QTest::newRow("button in a group switched off") << "inOffGroup" << true;
        QTest::newRow("switch in a group switched off") << "switchInOffGroup" << true;
    }
    void aControlThatCannotBeUsedIsReportedDisabled() {
        QFETCH(QString, control);
        QFETCH(bool, disabled);
        QQuickItem* found = item(control.toLatin1().constData());
        QVERIFY(found);
        QCOMPARE(reportedDisabled(found), disabled);
        // The rest of what Qt Quick tells stays: the name and the role.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(found);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY(iface->role() == QAccessible::Button || iface->role() == QAccessible::CheckBox);
    }

    void switchingAControlOnAndOffIsTold() {
        // Changes are told only while assistive technology listens: the bridge run checks it.
        if (!qEnvironmentVariableIsSet("RITMORA_REQUIRE_ACCESSIBILITY"))
            QSKIP("no accessibility bridge");
        QTRY_VERIFY(QAccessible::isActive());
        QQuickItem* button = item("off");
        QVERIFY(reportedDisabled(button));
        const QAccessible::UpdateHandler previous =
            QAccessible::installUpdateHandler(&recordStateChanges);
        toldDisabledChanges().clear();
        button->setEnabled(true);
        QVERIFY(!reportedDisabled(button));
        // Switching the group on makes its controls usable, each told.
        item("group")->setEnabled(true);
        QAccessible::installUpdateHandler(previous);
        QVERIFY(!reportedDisabled(item("inOffGroup")));
        QVERIFY(toldDisabledChanges().contains(button));
        QVERIFY(toldDisabledChanges().contains(item("inOffGroup")));
        QVERIFY(toldDisabledChanges().contains(item("switchInOffGroup")));
    }
};

QTEST_MAIN(AccessibleItemStatesTest)

#include "accessible_item_states_test.moc"

// The speed ladder's buttons as Enter finds them, over the real engine on the silent null
// device: at rest "Subir a escada" and "Testar reconhecimento" are both default actions, the
// first one first; while the ladder runs no button of the phase is.

#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "course/personal/speed_ladder_view_model.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// The QML modules are linked in statically, so each one the screen loads has to be imported here
// by name.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_CoursePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_PersonalPlugin)

using namespace ritmora;

class SpeedLadderScreenTest : public QObject {
    Q_OBJECT

private slots:
    void enterFindsTheLadderOnlyAtRest() {
        audio::DefaultListeningSpeeds speeds;
        // The factory hands the engine a null output, so the test needs no sound device.
        audio::AudioEngine engine(
            [](std::string&) { return std::make_unique<audio::NullOutput>(); }, speeds);
        QQmlEngine qml;
        qml.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&qml,
                                QUrl(QStringLiteral("qrc:/Ritmora/Personal/SpeedLadder.qml")));
        // The properties are set during creation, before the bindings first run, so the screen
        // never evaluates without its engine and call. Declared after the QML engine, the screen
        // is also destroyed before it.
        std::unique_ptr<QObject> ladder(component.createWithInitialProperties(
            {{QStringLiteral("audio"), QVariant::fromValue(&engine)},
             {QStringLiteral("call"), QStringLiteral("PU2ABC")},
             {QStringLiteral("width"), 1000}}));
        QVERIFY2(ladder, qPrintable(component.errorString()));
        auto* climb = ladder->findChild<QQuickItem*>(QStringLiteral("climbButton"));
        auto* test = ladder->findChild<QQuickItem*>(QStringLiteral("testButton"));
        auto* stop = ladder->findChild<QQuickItem*>(QStringLiteral("stopLadderButton"));
        QVERIFY(climb && test && stop);
        auto* vm = ladder->property("viewModel").value<personal::SpeedLadderViewModel*>();
        QVERIFY(vm);
        int stops = 0;
        vm->setPlayer([](std::vector<morse::Segment>, std::function<void()>) {}, [&] { ++stops; });

        // A hidden button counts as 0 whatever its property says, since Enter should not find it.
        const auto priority = [](QQuickItem* button) {
            return button->isVisible() ? button->property("enterPriority").toInt() : 0;
        };
        QCOMPARE(priority(climb), 1);
        QCOMPARE(priority(test), 1);
        QCOMPARE(priority(stop), 0);
        // Among equals Enter takes the first in item order.
        const QList<QQuickItem*> row = climb->parentItem()->childItems();
        QCOMPARE(test->parentItem(), climb->parentItem());
        // Both have priority 1, so their order in the row decides which one Enter presses.
        QVERIFY(row.indexOf(climb) < row.indexOf(test));

        vm->start();
        QVERIFY(vm->running());
        QCOMPARE(priority(climb), 0);
        QCOMPARE(priority(test), 0);
        QCOMPARE(priority(stop), 0);
        // The stop button is on screen, so its 0 above comes from its own priority and not from
        // being hidden.
        QVERIFY(stop->isVisible());
        QVERIFY(!ladder->findChild<QQuickItem*>(QStringLiteral("startSlider"))->isEnabled());

        // Emits the button's signal directly, without a window or mouse events. The stop must
        // reach the player exactly once and bring back the priorities of the resting state.
        QMetaObject::invokeMethod(stop, "clicked");
        QCOMPARE(stops, 1);
        QCOMPARE(priority(climb), 1);
        QCOMPARE(priority(test), 1);
    }
};

// Quick items need a GUI application, which the guiless main would not create.
QTEST_MAIN(SpeedLadderScreenTest)
#include "speed_ladder_screen_test.moc"

// The paddle key handling in a real Qt Quick window: key events carrying X11 key codes go
// through the application-wide filter to the paddles, the status lamps and key capture.

#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/key_capture_controller.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML modules have to be pulled in by name, or the imports in the window's QML
// would not be found.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_KeyingPlugin)

using namespace ritmora::audio;
using ritmora::morse::Element;

namespace {

// XKB key codes of the keys used here.
enum Xkb : quint32 {
    // Paddle keys are recognised by these codes, not by the Qt key: an event with code 0 and
    // Qt::Key_A does not key.
    A = 38,
    B = 56,
    C = 54,
    Escape = 9,
    ControlLeft = 37,
    ControlRight = 105,
    ShiftLeft = 50,
};

class KeysInMemory : public PaddleKeysStore {
public:
    PaddleKeys keys;
    PaddleKeys paddleKeys() const override { return keys; }
    // Leaves swapPaddles as it was; only the two keys are written.
    void setPaddleKeys(std::string dotKey, std::string dashKey) override {
        keys.dotKey = std::move(dotKey);
        keys.dashKey = std::move(dashKey);
    }
};

class RecordingSink : public PaddleSink {
public:
    QStringList calls;
    void paddle(Element element, bool down) override {
        calls << QString(down ? "+" : "-") + QChar(char(element));
    }
};

// The "plain" item starts with the focus and counts the presses that get past the filter. The
// other controls give the filter different focus targets: editable text, read-only text and a
// drop-down list. `paddles` is a required property, so the window cannot be created without it.
const char* const windowQml = R"(
import QtQuick
import QtQuick.Controls
import Ritmora.Keying
Window {
    id: root
    required property Paddles paddles
    width: 640; height: 360; visible: true
    property int plainKeys: 0
    Column {
        Item {
            objectName: "plain"; width: 60; height: 20; focus: true
            Keys.onPressed: root.plainKeys++
        }
        TextField { objectName: "field"; width: 200 }
        TextArea { objectName: "area"; width: 200; height: 40 }
        TextArea { objectName: "readOnlyArea"; width: 200; height: 40; readOnly: true }
        ComboBox { objectName: "choice"; model: ["um", "dois"] }
        KeyCaptureButton { objectName: "dotCapture"; paddles: root.paddles; which: Paddles.DotKey }
        KeyCaptureButton {
            objectName: "dashCapture"; paddles: root.paddles; which: Paddles.DashKey
        }
        PaddleStatus { objectName: "status"; paddles: root.paddles }
    }
}
)";

} // namespace

class PaddleKeyFilterTest : public QObject {
    Q_OBJECT

    KeysInMemory keys;
    RecordingSink sink;
    // Held by pointer so that init can build a new set for each test and cleanup can take it down
    // in a chosen order.
    std::unique_ptr<PaddleInput> input;
    std::unique_ptr<PaddleKeyFilter> filter;
    std::unique_ptr<PaddleHub> hub;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Belongs to the engine, so it is valid only between init and cleanup.
    QQuickWindow* window = nullptr;

    // The event is delivered before sendEvent returns, so a test can check the outcome on the next
    // line without waiting. The code goes in as the native scan code; the native virtual key and
    // native modifiers stay 0.
    void send(QEvent::Type type, quint32 code, Qt::Key key, Qt::KeyboardModifiers mods = {},
              const QString& text = {}, bool repeat = false) {
        QKeyEvent event(type, key, mods, code, 0, 0, text, repeat);
        QCoreApplication::sendEvent(window, &event);
    }
    void press(quint32 code, Qt::Key key, Qt::KeyboardModifiers mods = {}, const QString& text = {},
               bool repeat = false) {
        send(QEvent::KeyPress, code, key, mods, text, repeat);
    }
    void release(quint32 code, Qt::Key key, Qt::KeyboardModifiers mods = {},
                 const QString& text = {}, bool repeat = false) {
        send(QEvent::KeyRelease, code, key, mods, text, repeat);
    }
    // Gives null when no object has that name or it is of another type.
    template <class T = QQuickItem>
    T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // The controller is found by type inside the button, so this needs a button with just one of
    // them.
    KeyCaptureController* captureOf(const char* name) {
        return child(name)->findChild<KeyCaptureController*>();
    }

private slots:
    void init() {
        // Tests change these keys, so they are reset before the hub is built on them.
        keys.keys = PaddleKeys{};
        sink.calls.clear();
        input = std::make_unique<PaddleInput>(sink);
        // Installed on the application, so it sees key events before the window or any item does.
        filter = installPaddleListeners(*qApp, *input);
        hub = std::make_unique<PaddleHub>(*input, keys, *filter);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        // Has to come before loadData, because a required property must have its value when the
        // window is created.
        engine->setInitialProperties({{QStringLiteral("paddles"), QVariant::fromValue(hub.get())}});
        engine->loadData(windowQml);
        // A mistake in the QML leaves this list empty, and the test stops here rather than at a
        // null window.
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
        QVERIFY(window);
        window->requestActivate();
        // Activation comes from the window system and takes time. Without the wait, focus checks
        // could run too early, and a late change of the active window could disturb paddles
        // already held.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(child("plain")->hasActiveFocus());
    }

    void cleanup() {
        // Goes in the reverse order of init: the window uses the hub, the hub refers to the filter
        // and the input, and the filter refers to the input.
        engine.reset();
        hub.reset();
        filter.reset();
        input.reset();
    }

    void paddleKeysReachNoItem() {
        press(A, Qt::Key_A, {}, "a");
        QCOMPARE(sink.calls, QStringList{"+."});
        QVERIFY(hub->dot());
        // X11 repeats a held key as release + press pairs flagged as repeats.
        release(A, Qt::Key_A, {}, "a", true);
        press(A, Qt::Key_A, {}, "a", true);
        QVERIFY(hub->dot());
        release(A, Qt::Key_A, {}, "a");
        QCOMPARE(sink.calls, (QStringList{"+.", "-."}));
        // Neither the press nor its repeat was passed on to the focused item.
        QCOMPARE(window->property("plainKeys").toInt(), 0);

        press(B, Qt::Key_B, {}, "b"); // not a paddle key: the item gets it
        QCOMPARE(window->property("plainKeys").toInt(), 1);
        press(A, Qt::Key_A, Qt::ControlModifier, "a"); // Ctrl+A is not the A paddle
        QCOMPARE(window->property("plainKeys").toInt(), 2);
        press(0, Qt::Key_A, {}, "a"); // without a native key code
        QCOMPARE(window->property("plainKeys").toInt(), 3);
        // None of the last three presses keyed; the record still holds only the first dit.
        QCOMPARE(sink.calls.size(), 2);
    }

    // A screen's own keys get only what the paddles leave, before any item; what the listener
    // declines reaches the focused item, and once the listener stops it hears nothing more.
    void aKeyListenerHearsWhatThePaddlesLeave() {
        struct Heard final : KeyPressListener {
            QStringList codes;
            bool keyPressed(const KeyStroke& key) override {
                codes.append(QString::fromLatin1(key.code.data(), qsizetype(key.code.size())) +
                             (key.autoRepeat ? "*" : "") + (key.toTextEntry ? "@" : ""));
                return key.code == "KeyB";
            }
        } heard;
        auto stop = hub->listenToKeys(heard);
        QVERIFY(hub->hasKeyListener());
        press(A, Qt::Key_A, {}, "a"); // the dit paddle: never the listener's
        release(A, Qt::Key_A, {}, "a");
        press(B, Qt::Key_B, {}, "b"); // taken by the listener: no item sees it
        press(B, Qt::Key_B, {}, "b", true);
        press(Escape, Qt::Key_Escape); // declined: the item gets it
        QCOMPARE(heard.codes, (QStringList{"KeyB", "KeyB*", "Escape"}));
        QCOMPARE(window->property("plainKeys").toInt(), 1);
        QCOMPARE(sink.calls, (QStringList{"+.", "-."}));

        auto* field = child("field");
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        press(Escape, Qt::Key_Escape);
        QCOMPARE(heard.codes.last(), QStringLiteral("Escape@"));

        // A second listener takes over; the first one's stop then leaves it in place.
        Heard next;
        auto stopNext = hub->listenToKeys(next);
        stop();
        QVERIFY(hub->hasKeyListener());
        stopNext();
        QVERIFY(!hub->hasKeyListener());
        child("plain")->forceActiveFocus();
        press(B, Qt::Key_B, {}, "b");
        QCOMPARE(window->property("plainKeys").toInt(), 2);
        QCOMPARE(heard.codes.size(), 4);
        QVERIFY(next.codes.isEmpty());
    }

    void typingInATextFieldNeverKeys() {
        auto* field = child("field");
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        press(A, Qt::Key_A, {}, "a");
        release(A, Qt::Key_A, {}, "a");
        press(C, Qt::Key_C, {}, "c");
        release(C, Qt::Key_C, {}, "c");
        // The field received both letters, so the filter let their events through untouched.
        QCOMPARE(field->property("text").toString(), QStringLiteral("ac"));
        QVERIFY(sink.calls.isEmpty());

        // A paddle held when the focus moves into the field is still let go there.
        child("plain")->forceActiveFocus();
        press(C, Qt::Key_C, {}, "c");
        field->forceActiveFocus();
        release(C, Qt::Key_C, {}, "c");
        // The release is still taken although the field has the focus, so the dah does not stay
        // down.
        QCOMPARE(sink.calls, (QStringList{"+-", "--"}));
        QCOMPARE(field->property("text").toString(), QStringLiteral("ac"));
    }

    // A real key press comes as a ShortcutOverride to the focused item, which travels up to its
    // parents while nobody accepts it (a text field leaves a lone modifier key's), then as the
    // KeyPress to the window. A paddle key claims the override and keys once; aimed at a text
    // field it is not claimed on the way up and does not key.
    void shortcutOverrideThenPress() {
        const auto overrideAt = [](QObject* receiver) {
            QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_A, {}, A, 0, 0, "a");
            // Key events start out accepted, so this makes sure that an accepted event was claimed
            // by someone on the way.
            event.ignore();
            QCoreApplication::sendEvent(receiver, &event);
            return event.isAccepted();
        };
        QVERIFY(overrideAt(child("plain")));
        press(A, Qt::Key_A, {}, "a");
        release(A, Qt::Key_A, {}, "a");
        // One "+." shows that claiming the override does not key; only the KeyPress does.
        QCOMPARE(sink.calls, (QStringList{"+.", "-."}));

        auto* field = child("field");
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        // The receiver is the column, which takes no text itself, so refusing the claim depends on
        // where the focus is.
        QVERIFY(!overrideAt(field->parentItem()));
        press(A, Qt::Key_A, {}, "a");
        release(A, Qt::Key_A, {}, "a");
        QCOMPARE(field->property("text").toString(), QStringLiteral("a"));
        QCOMPARE(sink.calls, (QStringList{"+.", "-."}));
    }

    void textEntryTargets() {
        // Editable text and drop-down choices take the keys; a read-only text area does not.
        const struct {
            const char* item;
            // True where A still works as a paddle while the item has the focus.
            bool keys;
        } cases[] = {{"area", false}, {"choice", false}, {"readOnlyArea", true}, {"plain", true}};
        for (const auto& c : cases) {
            auto* item = child(c.item);
            item->forceActiveFocus();
            QTRY_VERIFY(item->hasActiveFocus());
            // Cleared so that each row is judged by its own press and release.
            sink.calls.clear();
            press(A, Qt::Key_A, {}, "a");
            release(A, Qt::Key_A, {}, "a");
            QCOMPARE(sink.calls, c.keys ? (QStringList{"+.", "-."}) : QStringList{});
        }
    }

    void ctrlCDitEndsWhenCtrlIsReleased() {
        keys.keys.dotKey = "Ctrl+KeyC";
        keys.keys.dashKey = "KeyX";
        // The store was changed directly and tells nobody, so the hub has to be told to take up
        // the new bindings.
        hub->keysUpdated();
        // The press of Ctrl itself does not report Ctrl on X11.
        press(ControlLeft, Qt::Key_Control);
        press(C, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(hub->dot());
        // The release of Ctrl still reports Ctrl as held, so the dit must end by the key code and
        // not by the modifiers.
        release(ControlLeft, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(!hub->dot());
        // The dit is over by now, so this adds no second "-.".
        release(C, Qt::Key_C);
        QCOMPARE(sink.calls, (QStringList{"+.", "-."}));
    }

    void lostFocusReleasesBothPaddles() {
        press(A, Qt::Key_A, {}, "a");
        press(C, Qt::Key_C, {}, "c");
        QCOMPARE(sink.calls, (QStringList{"+.", "+-"}));
        // Showing and activating a second window takes the focus away while both keys are held. No
        // key release is ever sent, so the "-." and "--" can only come from the lost focus.
        QWindow other;
        other.resize(100, 100);
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The focus change arrives through the event loop, so the check is tried again until it
        // holds.
        QTRY_COMPARE(sink.calls, (QStringList{"+.", "+-", "-.", "--"}));
    }

    void swappedPaddlesLightTheDahLamp() {
        keys.keys.swapPaddles = true;
        hub->keysUpdated();
        auto* dahLamp = child("dahLamp");
        QCOMPARE(dahLamp->property("title").toString(), QStringLiteral("Traço — tecla A"));
        QCOMPARE(child("ditLamp")->property("caption").toString(), QStringLiteral("· C"));
        press(A, Qt::Key_A, {}, "a");
        QVERIFY(dahLamp->property("lit").toBool());
        QVERIFY(!child("ditLamp")->property("lit").toBool());
        QCOMPARE(sink.calls, QStringList{"+-"});
        hub->setToneLit(true);
        hub->setKeyerWpm(18);
        QVERIFY(child("toneLamp")->property("lit").toBool());
        QCOMPARE(child("toneLamp")->property("caption").toString(), QStringLiteral("18 PPM"));
    }

    void captureCtrlThenC() {
        auto* capture = captureOf("dotCapture");
        QVERIFY(capture);
        QCOMPARE(capture->label(), QStringLiteral("A"));
        press(A, Qt::Key_A, {}, "a"); // a paddle is down when capture begins
        // The click needs window coordinates, so a point just inside the button is mapped from the
        // button to the scene.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          child("dotCapture")->mapToScene(QPointF(10, 10)).toPoint());
        QVERIFY(capture->listening());
        QCOMPARE(sink.calls, (QStringList{"+.", "-."})); // capture released it
        QCOMPARE(capture->prompt(), QStringLiteral("Pressione a tecla ou combinação…"));

        press(ControlLeft, Qt::Key_Control);
        // The event reported no modifiers, so "Ctrl" in the prompt comes from the pressed key
        // itself.
        QCOMPARE(capture->prompt(), QStringLiteral("Ctrl + …"));
        press(C, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(!capture->listening());
        // The capture ends on the press of C and has already written the store; no release is
        // needed.
        QCOMPARE(keys.keys.dotKey, std::string("Ctrl+KeyC"));
        QCOMPARE(capture->label(), QStringLiteral("Ctrl+C"));
        release(C, Qt::Key_C, Qt::ControlModifier);
        release(ControlLeft, Qt::Key_Control, Qt::ControlModifier);

        // Paddles come back a moment after the capture ends.
        QVERIFY(hub->suspended());
        press(ControlLeft, Qt::Key_Control);
        press(C, Qt::Key_C, Qt::ControlModifier);
        // Still the "+." and "-." from before the capture: the new combination is bound but does
        // not key while the paddles are suspended.
        QCOMPARE(sink.calls.size(), 2);
        release(C, Qt::Key_C, Qt::ControlModifier);
        release(ControlLeft, Qt::Key_Control, Qt::ControlModifier);
        // Both keys were let go during the suspension, so the presses that follow are new ones and
        // key normally.
        QTRY_VERIFY(!hub->suspended());
        press(ControlLeft, Qt::Key_Control);
        press(C, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(sink.calls, (QStringList{"+.", "-.", "+."}));
    }

    void captureRightCtrlAloneAndExchange() {
        auto* dash = captureOf("dashCapture");
        // Starts the capture without a mouse click; the button's controller is used directly.
        dash->toggle();
        press(ControlRight, Qt::Key_Control);
        release(ControlRight, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(!dash->listening());
        // Pressed and released alone, the modifier key becomes the binding and keeps its side.
        QCOMPARE(keys.keys.dashKey, std::string("ControlRight"));
        QCOMPARE(dash->label(), QStringLiteral("Ctrl dir."));

        // Capturing the dah's key for the dit exchanges the two.
        auto* dot = captureOf("dotCapture");
        dot->toggle();
        press(ControlRight, Qt::Key_Control);
        release(ControlRight, Qt::Key_Control, Qt::ControlModifier);
        // The dit takes ControlRight and the dah receives the dit's KeyA in return.
        QCOMPARE(keys.keys, (PaddleKeys{"ControlRight", "KeyA", false}));

        // Escape, and a second activation, stop without a change.
        dot->toggle();
        press(Escape, Qt::Key_Escape);
        QVERIFY(!dot->listening());
        dot->toggle();
        dot->toggle();
        QVERIFY(!dot->listening());
        // Starting one capture stops the other.
        dot->toggle();
        dash->toggle();
        QVERIFY(!dot->listening());
        QVERIFY(dash->listening());
        press(B, Qt::Key_B, {}, "b");
        // B went only to the dah, so the dit's capture had really stopped and its key is
        // unchanged.
        QCOMPARE(keys.keys, (PaddleKeys{"ControlRight", "KeyB", false}));
        // Keys pressed during a capture never reached the focused item, B included.
        QCOMPARE(window->property("plainKeys").toInt(), 0);
    }
};

// Creates the application object that init installs the filter on, then runs the tests. The moc
// file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(PaddleKeyFilterTest)
#include "paddle_key_filter_test.moc"

// The default-action key in a real Qt Quick window: Enter key events carrying X11 key codes go
// through the application's filters (the default-action key, then the paddle keys' filter in
// front of it, as the program installs them) to a screen of AppButtons.

#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/paddle_key_filter.h"
#include "shell/qml/default_action_filter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <memory>

// Statically linked QML plugins must be pulled in by name, or the window's import of
// Ritmora.Controls would not resolve.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)

using namespace ritmora;

namespace {

// XKB key codes.
enum Xkb : quint32 { Return = 36, KeypadEnter = 104, A = 38 };

// Keeps the paddle calls in order as short strings, "+" for down and "-" for up, followed by the
// element.
class RecordingSink : public audio::PaddleSink {
public:
    QStringList calls;
    void paddle(morse::Element element, bool down) override {
        // The cast relies on the element's value being its character code: a dit shows as ".".
        calls << QString(down ? "+" : "-") + QChar(char(element));
    }
};

// The screen is laid out to catch wrong choices. "hidden" and "disabled" share the highest
// priority and come before "first", so ignoring visibility or the enabled state would press one of
// them. "minor" comes earlier still with a lower priority, and "unmarked" sets none. Clicks add
// the button's name to `pressed`. "handler" and "ignorer" both see Enter, but only the first
// accepts it.
const char* const windowQml = R"(
import QtQuick
import QtQuick.Controls
import Ritmora.Controls
Window {
    id: root
    width: 640; height: 720; visible: true
    property string pressed: ""
    property int handled: 0
    function log(name) { pressed += (pressed.length > 0 ? " " : "") + name }
    Column {
        objectName: "screen"
        Item { objectName: "plain"; width: 60; height: 20; focus: true }
        AppButton { objectName: "minor"; text: "Depois"; enterPriority: 1; onClicked: root.log("minor") }
        AppButton { objectName: "unmarked"; text: "Outro"; onClicked: root.log("unmarked") }
        Item {
            width: 200; height: 50
            AppButton { objectName: "hidden"; text: "Oculto"; enterPriority: 2; visible: false
                        onClicked: root.log("hidden") }
        }
        AppButton { objectName: "disabled"; text: "Parado"; enterPriority: 2; enabled: false
                    onClicked: root.log("disabled") }
        Row {
            AppButton { objectName: "first"; text: "Continuar"; enterPriority: 2
                        onClicked: root.log("first") }
            AppButton { objectName: "second"; text: "Também"; enterPriority: 2
                        onClicked: root.log("second") }
        }
        TextField { objectName: "field"; width: 200 }
        TextArea { objectName: "area"; width: 200; height: 40 }
        ComboBox { objectName: "editableChoice"; editable: true; model: ["um", "dois"] }
        ComboBox { objectName: "choice"; model: ["um", "dois"] }
        Item {
            objectName: "handler"; width: 60; height: 20
            Keys.onReturnPressed: (event) => { event.accepted = true; root.handled++ }
        }
        Item {
            objectName: "ignorer"; width: 60; height: 20
            Keys.onReturnPressed: (event) => { event.accepted = false; root.handled++ }
        }
    }
}
)";

} // namespace

// Builds a new key and window for each test, sends Enter through the application's event filters
// and reads back from the window which button was clicked.
class DefaultActionFilterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<shell::DefaultActionKey> key;
    // Owns the window, so the raw pointer below is valid only until the engine is reset.
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    // Finds an item by objectName at any depth, or returns null when there is none.
    QQuickItem* child(const char* name) {
        return window->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    // A full press of the key, as the window gets it, then the next turn of the event loop.
    void tap(quint32 code, Qt::Key qtKey, Qt::KeyboardModifiers mods = {}, bool repeat = false) {
        // The key code travels as the event's native scan code, which is where X11 key codes
        // arrive in Qt. The native virtual key and modifiers stay 0.
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, code, 0, 0, QStringLiteral("\r"), repeat);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, code, 0, 0, QStringLiteral("\r"),
                          repeat);
        QCoreApplication::sendEvent(window, &release);
        // The button is clicked from the event loop and not during delivery, so without this turn
        // the log would still be empty.
        QCoreApplication::processEvents();
    }
    // Reads the log and clears it, so each check sees only the clicks since the one before.
    QString pressed() {
        const QString log = window->property("pressed").toString();
        window->setProperty("pressed", QString());
        return log;
    }
    void focus(const char* name) {
        QQuickItem* item = child(name);
        QVERIFY(item);
        item->forceActiveFocus(Qt::TabFocusReason);
        // Focus can take a few turns of the event loop to arrive, so this waits for it instead of
        // checking once.
        QTRY_VERIFY(item->hasActiveFocus());
    }

private slots:
    // Qt Test runs this before each test function and each data row, so buttons hidden or disabled
    // by one test are back for the next.
    void init() {
        key = shell::installDefaultActionKey(*qApp);
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->loadData(windowQml);
        // A mistake in the QML leaves the list of root objects empty, and constFirst() must not be
        // called on that.
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
        QVERIFY(window);
        window->requestActivate();
        // An item gets active focus only in an active window, so focus() below would time out
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The default button is looked for under this item only; with no scope set, Enter presses
        // nothing.
        key->setScope(child("screen"));
        focus("plain");
    }
    void cleanup() {
        // The window goes first, while the key that holds an item of it as its scope still exists.
        engine.reset();
        key.reset();
    }

    // Which press asks for the default button, by what has the focus and which key it is.
    void whichPressesAsk_data() {
        QTest::addColumn<QByteArray>("focused");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("pressed");

        // The columns are plain ints, so Qt's flags are cast here and turned back into their types
        // when the row is run.
        const int none = Qt::NoModifier;
        QTest::newRow("Enter") << QByteArray("plain") << int(Return) << int(Qt::Key_Return) << none
                               << false << "first";
        // The numpad key arrives with KeypadModifier set, which must not count as a held modifier
        // the way Shift, Ctrl and Alt do.
        QTest::newRow("numpad Enter")
            << QByteArray("plain") << int(KeypadEnter) << int(Qt::Key_Enter)
            << int(Qt::KeypadModifier) << false << "first";
        // Without a native code the Qt key alone has to identify Enter.
        QTest::newRow("Enter without a key code")
            << QByteArray("plain") << 0 << int(Qt::Key_Return) << none << false << "first";
        QTest::newRow("Shift+Enter") << QByteArray("plain") << int(Return) << int(Qt::Key_Return)
                                     << int(Qt::ShiftModifier) << false << "";
        QTest::newRow("Ctrl+Enter") << QByteArray("plain") << int(Return) << int(Qt::Key_Return)
                                    << int(Qt::ControlModifier) << false << "";
        QTest::newRow("Alt+Enter") << QByteArray("plain") << int(Return) << int(Qt::Key_Return)
                                   << int(Qt::AltModifier) << false << "";
        // A held key sends repeats; acting on them would press button after button as the screens
        // change.
        QTest::newRow("repeated Enter")
            << QByteArray("plain") << int(Return) << int(Qt::Key_Return) << none << true << "";
        QTest::newRow("another key")
            << QByteArray("plain") << int(A) << int(Qt::Key_A) << none << false << "";
        QTest::newRow("in a text field")
            << QByteArray("field") << int(Return) << int(Qt::Key_Return) << none << false << "";
        QTest::newRow("in a text area")
            << QByteArray("area") << int(Return) << int(Qt::Key_Return) << none << false << "";
        QTest::newRow("in an editable choice") << QByteArray("editableChoice") << int(Return)
                                               << int(Qt::Key_Return) << none << false << "";
        QTest::newRow("in a choice")
            << QByteArray("choice") << int(Return) << int(Qt::Key_Return) << none << false << "";
        // A focused button takes Enter itself.
        QTest::newRow("a button has the focus") << QByteArray("minor") << int(Return)
                                                << int(Qt::Key_Return) << none << false << "minor";
        // This row and the next differ only in whether the handler accepts the event, so it is the
        // accepted flag that decides, not the fact that a handler ran.
        QTest::newRow("a screen takes the key")
            << QByteArray("handler") << int(Return) << int(Qt::Key_Return) << none << false << "";
        QTest::newRow("a screen looks and lets it go")
            << QByteArray("ignorer") << int(Return) << int(Qt::Key_Return) << none << false
            << "first";
    }
    void whichPressesAsk() {
        QFETCH(QByteArray, focused);
        QFETCH(int, code);
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(bool, repeat);
        focus(focused.constData());
        tap(quint32(code), Qt::Key(qtKey), Qt::KeyboardModifiers(modifiers), repeat);
        // QTEST compares with the "pressed" column directly. Fetching that column with QFETCH
        // would create a local variable that hides the method pressed().
        QTEST(pressed(), "pressed");
    }

    // The visible, enabled button of the highest priority, the first of equals in item order;
    // none when no marked button qualifies, or without a screen.
    void whichButtonIsPressed() {
        QCOMPARE(shell::DefaultActionKey::defaultButtonIn(child("screen")), child("first"));
        // Each step takes the current winner away, so the choice moves from "first" to "second",
        // then to "minor" with its lower priority, and finally to nothing. "unmarked" stays
        // visible and enabled throughout and is still not chosen.
        child("first")->setVisible(false);
        tap(Return, Qt::Key_Return);
        QCOMPARE(pressed(), QStringLiteral("second"));
        child("second")->setEnabled(false);
        tap(Return, Qt::Key_Return);
        QCOMPARE(pressed(), QStringLiteral("minor"));
        child("minor")->setVisible(false);
        tap(Return, Qt::Key_Return);
        QCOMPARE(pressed(), QString());
        QCOMPARE(shell::DefaultActionKey::defaultButtonIn(child("screen")), nullptr);

        // A button that qualifies is brought back first, so the empty result below can only come
        // from the missing scope.
        child("minor")->setVisible(true);
        key->setScope(nullptr);
        tap(Return, Qt::Key_Return);
        QCOMPARE(pressed(), QString());
    }

    // The button is pressed on the next turn of the event loop, not while the key is being
    // delivered.
    void pressedOnTheNextTurn() {
        // Sent without tap(), which would run the event loop. There is no release either, so the
        // press alone is enough to click the button.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, {}, Return, 0, 0, QStringLiteral("\r"));
        QCoreApplication::sendEvent(window, &press);
        QCOMPARE(pressed(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(pressed(), QStringLiteral("first"));
    }

    // With Enter bound to a paddle, Enter keys and presses nothing; the other paddle key
    // leaves Enter to the default button.
    void enterBoundToAPaddleKeys() {
        // Declared in the order sink, input, filter, so they are destroyed the other way round and
        // the filter is gone before the input it feeds.
        RecordingSink sink;
        audio::PaddleInput input(sink, audio::PaddleKeys{"Enter", "KeyC", false});
        // Installed after the default-action key, as the program does: it sees keys first.
        const std::unique_ptr<audio::PaddleKeyFilter> paddles =
            audio::installPaddleListeners(*qApp, input);
        tap(Return, Qt::Key_Return);
        // One press and one release reach the sink, and the key goes no further, so the default
        // button is not clicked as well.
        QCOMPARE(sink.calls, (QStringList{"+.", "-."}));
        QCOMPARE(pressed(), QString());
        // Moves the dit paddle to another key while the filter stays installed. Enter now passes
        // through it to the default-action key, and the sink still holds just the two earlier
        // calls.
        input.setKeys(audio::PaddleKeys{"KeyA", "KeyC", false});
        tap(Return, Qt::Key_Return);
        QCOMPARE(pressed(), QStringLiteral("first"));
        QCOMPARE(sink.calls.size(), 2);
    }
};

// Supplies main() and the application object that init() installs the key on. The class is
// declared in a .cpp file, so its moc code has to be included after it.
QTEST_MAIN(DefaultActionFilterTest)
#include "default_action_filter_test.moc"

// Keyed text in a real window: key events go through the paddle filter to the real engine,
// whose keyer runs on the null device's audio thread; its events come back to a QML
// KeyedTextSession and to the keying timeline.

#include "audio/decoder/qml/decoded_entry_row.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/engine_paddle_sink.h"
#include "audio/keying/qml/paddle_key_filter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// These imports pull the statically linked QML plugins into the test program; without them the two
// Ritmora imports in windowQml would not resolve.
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)

using namespace ritmora::audio;

namespace {

// The filter tells keys by native code, so these numbers and not the Qt::Key values decide which
// paddle moves.
constexpr quint32 xkbA = 38, xkbC = 54;

// The required audio property must be given before the window is created. The root properties copy
// what the handler and the output rows deliver, so the test also covers reading them from QML.
const char* const windowQml = R"(
import QtQuick
import Ritmora.Audio
import Ritmora.Decoder
Window {
    id: root
    required property AudioEngine audio
    width: 200; height: 100; visible: true
    property string lastEntry
    property string lastText
    property string firstPattern: session.output.length > 0 ? session.output[0].pattern : ""
    Item { focus: true }
    KeyedTextSession {
        id: session
        objectName: "session"
        engine: root.audio
        onEntryDecoded: (entry, text) => { root.lastEntry = entry.ch; root.lastText = text }
    }
}
)";

} // namespace

class KeyedInWindowTest : public QObject {
    Q_OBJECT

    ListeningSpeeds* speeds = new DefaultListeningSpeeds;
    // Members are built in the order they are declared: the engine needs speeds, the sink needs
    // the engine and the input needs the sink, so this order must stay.
    AudioEngine engine{[](std::string&) { return std::make_unique<NullOutput>(); }, *speeds};
    EnginePaddleSink sink{engine};
    PaddleInput input{sink};
    KeyingTimelineModel timeline;
    std::function<void()> unfollow;
    std::unique_ptr<PaddleKeyFilter> filter;
    std::unique_ptr<QQmlApplicationEngine> qml;
    QQuickWindow* window = nullptr;

    // Sends synchronously: the filter on the application sees the event before the window does,
    // and has acted on it by the time this returns.
    void key(QEvent::Type type, quint32 code, Qt::Key k) {
        QKeyEvent event(type, k, Qt::NoModifier, code, 0, 0, QString());
        QCoreApplication::sendEvent(window, &event);
    }

private slots:
    void initTestCase() {
        CwConfig config;
        config.wpm = 20; // 60 ms units
        engine.configure(config);
        QVERIFY(engine.start());
        // Following starts before any key is sent, so the timeline misses no tone.
        unfollow = followEngine(engine, timeline);
        filter = installPaddleListeners(*qApp, input);
        qml = std::make_unique<QQmlApplicationEngine>();
        qml->addImportPath(QStringLiteral("qrc:/"));
        qml->setInitialProperties({{QStringLiteral("audio"), QVariant::fromValue(&engine)}});
        qml->loadData(windowQml);
        QVERIFY(!qml->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(qml->rootObjects().constFirst());
        window->requestActivate();
        // Losing the focus makes the filter let go of the paddles, so keying waits until the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanupTestCase() {
        // The window goes first because its session refers to the engine, then the filter, which
        // feeds the input.
        qml.reset();
        filter.reset();
        unfollow();
        delete speeds;
    }

    void squeezeKeysA() {
        auto* session = window->findChild<QObject*>(QStringLiteral("session"));
        QVERIFY(session && session->property("active").toBool());
        // Dit paddle, then the dah paddle while the dit sounds: a dit and a dah, "A".
        key(QEvent::KeyPress, xkbA, Qt::Key_A);
        key(QEvent::KeyPress, xkbC, Qt::Key_C);
        // 10 ms is well inside the 60 ms dit. If both presses reach the keyer together the dit
        // still wins the tie, but holding into the dah would let mode B add another dit.
        QTest::qWait(10);
        key(QEvent::KeyRelease, xkbA, Qt::Key_A);
        key(QEvent::KeyRelease, xkbC, Qt::Key_C);
        // The result comes from the audio thread, so the check polls while events are handled.
        // Nominally the character closes after dit 60, gap 60, dah 180, gap 60 and one idle unit
        // of 60: 420 ms.
        QTRY_COMPARE_WITH_TIMEOUT(session->property("text").toString(), QStringLiteral("A"), 3000);
        QCOMPARE(window->property("lastEntry").toString(), QStringLiteral("A"));
        QCOMPARE(window->property("lastText").toString(), QStringLiteral("A"));
        // The word gap follows.
        QTRY_COMPARE_WITH_TIMEOUT(session->property("text").toString(), QStringLiteral("A "), 3000);

        // The timeline saw both tones and labelled the character.
        QCOMPARE(window->property("firstPattern").toString(), QStringLiteral(".-"));
        // The text is already "A " here, so one label also shows that the word gap adds none.
        QCOMPARE(timeline.labels().size(), 1);
        QCOMPARE(timeline.labels().first().ch, QStringLiteral("A"));
        QVERIFY(timeline.tones().size() >= 2);
        QVERIFY(!timeline.tones().last().sounding);
        QVERIFY(timeline.tones().last().end >= timeline.tones().last().start);
    }

    void typedAndErasedFromQml() {
        auto* session = window->findChild<QObject*>(QStringLiteral("session"));
        const auto type = [session](const QString& text) {
            bool added = false;
            QMetaObject::invokeMethod(session, "type", Q_RETURN_ARG(bool, added),
                                      Q_ARG(QString, text));
            return added;
        };
        const auto output = [session] {
            return session->property("output").value<QList<DecodedEntryRow>>();
        };
        // The session is shared with the test before, so its text is cleared first.
        QMetaObject::invokeMethod(session, "clear");
        QVERIFY(type(QStringLiteral("k")));
        QCOMPARE(output(), (QList<DecodedEntryRow>{DecodedEntryRow({"K", "-.-", true})}));
        // A refused character adds nothing, which the exact "K " below confirms.
        QVERIFY(!type(QStringLiteral("ç")));
        QVERIFY(type(QStringLiteral(" ")));
        QCOMPARE(session->property("text").toString(), QStringLiteral("K "));
        // The space is an entry of its own: erasing takes it from the two entries and leaves the
        // K.
        QMetaObject::invokeMethod(session, "erase");
        QCOMPARE(output().size(), 1);
        QCOMPARE(window->property("firstPattern").toString(), QStringLiteral("-.-"));
        QMetaObject::invokeMethod(session, "clear");
        QCOMPARE(session->property("text").toString(), QString());
    }
};

QTEST_MAIN(KeyedInWindowTest)
#include "keyed_in_window_test.moc"

// Keyed text in a real window: key events go through the paddle filter to the real engine,
// whose keyer runs on the null device's audio thread; its events come back to a QML
// KeyedTextSession and to the keying timeline.

#include "audio/decoder/qml/decoder_services.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/device/null_output.h"
#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/engine_paddle_sink.h"
#include "audio/keying/qml/paddle_key_filter.h"
#include "audio/qml/audio_engine.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)

using namespace ritmora::audio;

namespace {

constexpr quint32 xkbA = 38, xkbC = 54;

const char* const windowQml = R"(
import QtQuick
import Ritmora.Decoder
Window {
    width: 200; height: 100; visible: true
    property string lastEntry
    property string lastText
    Item { focus: true }
    KeyedTextSession {
        objectName: "session"
        onEntryDecoded: (entry, text) => { lastEntry = entry.ch; lastText = text }
    }
}
)";

} // namespace

class KeyedInWindowTest : public QObject {
    Q_OBJECT

    ListeningSpeeds* speeds = new DefaultListeningSpeeds;
    AudioEngine engine{[](std::string&) { return std::make_unique<NullOutput>(); }, *speeds};
    EnginePaddleSink sink{engine};
    PaddleInput input{sink};
    EngineKeyerFeed feed{engine};
    DecoderServices services{feed};
    KeyingTimelineModel timeline;
    std::function<void()> unfollow;
    std::unique_ptr<PaddleKeyFilter> filter;
    std::unique_ptr<QQmlApplicationEngine> qml;
    QQuickWindow* window = nullptr;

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
        unfollow = followEngine(engine, timeline);
        filter = installPaddleListeners(*qApp, input);
        qml = std::make_unique<QQmlApplicationEngine>();
        qml->addImportPath(QStringLiteral("qrc:/"));
        services.publish(*qml);
        qml->loadData(windowQml);
        QVERIFY(!qml->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(qml->rootObjects().constFirst());
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanupTestCase() {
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
        QTest::qWait(10);
        key(QEvent::KeyRelease, xkbA, Qt::Key_A);
        key(QEvent::KeyRelease, xkbC, Qt::Key_C);
        QTRY_COMPARE_WITH_TIMEOUT(session->property("text").toString(), QStringLiteral("A"), 3000);
        QCOMPARE(window->property("lastEntry").toString(), QStringLiteral("A"));
        QCOMPARE(window->property("lastText").toString(), QStringLiteral("A"));
        // The word gap follows.
        QTRY_COMPARE_WITH_TIMEOUT(session->property("text").toString(), QStringLiteral("A "), 3000);

        // The timeline saw both tones and labelled the character.
        QCOMPARE(timeline.labels().size(), 1);
        QCOMPARE(timeline.labels().first().toMap().value("ch").toString(), QStringLiteral("A"));
        QVERIFY(timeline.tones().size() >= 2);
        QVERIFY(!timeline.tones().last().toMap().value("end").isNull());
    }

    void typedAndErasedFromQml() {
        auto* session = window->findChild<QObject*>(QStringLiteral("session"));
        QMetaObject::invokeMethod(session, "clear");
        QVariant entry;
        QMetaObject::invokeMethod(session, "type", Q_RETURN_ARG(QVariant, entry),
                                  Q_ARG(QString, QStringLiteral("k")));
        QCOMPARE(entry.toMap().value("ch").toString(), QStringLiteral("K"));
        QCOMPARE(entry.toMap().value("typed").toBool(), true);
        QMetaObject::invokeMethod(session, "type", Q_RETURN_ARG(QVariant, entry),
                                  Q_ARG(QString, QStringLiteral("ç")));
        QVERIFY(entry.isNull());
        QMetaObject::invokeMethod(session, "type", Q_RETURN_ARG(QVariant, entry),
                                  Q_ARG(QString, QStringLiteral(" ")));
        QCOMPARE(session->property("text").toString(), QStringLiteral("K "));
        QMetaObject::invokeMethod(session, "erase");
        QCOMPARE(session->property("output").toList().size(), 1);
        QCOMPARE(session->property("output").toList().first().toMap().value("pattern").toString(),
                 QStringLiteral("-.-"));
        QMetaObject::invokeMethod(session, "clear");
        QCOMPARE(session->property("text").toString(), QString());
    }
};

QTEST_MAIN(KeyedInWindowTest)
#include "keyed_in_window_test.moc"

// The composition root's wiring, over a real database file in a fresh folder and the real
// engine on the silent null device: the settings drive the keyer and the paddles, the tone
// lights the lamp, and the interface loads over the services it hands to QML.

#include "app/app_composition.h"
#include "audio/device/null_output.h"
#include "audio/processor_messages.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

using namespace ritmora;

namespace {

audio::AudioEngine::OutputFactory nullDevice() {
    return [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
        return std::make_unique<audio::NullOutput>(48000, 128);
    };
}

} // namespace

class AppCompositionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<app::AppComposition> composition;

    state::SettingsStore& settings() { return composition->learnerState().stores->settings; }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        composition = std::make_unique<app::AppComposition>(
            *qApp, std::filesystem::path(dir->filePath("ritmora.sqlite3").toStdU16String()),
            nullDevice());
    }
    void cleanup() {
        composition.reset();
        dir.reset();
    }

    // Nothing has started the engine, so what it would send the processor waits in order in
    // its backlog: the last message is the configuration of the latest settings.
    void aSettingsChangeReconfiguresTheKeyerAndThePaddles() {
        audio::AudioEngine& engine = composition->audioEngine();
        QVERIFY(!engine.isRunning());
        QCOMPARE(engine.backlog().back().type, audio::EngineMessageType::Config);
        QCOMPARE(engine.backlog().back().config.wpm, 15.0);

        QSignalSpy labels(&composition->paddleHub(), &audio::PaddleHub::keysChanged);
        state::updateSettings(settings(), [](state::Settings& s) {
            s.keyerWpm = 28;
            s.mode = state::IambicMode::A;
            s.toneHz = 700;
            s.swapPaddles = true;
            s.dotKey = "KeyJ";
        });
        const audio::EngineMessage& last = engine.backlog().back();
        QCOMPARE(last.type, audio::EngineMessageType::Config);
        QCOMPARE(last.config.wpm, 28.0);
        QVERIFY(last.config.mode == audio::IambicMode::A);
        QCOMPARE(last.config.toneHz, 700.0);
        QCOMPARE(composition->paddleHub().toneCaption(), QStringLiteral("28 wpm"));
        QVERIFY(labels.count() >= 1);
        QCOMPARE(composition->paddleHub().dahTitle(), QStringLiteral("Traço — tecla J"));
        // The new binding keys at once: J is the dot key, swapped onto the dah.
        QVERIFY(composition->paddleInput().keyDown(audio::KeyStroke{"KeyJ", {}, false, false}));
        QCOMPARE(composition->paddleInput().paddleState(), (audio::PaddleState{false, true}));
    }

    // A play on the null device sends "tone" messages; each reaches the paddles' tone lamp.
    void toneMessagesLightTheLamp() {
        std::vector<bool> lamp;
        QObject::connect(&composition->paddleHub(), &audio::PaddleHub::toneChanged,
                         [&] { lamp.push_back(composition->paddleHub().tone()); });
        bool done = false;
        composition->audioEngine().playText("EE", {}, 60, [&](const auto&) { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(lamp, (std::vector<bool>{true, false, true, false}));
    }

    // Main.qml gets every part it requires, and what it shows follows the stores.
    void theInterfaceLoadsOverTheServices() {
        QQuickWindow* window = composition->loadInterface();
        QVERIFY(window);
        auto* ditLamp = window->findChild<QQuickItem*>(QStringLiteral("ditLamp"));
        QVERIFY(ditLamp);
        QCOMPARE(ditLamp->property("title").toString(), QStringLiteral("Ponto — tecla A"));
        state::updateSettings(settings(), [](state::Settings& s) { s.swapPaddles = true; });
        QCOMPARE(ditLamp->property("title").toString(), QStringLiteral("Ponto — tecla C"));
        auto* capture = window->findChild<QQuickItem*>(QStringLiteral("dashKeyCapture"));
        QVERIFY(capture);
        QCOMPARE(capture->property("which").toInt(), int(audio::PaddleHub::DashKey));
        auto* decoded = window->findChild<QQuickItem*>(QStringLiteral("decodedText"));
        QVERIFY(decoded);
        QCOMPARE(decoded->property("text").toString(), QString());
    }
};

QTEST_MAIN(AppCompositionTest)
#include "app_composition_test.moc"

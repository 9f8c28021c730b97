// The engine facade over the real null device (the processor in real time on its own
// thread), as the program runs on a machine without sound.

#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/facade/text_player.h"
#include "morse/segments.h"
#include "morse/timing.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ritmora::audio;
using ritmora::morse::Element;

namespace {

struct FixedSpeeds final : ListeningSpeeds {
    double listen = 20, effective = 20;
    double listenWpm() const override { return listen; }
    double effectiveWpm() const override { return effective; }
};

AudioEngine::OutputFactory nullDevice(int* opened = nullptr) {
    return [opened](std::string&) -> std::unique_ptr<AudioOutput> {
        if (opened)
            ++*opened;
        return std::make_unique<NullOutput>(48000, 128);
    };
}

AudioEngine::OutputFactory failing(int* opened) {
    return [opened](std::string& error) -> std::unique_ptr<AudioOutput> {
        ++*opened;
        error = "the sound system refused";
        return nullptr;
    };
}

// A sound device that opens and then will not start, or that starts and later stops for good
// (resume() brings nothing back). It never calls the processor; it records what it is asked.
class FailingDevice final : public AudioOutput {
public:
    enum class Fails { AtStart, Later };
    struct Record {
        bool started = false;
        bool stopped = false;
        bool gone = false; // the device has stopped on its own
    };

    FailingDevice(Fails fails, Record& record)
        : fails_(fails)
        , record_(record) {}

    double sampleRate() const override { return 44100; }
    int channelCount() const override { return 2; }
    unsigned long framesPerBuffer() const override { return 256; }
    bool isSilent() const override { return false; }
    std::string description() const override { return "test: failing device"; }
    bool start(CwProcessor&, std::string& error) override {
        if (fails_ == Fails::AtStart) {
            error = "the device refused to start";
            return false;
        }
        record_.started = true;
        return true;
    }
    void stop() override { record_.stopped = true; }
    bool isSuspended() const override { return record_.started && record_.gone; }
    void resume() override {}

private:
    Fails fails_;
    Record& record_;
};

AudioEngine::OutputFactory failingDevice(FailingDevice::Fails fails,
                                         FailingDevice::Record& record) {
    return [fails, &record](std::string&) -> std::unique_ptr<AudioOutput> {
        return std::make_unique<FailingDevice>(fails, record);
    };
}

CwConfig fast() {
    CwConfig c;
    c.wpm = 60;
    return c;
}

} // namespace

class AudioEngineTest : public QObject {
    Q_OBJECT

private slots:
    // The first play completes as soon as the second reaches the processor; the second
    // plays in full; each play's marks go to its own callback only.
    void twoPlaysInARow() {
        FixedSpeeds speeds;
        AudioEngine engine(nullDevice(), speeds);
        std::vector<std::string> log;
        const auto record = [&log](std::string what) { log.push_back(std::move(what)); };
        const auto a = ritmora::morse::buildSegments("E E E E", 40); // marks 0 2 4 6
        const auto b = ritmora::morse::buildSegments("TT", 60);      // marks 0 1
        const auto started = std::chrono::steady_clock::now();
        const auto playB = [&] {
            engine.play(
                b, [&](int i) { record("b" + std::to_string(i)); },
                [&](const auto& error) { record(error ? "b failed" : "b done"); });
        };
        engine.play(
            a,
            [&](int i) {
                record("a" + std::to_string(i));
                if (i == 0) // as soon as the first E sounds, from inside the delivery
                    playB();
            },
            [&](const auto& error) { record(error ? "a failed" : "a done"); });
        QTRY_VERIFY_WITH_TIMEOUT(!log.empty() && log.back() == "b done", 5000);
        QCOMPARE(log, (std::vector<std::string>{"a0", "a done", "b0", "b1", "b done"}));
        // "TT" at 60 wpm lasts 0.2 + 0.06 + 0.2 + 0.06 s; "E E E E" at 40 would be 1.77 s.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        QVERIFY2(seconds < 1.5, std::to_string(seconds).c_str());
        QVERIFY(!engine.toneLamp());
    }

    void toneLampFollowsEveryToneMessage() {
        FixedSpeeds speeds;
        AudioEngine engine(nullDevice(), speeds);
        QSignalSpy lamp(&engine, &AudioEngine::toneLampChanged);
        std::vector<bool> states;
        QObject::connect(&engine, &AudioEngine::toneLampChanged,
                         [&] { states.push_back(engine.toneLamp()); });
        bool done = false;
        engine.play(ritmora::morse::buildSegments("I", 60), {}, [&](const auto&) { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(states, (std::vector<bool>{true, false, true, false}));
    }

    // Messages posted before the processor exists wait in the backlog and reach it in
    // order: dit down then up (a tapped dit), then the dah that starts the engine.
    void messagesBeforeStartArriveInOrder() {
        FixedSpeeds speeds;
        int opened = 0;
        AudioEngine engine(nullDevice(&opened), speeds);
        std::string elements;
        const auto unsubscribe = engine.onKeyer([&](const KeyerEvent& e) {
            if (e.type == KeyerEventType::Element)
                elements += char(e.element);
        });
        engine.configure(fast());
        engine.post(EngineMessage::paddle(Element::Dit, true));
        engine.post(EngineMessage::paddle(Element::Dit, false));
        QCOMPARE(engine.backlog().size(), 3u);
        QCOMPARE(opened, 0);
        engine.paddle(Element::Dah, true); // starts the engine
        QVERIFY(engine.isRunning());
        QVERIFY(engine.backlog().empty());
        QTRY_VERIFY(elements.size() >= 3);
        engine.paddle(Element::Dah, false);
        // The tapped dit, then the held dah repeating. In reverse order the release would
        // come first and be ignored, leaving the dit held: ".-.-" and on after the dah.
        QCOMPARE(elements.substr(0, 3), std::string(".--"));
        const std::size_t sent = elements.size();
        QTest::qWait(300);
        QVERIFY(elements.size() <= sent + 1); // at most the element already owed
        engine.start();
        QCOMPARE(opened, 1);
        unsubscribe();
    }

    void failedStartIsRememberedAndPaddlesStillQueue() {
        FixedSpeeds speeds;
        int opened = 0;
        AudioEngine engine(failing(&opened), speeds);
        std::optional<std::string> first, second;
        engine.playText("E", {}, std::nullopt, [&](const auto& error) { first = error; });
        engine.playText("T", {}, std::nullopt, [&](const auto& error) { second = error; });
        QTRY_VERIFY(first && second);
        QCOMPARE(*first, std::string("the sound system refused"));
        QCOMPARE(*second, *first);
        engine.paddle(Element::Dit, true);
        engine.paddle(Element::Dit, false);
        QCOMPARE(engine.backlog().size(), 2u);
        QCOMPARE(opened, 1);
        QVERIFY(!engine.isRunning());
    }

    // A device that opens but will not start gives way to the null device at its rate: the
    // play completes with its marks, the keyer answers the paddles, and the failure is told
    // once, with the device's reason.
    void aDeviceThatWillNotStartGivesWayToSilence() {
        FixedSpeeds speeds;
        FailingDevice::Record device;
        AudioEngine engine(failingDevice(FailingDevice::Fails::AtStart, device), speeds);
        QSignalSpy failed(&engine, &AudioEngine::deviceFailed);
        std::string elements;
        const auto unsubscribe = engine.onKeyer([&](const KeyerEvent& e) {
            if (e.type == KeyerEventType::Element)
                elements += char(e.element);
        });
        engine.configure(fast());
        std::vector<int> marks;
        std::optional<std::optional<std::string>> outcome;
        engine.playText(
            "EE", [&](int i) { marks.push_back(i); }, 60,
            [&](const auto& error) { outcome = error; });
        QVERIFY(engine.isRunning());
        QVERIFY(engine.isSilent());
        QCOMPARE(engine.output()->sampleRate(), 44100.0);
        QCOMPARE(engine.startError(), std::nullopt);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("the device refused to start"));
        QTRY_VERIFY(outcome);
        QCOMPARE(*outcome, std::nullopt);
        QCOMPARE(marks, (std::vector<int>{0, 1}));

        engine.paddle(Element::Dit, true);
        QTRY_VERIFY(elements.size() >= 2);
        engine.paddle(Element::Dit, false);
        QCOMPARE(elements.substr(0, 2), std::string(".."));
        QCOMPARE(failed.count(), 1);
        unsubscribe();
    }

    // A device that stopped on its own and does not resume is found out at the next paddle
    // press; that press and the ones after it key on the null device, and it is told once.
    void aDeviceThatStopsForGoodGivesWayToSilence() {
        FixedSpeeds speeds;
        FailingDevice::Record device;
        AudioEngine engine(failingDevice(FailingDevice::Fails::Later, device), speeds);
        QSignalSpy failed(&engine, &AudioEngine::deviceFailed);
        QSignalSpy running(&engine, &AudioEngine::runningChanged);
        std::string elements;
        const auto unsubscribe = engine.onKeyer([&](const KeyerEvent& e) {
            if (e.type == KeyerEventType::Element)
                elements += char(e.element);
        });
        engine.configure(fast());
        QVERIFY(engine.start());
        QVERIFY(device.started);
        QVERIFY(!engine.isSilent());
        QCOMPARE(failed.count(), 0);
        QVERIFY(elements.empty()); // the device never ran the processor

        device.gone = true;
        engine.paddle(Element::Dah, true);
        QVERIFY(device.stopped);
        QVERIFY(engine.isSilent());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("the sound device stopped and did not start again"));
        QCOMPARE(running.count(), 2); // running, then running silently
        QTRY_VERIFY(elements.size() >= 2);
        engine.paddle(Element::Dah, false);
        QCOMPARE(elements.substr(0, 2), std::string("--"));
        engine.paddle(Element::Dit, true);
        engine.paddle(Element::Dit, false);
        QCOMPARE(failed.count(), 1);
        unsubscribe();
    }

    // Without a speed, the listening speeds (Farnsworth spacing); with one, that speed for
    // both. "EE": the second E starts one unit plus one character gap after the first.
    void playTextSpeeds() {
        FixedSpeeds speeds;
        speeds.listen = 20;
        speeds.effective = 10;
        AudioEngine engine(nullDevice(), speeds);
        const auto secondStart = [&](std::optional<double> wpm) {
            std::vector<std::uint64_t> starts;
            const auto unsubscribe = engine.subscribe([&](const ProcessorMessage& m) {
                if (m.type == ProcessorMessageType::Tone && m.on)
                    starts.push_back(m.sample);
            });
            bool done = false;
            engine.playText("EE", {}, wpm, [&](const auto&) { done = true; });
            [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 5000); }();
            unsubscribe();
            return starts.size() == 2 ? starts[1] - starts[0] : 0;
        };
        const auto settings = ritmora::morse::timingFor(20, 10);
        QCOMPARE(secondStart(std::nullopt), std::uint64_t(std::llround(settings.unit * 48000) +
                                                          std::llround(settings.charGap * 48000)));
        QCOMPARE(secondStart(10.0), std::uint64_t(5760 + 3 * 5760)); // 10 wpm: 0.12 s a unit
    }

    // A screen closing in the middle of a text stops the sound; the play then completes.
    void textPlayerStopsWhenItsScreenCloses() {
        FixedSpeeds speeds;
        AudioEngine engine(nullDevice(), speeds);
        auto player = std::make_unique<TextPlayer>();
        player->setEngine(&engine);
        QSignalSpy playing(player.get(), &TextPlayer::playingChanged);
        std::vector<int> doneIds;
        const auto unsubscribe = engine.subscribe([&](const ProcessorMessage& m) {
            if (m.type == ProcessorMessageType::Done)
                doneIds.push_back(m.id);
        });
        player->play(QStringLiteral("PARIS PARIS PARIS"), 20); // about 8 s
        QVERIFY(player->playing());
        QCOMPARE(player->mark(), -1);
        QTRY_COMPARE(player->mark(), 1); // A is sounding
        const auto closed = std::chrono::steady_clock::now();
        player.reset();
        QTRY_COMPARE_WITH_TIMEOUT(doneIds.size(), 1u, 1000);
        QTRY_VERIFY(!engine.toneLamp());
        QVERIFY(std::chrono::steady_clock::now() - closed < std::chrono::milliseconds(500));
        unsubscribe();
    }

    // State follows the latest play only; a play's completion or failure resets it.
    void textPlayerStateFollowsItsLatestPlay() {
        FixedSpeeds speeds;
        AudioEngine engine(nullDevice(), speeds);
        TextPlayer player;
        player.setEngine(&engine);
        std::vector<int> marks;
        bool replaced = false;
        connect(&player, &TextPlayer::markChanged, [&] {
            marks.push_back(player.mark());
            if (player.mark() == 0 && !replaced) {
                replaced = true;
                // Replaces the first play: that play's "done" must not end this one.
                player.play(QStringLiteral("T T"), 60);
            }
        });
        player.play(QStringLiteral("EEEE"), 60);
        QTRY_VERIFY(replaced);
        QVERIFY(player.playing());
        QTRY_VERIFY_WITH_TIMEOUT(!player.playing(), 5000);
        QCOMPARE(player.mark(), -1);
        QVERIFY(marks.size() >= 4);
        QCOMPARE(std::vector<int>(marks.end() - 4, marks.end()), (std::vector<int>{-1, 0, 2, -1}));

        int opened = 0;
        AudioEngine broken(failing(&opened), speeds);
        TextPlayer failed;
        failed.setEngine(&broken);
        failed.play(QStringLiteral("E"));
        QVERIFY(failed.playing());
        QTRY_VERIFY(!failed.playing());
        QCOMPARE(failed.mark(), -1);
    }
};

QTEST_GUILESS_MAIN(AudioEngineTest)
#include "audio_engine_test.moc"

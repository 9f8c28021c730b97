// The engine facade. Most cases run it on a pumped output: the test renders each block and
// then drains, so every result follows from the processor's sample stamps. The last case runs
// the real null device (the processor on its own thread), as the program does on a machine
// without sound.

#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/facade/text_player.h"
#include "morse/segments.h"
#include "morse/timing.h"
#include "pumped_output.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>
#include <numeric>

using namespace ritmora::audio;
using ritmora::morse::Element;
using ritmora::morse::Segment;

namespace {

struct FixedSpeeds final : ListeningSpeeds {
    double listen = 20, effective = 20;
    double listenWpm() const override { return listen; }
    double effectiveWpm() const override { return effective; }
};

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
    unsigned long framesPerBlock() const override { return 256; }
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

// Renders block by block, delivering the messages after each, until `done` holds; false when
// it still does not after `limit` blocks (30 s of audio).
template <class Done>
bool pumpUntil(AudioEngine& engine, PumpedOutput& out, Done done, int limit = 30 * 48000 / 128) {
    for (int i = 0; i < limit && !done(); ++i) {
        out.pump();
        engine.drain();
    }
    return done();
}

// An element as itself, the end of a character as "|", the end of a word as "_".
char symbol(const KeyerEvent& e) {
    switch (e.type) {
    case KeyerEventType::Element:
        return char(e.element);
    case KeyerEventType::Char:
        return '|';
    case KeyerEventType::Word:
        return '_';
    }
    return '?';
}

std::uint64_t samplesOf(const std::vector<Segment>& segments) {
    return std::accumulate(segments.begin(), segments.end(), std::uint64_t{0},
                           [](std::uint64_t n, const Segment& s) {
                               return n + std::uint64_t(std::llround(s.seconds * 48000));
                           });
}

} // namespace

class AudioEngineTest : public QObject {
    Q_OBJECT

private slots:
    // The first play completes as soon as the second reaches the processor; the second
    // plays in full; each play's marks go to its own callback only.
    void twoPlaysInARow() {
        FixedSpeeds speeds;
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
        std::vector<std::string> log;
        std::vector<std::uint64_t> doneAt, markAt;
        const auto stamps = engine.subscribe([&](const ProcessorMessage& m) {
            if (m.type == ProcessorMessageType::Done)
                doneAt.push_back(m.sample);
            if (m.type == ProcessorMessageType::Mark)
                markAt.push_back(m.sample);
        });
        const auto record = [&log](std::string what) { log.push_back(std::move(what)); };
        const auto a = ritmora::morse::buildSegments("E E E E", 40); // marks 0 2 4 6
        const auto b = ritmora::morse::buildSegments("TT", 60);      // marks 0 1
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
        QVERIFY(pumpUntil(engine, *out, [&] { return !log.empty() && log.back() == "b done"; }));
        QCOMPARE(log, (std::vector<std::string>{"a0", "a done", "b0", "b1", "b done"}));
        // "a" sounded its first mark in block 0 and ended at the start of block 1, where "b"
        // began; "b" then played every one of its samples.
        QCOMPARE(doneAt.size(), 2u);
        QCOMPARE(markAt.size(), 3u);
        QCOMPARE(markAt[0], 0u);
        QCOMPARE(doneAt[0], 128u);
        QCOMPARE(markAt[1], 128u);
        QCOMPARE(doneAt[1] - markAt[1], samplesOf(b));
        QVERIFY(!engine.toneLamp());
        QCOMPARE(engine.playsInFlight(), 0u);
        stamps();
    }

    void toneLampFollowsEveryToneMessage() {
        FixedSpeeds speeds;
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
        std::vector<bool> states;
        QObject::connect(&engine, &AudioEngine::toneLampChanged,
                         [&] { states.push_back(engine.toneLamp()); });
        bool done = false;
        engine.play(ritmora::morse::buildSegments("I", 60), {}, [&](const auto&) { done = true; });
        QVERIFY(pumpUntil(engine, *out, [&] { return done; }));
        QCOMPARE(states, (std::vector<bool>{true, false, true, false}));
    }

    // Messages posted before the processor exists wait in the backlog and reach it in
    // order: dit down then up (a tapped dit), then the dah that starts the engine.
    void messagesBeforeStartArriveInOrder() {
        FixedSpeeds speeds;
        int opened = 0;
        PumpedOutput* out = nullptr;
        AudioEngine engine(
            [&](std::string& error) {
                ++opened;
                return pumpedOutput(out)(error);
            },
            speeds);
        std::string events;
        const auto unsubscribe = engine.onKeyer([&](const KeyerEvent& e) { events += symbol(e); });
        engine.configure(fast());
        engine.post(EngineMessage::paddle(Element::Dit, true));
        engine.post(EngineMessage::paddle(Element::Dit, false));
        QCOMPARE(engine.backlog().size(), 3u);
        QCOMPARE(opened, 0);
        engine.paddle(Element::Dah, true); // starts the engine
        QVERIFY(engine.isRunning());
        QVERIFY(engine.backlog().empty());
        QVERIFY(pumpUntil(engine, *out, [&] { return events.size() >= 3; }));
        engine.paddle(Element::Dah, false); // while the second dah sounds
        QVERIFY(pumpUntil(engine, *out, [&] { return !engine.isDraining(); }));
        // The tapped dit, then the held dah twice, then the ends of the character and the
        // word. In reverse order the release would come first and be ignored, leaving the
        // dit held: ".-.-" and on after the dah.
        QCOMPARE(events, std::string(".--|_"));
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
        QVERIFY(!first && !second); // reported later, like every completion
        QCoreApplication::processEvents();
        QVERIFY(first && second);
        QCOMPARE(*first, std::string("the sound system refused"));
        QCOMPARE(*second, *first);
        engine.paddle(Element::Dit, true);
        engine.paddle(Element::Dit, false);
        QCOMPARE(engine.backlog().size(), 2u);
        QCOMPARE(opened, 1);
        QVERIFY(!engine.isRunning());
        QVERIFY(!engine.isDraining());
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
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
        const auto secondStart = [&](std::optional<double> wpm) {
            std::vector<std::uint64_t> starts;
            const auto unsubscribe = engine.subscribe([&](const ProcessorMessage& m) {
                if (m.type == ProcessorMessageType::Tone && m.on)
                    starts.push_back(m.sample);
            });
            bool done = false;
            engine.playText("EE", {}, wpm, [&](const auto&) { done = true; });
            [&] { QVERIFY(pumpUntil(engine, *out, [&] { return done; })); }();
            unsubscribe();
            return starts.size() == 2 ? starts[1] - starts[0] : 0;
        };
        const auto settings = ritmora::morse::timingFor(20, 10);
        QCOMPARE(secondStart(std::nullopt), std::uint64_t(std::llround(settings.unit * 48000) +
                                                          std::llround(settings.charGap * 48000)));
        QCOMPARE(secondStart(10.0), std::uint64_t(5760 + 3 * 5760)); // 10 wpm: 0.12 s a unit
    }

    // A screen closing in the middle of a text stops the sound at the next block; the play
    // then completes.
    void textPlayerStopsWhenItsScreenCloses() {
        FixedSpeeds speeds;
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
        auto player = std::make_unique<TextPlayer>();
        player->setEngine(&engine);
        std::vector<std::pair<int, std::uint64_t>> done;
        const auto unsubscribe = engine.subscribe([&](const ProcessorMessage& m) {
            if (m.type == ProcessorMessageType::Done)
                done.emplace_back(m.id, m.sample);
        });
        player->play(QStringLiteral("PARIS PARIS PARIS"), 20); // about 8 s
        QVERIFY(player->playing());
        QCOMPARE(player->mark(), -1);
        QVERIFY(pumpUntil(engine, *out, [&] { return player->mark() == 1; })); // A sounds
        QVERIFY(engine.toneLamp());
        const std::uint64_t closedAt = out->processor().samplesRendered();
        player.reset();
        out->pump();
        engine.drain();
        QCOMPARE(done, (std::vector<std::pair<int, std::uint64_t>>{{1, closedAt}}));
        QVERIFY(!engine.toneLamp());
        QCOMPARE(engine.playsInFlight(), 0u);
        unsubscribe();
    }

    // The band conditions reach only the plays that ask for them: a player routed through
    // the band is heard in noise, one that is not sounds as if there were no conditions, its
    // gaps exact silence.
    void textPlayerGoesThroughTheBandOnlyWhenAsked() {
        FixedSpeeds speeds;
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
        BandConditions band;
        band.on = true;
        band.noise = true;
        band.snrDb = 0;
        engine.setBandConditions(band, {});
        TextPlayer player;
        player.setEngine(&engine);
        const auto silentShare = [&](bool throughBand) {
            player.setThroughBand(throughBand);
            player.play(QStringLiteral("E E"), 40);
            std::size_t silent = 0, total = 0;
            while (player.playing() && total < 48000 * 5) {
                out->pump();
                engine.drain();
                for (float sample : out->lastBlock())
                    silent += sample == 0 ? 1 : 0;
                total += out->lastBlock().size();
            }
            return double(silent) / double(total);
        };
        QVERIFY(silentShare(false) > 0.5);
        QVERIFY(silentShare(true) < 0.01);
        QVERIFY(silentShare(false) > 0.5);
    }

    // State follows the latest play only; a play's completion or failure resets it.
    void textPlayerStateFollowsItsLatestPlay() {
        FixedSpeeds speeds;
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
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
        QVERIFY(pumpUntil(engine, *out, [&] { return replaced; }));
        QVERIFY(player.playing());
        QVERIFY(pumpUntil(engine, *out, [&] { return !player.playing(); }));
        QCOMPARE(player.mark(), -1);
        // The first play's mark 0, then the second play's own marks and its end.
        QCOMPARE(marks, (std::vector<int>{0, -1, 0, 2, -1}));

        int opened = 0;
        AudioEngine broken(failing(&opened), speeds);
        TextPlayer failed;
        failed.setEngine(&broken);
        failed.play(QStringLiteral("E"));
        QVERIFY(failed.playing());
        QCoreApplication::processEvents();
        QVERIFY(!failed.playing());
        QCOMPARE(failed.mark(), -1);
    }

    // The queue to this side fills up while two plays end: their "done" still arrives, in
    // order, their lists are freed and the player is idle; every other message either
    // arrives or is counted as dropped.
    void completionSurvivesAFullQueue() {
        FixedSpeeds speeds;
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
        QSignalSpy droppedChanged(&engine, &AudioEngine::droppedMessagesChanged);
        TextPlayer player;
        player.setEngine(&engine);
        std::uint64_t delivered = 0;
        std::vector<int> done;
        const auto unsubscribe = engine.subscribe([&](const ProcessorMessage& m) {
            ++delivered;
            if (m.type == ProcessorMessageType::Done)
                done.push_back(m.id);
        });

        // 40 000 marks on one sample: far more than the queue holds.
        const std::vector<Segment> flood(40000, Segment{0, false, 0});
        bool floodDone = false;
        const int floodId = engine.play(flood, {}, [&](const auto&) { floodDone = true; });
        out->pump();
        player.play(QStringLiteral("E"), 60); // a mark, two tones and "done", all refused
        out->pump(100);
        QVERIFY(player.playing()); // nothing drained yet
        QCOMPARE(engine.playsInFlight(), 2u);

        engine.drain();
        QVERIFY(floodDone);
        QCOMPARE(done, (std::vector<int>{floodId, floodId + 1}));
        QVERIFY(!player.playing());
        QCOMPARE(player.mark(), -1);
        QCOMPARE(engine.playsInFlight(), 0u);
        QVERIFY(engine.droppedMessages() > 0);
        QCOMPARE(droppedChanged.count(), 1);
        QCOMPARE(delivered + std::uint64_t(engine.droppedMessages()), 40000u + 1 + 4);
        QVERIFY(!engine.isDraining());
        unsubscribe();
    }

    // The drain timer runs from a message to the processor until a drain finds the
    // processor idle: through a held paddle, the keyer's last element and the ends of the
    // character and the word, and through a play to its "done".
    void drainingLastsWhileTheEngineHasSomethingToSay() {
        FixedSpeeds speeds;
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
        engine.configure(fast());
        QVERIFY(!engine.isDraining()); // not started: nothing to drain
        QVERIFY(engine.start());
        QVERIFY(engine.isDraining());
        QCOMPARE(out->wakes(), 2); // the configuration, remembered and in the backlog
        out->pump();
        engine.drain();
        QVERIFY(!engine.isDraining());

        std::string events;
        const auto unsubscribe = engine.onKeyer([&](const KeyerEvent& e) { events += symbol(e); });
        engine.paddle(Element::Dit, true);
        QVERIFY(engine.isDraining());
        QCOMPARE(out->wakes(), 3);
        QVERIFY(pumpUntil(engine, *out, [&] { return events.size() >= 3; }));
        engine.paddle(Element::Dit, false);
        // Draining stops only after the drain that delivers the word end.
        while (engine.isDraining()) {
            QVERIFY(events.find('_') == std::string::npos);
            out->pump();
            engine.drain();
        }
        QCOMPARE(events.back(), '_');
        QVERIFY(!engine.toneLamp());

        bool done = false;
        engine.playText("E", {}, 60, [&](const auto&) { done = true; });
        QVERIFY(engine.isDraining());
        while (engine.isDraining()) {
            QVERIFY(!done);
            out->pump();
            engine.drain();
        }
        QVERIFY(done);

        engine.stop(); // nothing plays, but the processor has to apply it
        QVERIFY(engine.isDraining());
        out->pump();
        engine.drain();
        QVERIFY(!engine.isDraining());
        unsubscribe();
    }

    // On the real null device: once the keyer has finished, the device's thread rests (it
    // renders nothing) and the drain timer stops; the next paddle wakes both.
    void nullDeviceRestsUntilTheNextMessage() {
        FixedSpeeds speeds;
        NullOutput* device = nullptr;
        AudioEngine engine(
            [&device](std::string&) -> std::unique_ptr<AudioOutput> {
                auto output = std::make_unique<NullOutput>(48000, 128);
                device = output.get();
                return output;
            },
            speeds);
        engine.configure(fast());
        std::string events;
        const auto unsubscribe = engine.onKeyer([&](const KeyerEvent& e) { events += symbol(e); });
        for (const Element element : {Element::Dit, Element::Dah}) {
            events.clear();
            engine.paddle(element, true);
            QTRY_VERIFY_WITH_TIMEOUT(!events.empty(), 10000);
            engine.paddle(element, false);
            QTRY_VERIFY_WITH_TIMEOUT(!engine.isDraining() && device->isResting(), 10000);
            // One element or more, as the release came in time, then the two ends.
            QVERIFY(events.size() >= 3);
            QCOMPARE(events.substr(events.size() - 2), std::string("|_"));
            QCOMPARE(events.find_first_not_of(char(element)), events.size() - 2);
            const std::uint64_t blocks = device->blocksRendered();
            QTest::qWait(100); // some 37 blocks' time
            QCOMPARE(device->blocksRendered(), blocks);
            QVERIFY(device->isResting());
            QVERIFY(!engine.isDraining());
        }
        unsubscribe();
    }
};

QTEST_GUILESS_MAIN(AudioEngineTest)
#include "audio_engine_test.moc"

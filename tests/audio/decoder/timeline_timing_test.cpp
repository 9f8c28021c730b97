// The keying timeline fed by the real engine on a pumped output: every tape time is the time
// of the message's sample stamp, whenever the message happens to be drained.

#include "../pumped_output.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/facade/audio_engine.h"

#include <QTest>

using namespace ritmora::audio;
using ritmora::morse::Element;

class TimelineTimingTest : public QObject {
    Q_OBJECT

private slots:
    // Keyed dits and a played text, all drained at one moment long after they sounded: the
    // tape still has each tone and label where its samples were, and knows which were keyed.
    void tapeTimesAreTheStampsTimes() {
        DefaultListeningSpeeds speeds;
        PumpedOutput* out = nullptr;
        AudioEngine engine(pumpedOutput(out), speeds);
        double clock = 5000; // ms
        engine.setClock([&clock] { return clock; });
        KeyingTimelineModel timeline;
        const auto unfollow = followEngine(engine, timeline);
        std::vector<ProcessorMessage> tones, chars;
        const auto record = engine.subscribe([&](const ProcessorMessage& m) {
            if (m.type == ProcessorMessageType::Tone)
                tones.push_back(m);
            if (m.type == ProcessorMessageType::Keyer && m.event.type == KeyerEventType::Char)
                chars.push_back(m);
        });
        CwConfig config;
        config.wpm = 60; // 960-sample units
        engine.configure(config);

        engine.paddle(Element::Dit, true); // starts the engine: sample 0 is at 5000 ms
        clock = 9000;                      // later drains must not move anything
        out->pump(25);                     // 3200 samples: two dits begin
        engine.paddle(Element::Dit, false);
        out->pump(100);
        bool done = false;
        engine.playText("T", {}, 60, [&](const auto&) { done = true; });
        out->pump(100);
        clock = 12000;
        engine.drain();
        QVERIFY(done);

        const auto at = [](const ProcessorMessage& m) { return 5000 + double(m.sample) / 48; };
        QCOMPARE(tones.size(), 6u); // dit, dit, T
        std::deque<ToneInterval> expected;
        // The two dits were keyed, the T was played.
        for (std::size_t i = 0; i < tones.size(); i += 2)
            expected.push_back({at(tones[i]), at(tones[i + 1]), i < 4});
        QCOMPARE(timeline.timeline().tones(), expected);
        // The keyed dits last exactly one unit; the drain came much later.
        QCOMPARE(tones[1].sample - tones[0].sample, 960u);

        QCOMPARE(chars.size(), 1u);
        QCOMPARE(timeline.timeline().labels(),
                 (std::deque<TimelineLabel>{{at(chars[0]), std::string("I")}}));
        record();
        unfollow();
    }
};

QTEST_GUILESS_MAIN(TimelineTimingTest)
#include "timeline_timing_test.moc"

// Stations heard at once, through the real engine on a pumped output: each sounds at its own
// pitch and strength on its own clock, the play completes once when the last one has finished,
// and stop ends them all. The rendered samples are read at each pitch (Goertzel).

#include "../support/pumped_engine.h"
#include "audio/band_conditions.h"
#include "audio/station_play.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using namespace ritmora::audio;
using ritmora::morse::Segment;

namespace {

constexpr double rate = 48000;

// Keeps every block the processor renders (the test's thread stands in for the audio thread).
struct Recorder final : BlockObserver {
    std::vector<float> samples;
    void blockRendered(const float* channel0, unsigned long frames) override {
        samples.insert(samples.end(), channel0, channel0 + frames);
    }
};

// The amplitude of the component at `hz` between `from` and `to` seconds (Goertzel).
double amplitudeAt(const std::vector<float>& x, double from, double to, double hz) {
    const auto first = std::size_t(from * rate), last = std::size_t(to * rate);
    const double w = 2 * std::numbers::pi * hz / rate;
    const double k = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double s = double(x[i]) + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    return 2 * std::sqrt(power) / double(last - first);
}

std::uint64_t samplesOf(double seconds) {
    return std::uint64_t(std::llround(seconds * rate));
}

Segment tone(double seconds) {
    return {seconds, true, std::nullopt};
}
Segment gap(double seconds) {
    return {seconds, false, std::nullopt};
}

PumpedOutput& pumped(ritmora::testing::PumpedEngine& audio) {
    return *static_cast<PumpedOutput*>(audio.engine().output());
}

} // namespace

class StationPlayTest : public QObject {
    Q_OBJECT

private slots:
    void twoStationsSoundEachAtItsPitchOnItsOwnClock_data() {
        QTest::addColumn<bool>("band");
        QTest::newRow("conditions off") << false;
        QTest::newRow("noise, fading, chirp, second station") << true;
    }

    // Station A at 600 Hz sends one long tone from the start; station B at 1100 Hz, at half
    // the strength, starts 0.15 s in with a short tone and a longer one.
    void twoStationsSoundEachAtItsPitchOnItsOwnClock() {
        QFETCH(bool, band);
        ritmora::testing::PumpedEngine audio;
        Recorder recorder;
        audio.engine().output()->setBlockObserver(&recorder);
        CwConfig config;
        config.toneHz = 600;
        config.volume = 0.5;
        audio.engine().configure(config);
        if (band) {
            BandConditions conditions;
            conditions.on = true;
            conditions.noise = true;
            conditions.snrDb = 20;
            conditions.qsbDepth = 0.3;
            conditions.qsbPeriodSeconds = 4;
            conditions.chirpHz = slightChirpHz;
            conditions.qrmOffsetHz = 1000; // well away from both stations
            conditions.qrmLevelDb = -10;
            audio.engine().setBandConditions(conditions, {tone(0.05), gap(0.05)});
        }
        std::vector<StationPlay> stations = {
            {{tone(0.3), gap(0.05)}, 600, 1, 0},
            {{tone(0.1), gap(0.1), tone(0.2), gap(0.05)}, 1100, 0.5, samplesOf(0.15)},
        };
        int completions = 0;
        std::size_t renderedAtCompletion = 0;
        audio.engine().playStations(std::move(stations), [&](const auto& error) {
            QVERIFY(!error);
            ++completions;
            renderedAtCompletion = recorder.samples.size();
        });
        audio.playOut();
        QCOMPARE(completions, 1);
        // Done with the last station, B, 0.6 s in: within the block that holds its end.
        QVERIFY(renderedAtCompletion >= samplesOf(0.6));
        QVERIFY(renderedAtCompletion <= samplesOf(0.6) + 128);

        const auto& x = recorder.samples;
        // Clean, the levels are the stations' own; through the band they move with the fading
        // (down to 0.7) and sit on the noise.
        const double low = band ? 0.65 : 0.98, high = band ? 1.05 : 1.02;
        const double absent = band ? 0.03 : 0.005;
        struct Window {
            double from, to, hz, expected;
        };
        const std::vector<Window> windows = {
            {0.01, 0.29, 600, 0.3},   {0.36, 0.59, 600, 0},  {0.01, 0.14, 1100, 0},
            {0.16, 0.24, 1100, 0.15}, {0.26, 0.34, 1100, 0}, {0.36, 0.54, 1100, 0.15},
            {0.56, 0.59, 1100, 0},
        };
        for (const Window& w : windows) {
            const double a = amplitudeAt(x, w.from, w.to, w.hz);
            const QByteArray where = QByteArray::number(w.hz) + " Hz from " +
                                     QByteArray::number(w.from) + " s: " + QByteArray::number(a);
            if (w.expected == 0) {
                QVERIFY2(a < absent, where.constData());
            } else {
                QVERIFY2(a > low * w.expected, where.constData());
                QVERIFY2(a < high * w.expected, where.constData());
            }
        }
    }

    // Stop ends every station at once, mid-tone, with one completion, and the tones fade out
    // within their 5 ms edge.
    void stopEndsEveryStationAndCompletesOnce() {
        ritmora::testing::PumpedEngine audio;
        Recorder recorder;
        audio.engine().output()->setBlockObserver(&recorder);
        std::vector<StationPlay> stations;
        for (int i = 0; i < 3; ++i)
            stations.push_back({{tone(5), gap(0.05)}, 500.0 + 200 * i, 0.3, samplesOf(0.01 * i)});
        int completions = 0;
        audio.engine().playStations(std::move(stations), [&](const auto&) { ++completions; });
        PumpedOutput& out = pumped(audio);
        for (int i = 0; i < 75; ++i) { // 0.2 s
            out.pump();
            audio.engine().drain();
        }
        QCOMPARE(completions, 0);
        QVERIFY(amplitudeAt(recorder.samples, 0.1, 0.2, 700) > 0.05);
        audio.engine().stop();
        audio.playOut();
        QCOMPARE(completions, 1);
        QCOMPARE(audio.engine().playsInFlight(), std::size_t(0));
        const std::size_t stoppedAt = recorder.samples.size();
        out.pump(40);
        audio.engine().drain();
        QCOMPARE(completions, 1);
        for (std::size_t i = stoppedAt + samplesOf(0.005); i < recorder.samples.size(); ++i)
            QCOMPARE(recorder.samples[i], 0.0f);
        QVERIFY(out.processor().idle());
    }

    // A play of stations replaced by a text completes once, and the text plays on its own.
    void aNewPlayReplacesTheStations() {
        ritmora::testing::PumpedEngine audio;
        std::vector<StationPlay> stations = {{{tone(3), gap(0.05)}, 900, 1, 0}};
        int stationsDone = 0, textDone = 0;
        audio.engine().playStations(std::move(stations), [&](const auto&) { ++stationsDone; });
        pumped(audio).pump(10);
        audio.engine().drain();
        Recorder recorder;
        audio.engine().output()->setBlockObserver(&recorder);
        audio.engine().play({tone(0.2), gap(0.05)}, {}, [&](const auto&) { ++textDone; });
        audio.playOut();
        QCOMPARE(stationsDone, 1);
        QCOMPARE(textDone, 1);
        QVERIFY(amplitudeAt(recorder.samples, 0.05, 0.15, 900) < 0.005);
        QVERIFY(amplitudeAt(recorder.samples, 0.05, 0.15, 600) > 0.1);
    }
};

QTEST_GUILESS_MAIN(StationPlayTest)
#include "station_play_test.moc"

// Band conditions, measured on the rendered samples: the noise's ratio in the 500 Hz band,
// the fading's depth and period, the second station's pitch, level and text, the chirp's
// glide, determinism by seed, and nothing changed when the conditions are off.

#include "audio/offline_renderer.h"
#include "morse/morse_table.h"
#include "morse/segments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

using namespace ritmora::audio;
using ritmora::morse::Segment;

namespace {

constexpr double rate = 48000;
constexpr double twoPi = 2 * std::numbers::pi;

CwConfig tone(double hz = 600) {
    CwConfig c;
    c.toneHz = hz;
    c.volume = 0.5;
    return c;
}

BandConditions bandOn() {
    BandConditions b;
    b.on = true;
    return b;
}

std::vector<Segment> mark(double seconds) {
    return {{seconds, true, std::nullopt}, {0.05, false, std::nullopt}};
}

double meanSquare(const std::vector<float>& x, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(x[i]) * x[i];
    return sum / double(to - from);
}

// In-place radix-2 FFT; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -twoPi / double(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// The power of `x[from, from + n)` that falls between `low` and `high` hertz (Parseval,
// one-sided).
double bandPower(const std::vector<float>& x, std::size_t from, std::size_t n, double low,
                 double high) {
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i)
        a[i] = x[from + i];
    fft(a);
    double sum = 0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double f = double(k) * rate / double(n);
        if (f >= low && f < high)
            sum += std::norm(a[k]);
    }
    return 2 * sum / (double(n) * double(n));
}

// The amplitude of the component at `hz` over `x[from, to)`.
double amplitudeAt(const std::vector<float>& x, std::size_t from, std::size_t to, double hz) {
    std::complex<double> sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(x[i]) * std::polar(1.0, -twoPi * hz * double(i) / rate);
    return 2 * std::abs(sum) / double(to - from);
}

// A small receiver for one pitch: mixes the signal down, averages over `windowSeconds`,
// thresholds the magnitude around half its peak (a tenth of it either way, so that neither
// noise nor a neighbour's edge makes it chatter), and reads the marks and gaps back as text
// with the code table.
std::string decodeAt(const std::vector<float>& x, double hz, double wpm,
                     double windowSeconds = 0.004) {
    const std::size_t window = std::size_t(windowSeconds * rate);
    std::vector<double> level(x.size());
    std::complex<double> running = 0;
    std::vector<std::complex<double>> mixed(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        mixed[i] = double(x[i]) * std::polar(1.0, -twoPi * hz * double(i) / rate);
        running += mixed[i];
        if (i >= window)
            running -= mixed[i - window];
        level[i] = std::abs(running);
    }
    const double peak = *std::max_element(level.begin(), level.end());
    const double unit = 1.2 / wpm * rate;
    std::string text, pattern;
    bool on = false;
    std::size_t since = 0;
    for (std::size_t i = 0; i < level.size(); ++i) {
        const bool now = on ? level[i] > 0.4 * peak : level[i] > 0.6 * peak;
        if (now == on)
            continue;
        const double units = double(i - since) / unit;
        if (on) {
            pattern += units < 2 ? '.' : '-';
        } else if (!pattern.empty() && units > 2) {
            text += ritmora::morse::charForPattern(pattern).value_or("?");
            pattern.clear();
            if (units > 5)
                text += ' ';
        }
        on = now;
        since = i;
    }
    if (!pattern.empty())
        text += ritmora::morse::charForPattern(pattern).value_or("?");
    return text;
}

} // namespace

TEST(BandConditions, NoiseHasTheConfiguredRatioInThe500HzBand) {
    struct Case {
        double snrDb;
        double bandHz;
    };
    const std::vector<Case> cases = {{20, 0}, {3, 0}, {-6, 0}, {10, 500}, {-6, 2400}};
    const auto segments = mark(6);
    BandConditions clean = bandOn();
    const std::vector<float> toneOnly = renderSegments(segments, tone(), rate, {clean, {}});
    const double tonePower = meanSquare(toneOnly, 48000, 5 * 48000);
    EXPECT_NEAR(tonePower, 0.3 * 0.3 / 2, 1e-4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.snrDb << " dB, band " << c.bandHz);
        BandConditions noisy = clean;
        noisy.noise = true;
        noisy.snrDb = c.snrDb;
        noisy.noiseBandHz = c.bandHz;
        noisy.seed = 7;
        const std::vector<float> both = renderSegments(segments, tone(), rate, {noisy, {}});
        ASSERT_EQ(both.size(), toneOnly.size());
        std::vector<float> noise(both.size());
        for (std::size_t i = 0; i < both.size(); ++i)
            noise[i] = both[i] - toneOnly[i];
        const double inBand = bandPower(noise, 24000, std::size_t(1) << 18, 350, 850);
        EXPECT_NEAR(10 * std::log10(tonePower / inBand), c.snrDb, 0.5);
        if (c.bandHz > 0) {
            // Limited to the receiver's band: little noise far from the tone.
            const double far = bandPower(noise, 24000, std::size_t(1) << 18, 11000, 11500);
            EXPECT_LT(far, inBand / 100);
        }
    }
}

TEST(BandConditions, FadingHasTheConfiguredDepthAndPeriod) {
    struct Case {
        double depth;
        double period;
    };
    for (const Case& c : std::vector<Case>{{0.6, 2}, {0.25, 1.5}, {1.0, 3}}) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << ", period " << c.period);
        BandConditions b = bandOn();
        b.qsbDepth = c.depth;
        b.qsbPeriodSeconds = c.period;
        const std::vector<float> x = renderSegments(mark(7), tone(), rate, {b, {}});
        // The envelope: the peak of every 10 ms (six cycles of the tone).
        const std::size_t step = 480;
        std::vector<double> envelope;
        for (std::size_t i = 480; i + step <= 7 * 48000; i += step) {
            float peak = 0;
            for (std::size_t j = i; j < i + step; ++j)
                peak = std::max(peak, std::abs(x[j]));
            envelope.push_back(peak);
        }
        const double top = *std::max_element(envelope.begin(), envelope.end());
        const double bottom = *std::min_element(envelope.begin(), envelope.end());
        EXPECT_NEAR(top, 0.3, 0.003);
        EXPECT_NEAR(1 - bottom / top, c.depth, 0.02);
        // The deepest point of each fade: half a period in, then one period apart.
        const auto secondsAt = [&](std::size_t k) { return double(480 + k * step) / rate; };
        std::vector<double> dips;
        for (double from = 0; from + c.period <= 7; from += c.period) {
            std::size_t deepest = 0;
            for (std::size_t k = 0; k < envelope.size(); ++k)
                if (secondsAt(k) >= from && secondsAt(k) < from + c.period &&
                    (deepest == 0 || envelope[k] < envelope[deepest]))
                    deepest = k;
            dips.push_back(secondsAt(deepest));
        }
        ASSERT_GE(dips.size(), 2u);
        EXPECT_NEAR(dips[0], c.period / 2, 0.02);
        EXPECT_NEAR(dips[1] - dips[0], c.period, 0.02);
    }
}

TEST(BandConditions, SecondStationSoundsAtItsPitchAndLevel) {
    BandConditions b = bandOn();
    b.qrmOffsetHz = 350;
    b.qrmLevelDb = -8;
    const std::vector<float> x = renderSegments(mark(3), tone(), rate, {b, mark(4)});
    const double own = amplitudeAt(x, 24000, 120000, 600);
    const double other = amplitudeAt(x, 24000, 120000, 950);
    EXPECT_NEAR(own, 0.3, 0.003);
    EXPECT_NEAR(20 * std::log10(other / own), -8, 0.3);

    // Without the second station nothing sounds at its pitch.
    const std::vector<float> alone = renderSegments(mark(3), tone(), rate, {b, {}});
    EXPECT_LT(amplitudeAt(alone, 24000, 120000, 950), 0.001);
}

TEST(BandConditions, SecondStationAloneDecodesAsItsOwnTextOnItsOwnClock) {
    BandConditions b = bandOn();
    b.qrmOffsetHz = 300;
    const double wpm = 18;
    const auto other = ritmora::morse::buildSegments("PY2QRM", wpm, wpm);
    // The text played is only silence: what sounds is the second station, over and over.
    const std::vector<Segment> silence = {{12, false, std::nullopt}};
    const std::vector<float> x = renderSegments(silence, tone(), rate, {b, other});
    const std::string heard = decodeAt(x, 900, wpm);
    EXPECT_TRUE(heard.starts_with("PY2QRM")) << heard;
    EXPECT_NE(heard.find("PY2QRM", 1), std::string::npos) << heard;
    // Nothing of it at the text's own pitch.
    EXPECT_LT(amplitudeAt(x, 0, x.size(), 600), 0.002);
}

TEST(BandConditions, ChirpGlidesIntoTheToneWithoutClicks) {
    BandConditions b = bandOn();
    b.chirpHz = slightChirpHz;
    const std::vector<float> x = renderSegments(mark(0.2), tone(), rate, {b, {}});
    // Upward zero crossings, interpolated; each cycle's frequency.
    std::vector<double> crossings;
    for (std::size_t i = 1; i < 9600; ++i)
        if (x[i - 1] < 0 && x[i] >= 0)
            crossings.push_back(double(i - 1) + double(x[i - 1]) / double(x[i - 1] - x[i]));
    ASSERT_GT(crossings.size(), 60u);
    const auto cycleHz = [&](std::size_t k) { return rate / (crossings[k + 1] - crossings[k]); };
    EXPECT_GT(cycleHz(0), 600 + 0.6 * slightChirpHz);
    EXPECT_GT(cycleHz(0), cycleHz(4));
    EXPECT_NEAR(cycleHz(60), 600, 0.5); // settled after 0.1 s
    // No step anywhere: no sample moves further than the fastest sine of the glide can.
    const double steepest = 0.3 * twoPi * (600 + slightChirpHz) / rate;
    for (std::size_t i = 1; i < x.size(); ++i)
        ASSERT_LE(std::abs(x[i] - x[i - 1]), steepest * 1.001) << i;
}

TEST(BandConditions, TheSameSeedGivesTheSameSamples) {
    BandConditions b = bandOn();
    b.noise = true;
    b.snrDb = 0;
    b.noiseBandHz = 800;
    b.qsbDepth = 0.5;
    b.qsbPeriodSeconds = 1;
    b.chirpHz = slightChirpHz;
    b.seed = 42;
    const auto text = ritmora::morse::buildSegments("CQ DE PY2XYZ", 25);
    const BandSetup setup{b, ritmora::morse::buildSegments("TEST", 30)};
    const std::vector<float> first = renderSegments(text, tone(), rate, setup);
    EXPECT_EQ(renderSegments(text, tone(), rate, setup), first);
    BandSetup other = setup;
    other.conditions.seed = 43;
    EXPECT_NE(renderSegments(text, tone(), rate, other), first);
}

// Off, with only the learner's keying, or for a play that does not ask for them, the
// processor renders exactly what it renders with no conditions at all.
TEST(BandConditions, OffOnTheSidetoneOrForACleanPlayTheSamplesAreUnchanged) {
    BandConditions off = bandOn();
    off.on = false;
    off.noise = true;
    off.snrDb = -3;
    off.qsbDepth = 0.8;
    off.chirpHz = 50;
    const auto text = ritmora::morse::buildSegments("PARIS 73", 20);
    const auto interference = ritmora::morse::buildSegments("QRM", 25);

    const auto render = [&](const BandConditions* conditions, bool keyer, bool throughBand = true) {
        OfflineRenderer r(rate, 1, 128);
        PlayList list{1, text, throughBand};
        PlayList other{2, interference};
        r.post(EngineMessage::configure(tone()));
        if (conditions) {
            r.post(EngineMessage::conditionsOf(*conditions));
            r.post(EngineMessage::interference(&other));
        }
        if (keyer) {
            r.post(EngineMessage::paddle(ritmora::morse::Element::Dit, true));
            r.post(EngineMessage::paddle(ritmora::morse::Element::Dah, true));
        } else {
            r.post(EngineMessage::start(&list));
        }
        return r.render(3 * 48000);
    };
    const std::vector<float> played = render(nullptr, false);
    EXPECT_EQ(render(&off, false), played);

    BandConditions on = off;
    on.on = true;
    const std::vector<float> keyed = render(nullptr, true);
    EXPECT_EQ(render(&on, true), keyed);
    EXPECT_NE(render(&on, false), played);
    EXPECT_EQ(render(&on, false, false), played);
}

// A clean play right after one through the band sounds clean from its first sample, and the
// next play through the band has its noise again.
TEST(BandConditions, EachPlayTakesItsOwnRoute) {
    OfflineRenderer r(rate, 1, 128);
    const auto text = ritmora::morse::buildSegments("EE", 30);
    PlayList banded{1, text, true};
    PlayList clean{2, text, false};
    PlayList again{3, text, true};
    BandConditions b = bandOn();
    b.noise = true;
    b.snrDb = 0;
    r.post(EngineMessage::configure(tone()));
    r.post(EngineMessage::conditionsOf(b));
    r.post(EngineMessage::start(&banded));
    r.render(4800);
    r.post(EngineMessage::start(&clean));
    const std::vector<float> cleanSamples = r.render(sampleCount(text, rate));
    r.post(EngineMessage::start(&again));
    const std::vector<float> noisy = r.render(4800);

    OfflineRenderer reference(rate, 1, 128);
    PlayList alone{4, text};
    reference.post(EngineMessage::configure(tone()));
    reference.post(EngineMessage::start(&alone));
    const std::vector<float> expected = reference.render(sampleCount(text, rate));
    ASSERT_EQ(cleanSamples.size(), expected.size());
    // The clean play's tone starts from the phase the processor has reached by then, so the
    // samples are compared by their envelope: after the band's 5 ms fading out, silent exactly
    // where the reference is.
    for (std::size_t i = 240; i < expected.size(); ++i)
        ASSERT_EQ(cleanSamples[i] == 0, expected[i] == 0) << "sample " << i;
    // Noise fills the gaps of a play through the band.
    const std::size_t gapStart = std::size_t(std::llround(text[0].seconds * rate)) + 480;
    EXPECT_GT(meanSquare(noisy, gapStart, gapStart + 480), 1e-4);
}

// Turned off in the middle of a mark, the text goes on in the clean tone without a step.
TEST(BandConditions, TurnedOffMidMarkTheToneGoesOnWithoutAClick) {
    OfflineRenderer r(rate, 1, 128);
    PlayList text{1, mark(1), true};
    BandConditions b = bandOn(); // no noise: the text's own tone path alone
    r.post(EngineMessage::configure(tone()));
    r.post(EngineMessage::conditionsOf(b));
    r.post(EngineMessage::start(&text));
    std::vector<float> x = r.render(4800);
    b.on = false;
    r.post(EngineMessage::conditionsOf(b));
    const std::vector<float> after = r.render(4800);
    x.insert(x.end(), after.begin(), after.end());
    const double steepest = 0.3 * twoPi * 600 / rate;
    for (std::size_t i = 1; i < x.size(); ++i)
        ASSERT_LE(std::abs(x[i] - x[i - 1]), steepest * 1.2) << i;
    EXPECT_GT(meanSquare(x, 9000, 9600), 0.04); // still sounding, now as the shared tone
}

TEST(BandConditions, SecondStationListIsGivenBackAndTheProcessorRestsAfterThePlay) {
    OfflineRenderer r(rate, 1, 128);
    PlayList first{5, ritmora::morse::buildSegments("AB", 30)};
    PlayList empty{6, {{0, true, std::nullopt}}};
    PlayList text{7, mark(0.1), true};
    BandConditions b = bandOn();
    b.noise = true;
    r.post(EngineMessage::configure(tone()));
    r.post(EngineMessage::conditionsOf(b));
    r.post(EngineMessage::interference(&first));
    r.post(EngineMessage::start(&text));
    r.render(4800);
    // A list with nothing to play is given back at once instead of looping without end.
    r.post(EngineMessage::interference(&empty));
    r.render(48000);
    std::vector<int> done;
    for (const auto& m : r.messages())
        if (m.type == ProcessorMessageType::Done)
            done.push_back(m.id);
    EXPECT_EQ(done, (std::vector<int>{5, 6, 7}));
    // The noise faded out with the play: nothing left to render.
    EXPECT_TRUE(r.processor().idle());
    const std::vector<float> after = r.render(1024);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float s) { return s == 0; }));
}

namespace {

struct Rendered {
    std::vector<float> samples;
    std::vector<ProcessorMessage> messages;
};

// Renders stations heard at once, in blocks of the given sizes taken in turn, for `seconds`.
Rendered renderStations(const std::vector<StationPlay>& stations, const BandSetup& band,
                        double seconds, std::vector<unsigned long> blocks = {128}) {
    OfflineRenderer r(rate, 1, 64);
    PlayList list{1, {}, true, stations};
    PlayList other{2, band.interference};
    r.post(EngineMessage::configure(tone()));
    r.post(EngineMessage::conditionsOf(band.conditions));
    if (!other.segments.empty())
        r.post(EngineMessage::interference(&other));
    r.post(EngineMessage::start(&list));
    Rendered out;
    const auto total = std::size_t(seconds * rate);
    for (std::size_t i = 0; out.samples.size() < total; ++i) {
        const unsigned long frames = blocks[i % blocks.size()];
        r.renderBlock(frames);
        out.samples.insert(out.samples.end(), r.channel(0).begin(),
                           r.channel(0).begin() + std::ptrdiff_t(frames));
    }
    out.samples.resize(total);
    out.messages = r.messages();
    return out;
}

BandConditions allConditions() {
    BandConditions b = bandOn();
    b.noise = true;
    b.snrDb = 15;
    b.noiseBandHz = 800;
    b.qsbDepth = 0.3;
    b.qsbPeriodSeconds = 5;
    b.chirpHz = slightChirpHz;
    b.qrmOffsetHz = -250; // below every station
    b.qrmLevelDb = -12;
    b.seed = 5;
    return b;
}

std::uint64_t atSecond(double seconds) {
    return std::uint64_t(std::llround(seconds * rate));
}

} // namespace

// Three stations at once through every condition, each at its own pitch, speed and start:
// a receiver tuned to each pitch reads that station's text alone.
TEST(BandConditions, StationsHeardAtOnceDecodeAsTheirOwnTexts) {
    struct Call {
        const char* text;
        double wpm;
        double hz;
        double amplitude;
        double startSeconds;
    };
    // 250 Hz apart: the receiver's 12 ms window has a null at each neighbour, and is long
    // enough for their edges to leak little.
    const std::vector<Call> calls = {
        {"PY2AB", 18, 600, 1, 0}, {"PU3XYZ", 25, 850, 0.6, 0.4}, {"ZV1K", 30, 1100, 0.8, 1.1}};
    std::vector<StationPlay> stations;
    for (const Call& c : calls)
        stations.push_back({ritmora::morse::buildSegments(c.text, c.wpm), c.hz, c.amplitude,
                            atSecond(c.startSeconds)});
    const BandSetup band{allConditions(), ritmora::morse::buildSegments("QRL", 20)};
    const Rendered x = renderStations(stations, band, 5);
    for (const Call& c : calls) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeAt(x.samples, c.hz, c.wpm, 0.012), c.text);
        // Nothing of it before its start.
        if (c.startSeconds > 0) {
            EXPECT_LT(amplitudeAt(x.samples, 0, atSecond(c.startSeconds), c.hz), 0.01);
        }
    }
}

// The play is done at the end of its last station (the longest, counted from its start);
// only the first eight stations sound, and with the conditions off they sound clean, at their
// own strength.
TEST(BandConditions, APileupIsDoneWithItsLastStationAndPlaysEightAtMost) {
    std::vector<StationPlay> stations;
    for (int i = 0; i < 9; ++i)
        stations.push_back(
            {mark(0.2 + 0.05 * i), 500.0 + 100 * i, 0.1 * (i + 1), atSecond(0.1 * (8 - i))});
    BandConditions off = allConditions();
    off.on = false; // everything else set: nothing of it applies
    const Rendered x = renderStations(stations, {off, {}}, 1.6);
    std::vector<std::uint64_t> done;
    for (const auto& m : x.messages)
        if (m.type == ProcessorMessageType::Done)
            done.push_back(m.sample);
    // Station 0: 0.8 s + 0.25 s; station 7: 0.1 s + 0.6 s; station 8 is not played.
    EXPECT_EQ(done, std::vector<std::uint64_t>{atSecond(0.8) + sampleCount(mark(0.2), rate)});
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // 50 ms from just after its edge, before the next station starts: whole cycles of
        // every neighbour, 100 Hz apart.
        const std::uint64_t from = atSecond(0.1 * (8 - i)) + 480;
        const double a = amplitudeAt(x.samples, from, from + 2400, 500.0 + 100 * i);
        EXPECT_NEAR(a, 0.3 * 0.1 * (i + 1), 0.002);
    }
    EXPECT_LT(amplitudeAt(x.samples, 0, x.samples.size(), 1300), 0.001);
    // No click anywhere: no sample moves further than the stations' sines together can (their
    // edges add a tenth at most).
    double steepest = 0;
    for (int i = 0; i < 8; ++i)
        steepest += 0.3 * 0.1 * (i + 1) * twoPi * (500.0 + 100 * i) / rate;
    for (std::size_t i = 1; i < x.samples.size(); ++i)
        ASSERT_LE(std::abs(x.samples[i] - x.samples[i - 1]), steepest * 1.1) << i;
    // Clean: the samples once every tone has faded out are exactly silent (no noise).
    for (std::size_t i = atSecond(1.1); i < x.samples.size(); ++i)
        ASSERT_EQ(x.samples[i], 0.0f) << i;
}

// Each station's fading has its own phase: two stations with long tones dip at different
// times, each as deep as the conditions say.
TEST(BandConditions, EachStationFadesOnItsOwnPhase) {
    BandConditions b = bandOn();
    b.qsbDepth = 0.8;
    b.qsbPeriodSeconds = 2;
    const std::vector<StationPlay> stations = {{mark(4.2), 600, 1, 0}, {mark(4.2), 1100, 1, 0}};
    const Rendered x = renderStations(stations, {b, {}}, 4.2);
    std::vector<double> dips;
    for (double hz : {600.0, 1100.0}) {
        // The level every 20 ms (12 and 22 whole cycles), over one period.
        std::vector<double> level;
        for (std::size_t from = 24000; from + 960 <= 24000 + 96000; from += 960)
            level.push_back(amplitudeAt(x.samples, from, from + 960, hz));
        const auto [lowest, highest] = std::minmax_element(level.begin(), level.end());
        EXPECT_NEAR(*highest, 0.3, 0.01) << hz;
        EXPECT_NEAR(1 - *lowest / *highest, 0.8, 0.03) << hz;
        dips.push_back(0.5 + 0.02 * double(lowest - level.begin()));
    }
    // Apart by a good part of the period, not together.
    const double apart = std::abs(dips[1] - dips[0]);
    EXPECT_GT(std::min(apart, 2 - apart), 0.4) << dips[0] << " " << dips[1];
}

// Devices hand over blocks of any size: under every condition, a text through the band and a
// pileup render the same samples and the same stamped messages whatever the blocks.
TEST(BandConditions, AnyBlockSizeRendersTheSameThroughTheBand) {
    const BandSetup band{allConditions(), ritmora::morse::buildSegments("TEST", 28)};
    const auto text = [&](std::vector<unsigned long> blocks) {
        OfflineRenderer r(rate, 1, 64);
        const PlayList list{1, ritmora::morse::buildSegments("PARIS 5NN", 30), true};
        const PlayList other{2, band.interference};
        r.post(EngineMessage::configure(tone()));
        r.post(EngineMessage::conditionsOf(band.conditions));
        r.post(EngineMessage::interference(&other));
        r.post(EngineMessage::start(&list));
        Rendered out;
        for (std::size_t i = 0; out.samples.size() < 3 * 48000; ++i) {
            const unsigned long frames = blocks[i % blocks.size()];
            r.renderBlock(frames);
            out.samples.insert(out.samples.end(), r.channel(0).begin(),
                               r.channel(0).begin() + std::ptrdiff_t(frames));
        }
        out.samples.resize(3 * 48000);
        out.messages = r.messages();
        return out;
    };
    std::vector<StationPlay> pileup;
    for (int i = 0; i < 8; ++i)
        pileup.push_back({ritmora::morse::buildSegments("PY2AB", 20.0 + 3 * i), 450.0 + 60 * i,
                          0.2 + 0.1 * i, atSecond(0.07 * i)});
    // Those within the three seconds compared (the last block may reach beyond).
    const auto stamps = [](const Rendered& r) {
        std::vector<std::tuple<ProcessorMessageType, std::uint64_t, int, bool>> out;
        for (const auto& m : r.messages)
            if (m.sample < 3 * 48000)
                out.emplace_back(m.type, m.sample, m.index, m.on);
        return out;
    };
    const Rendered textReference = text({128});
    const Rendered pileupReference = renderStations(pileup, band, 3);
    for (const auto& blocks : std::vector<std::vector<unsigned long>>{
             {1}, {7}, {64}, {441}, {4096}, {64, 0, 128, 0, 1, 255}}) {
        SCOPED_TRACE(testing::Message() << blocks.front() << " frames");
        const Rendered t = text(blocks);
        EXPECT_EQ(t.samples, textReference.samples);
        EXPECT_EQ(stamps(t), stamps(textReference));
        const Rendered p = renderStations(pileup, band, 3, blocks);
        EXPECT_EQ(p.samples, pileupReference.samples);
        EXPECT_EQ(stamps(p), stamps(pileupReference));
    }
}

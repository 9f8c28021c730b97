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

// A small receiver for one pitch: mixes the signal down, averages over 4 ms, thresholds the
// magnitude at half its peak, and reads the marks and gaps back as text with the code table.
std::string decodeAt(const std::vector<float>& x, double hz, double wpm) {
    const std::size_t window = std::size_t(0.004 * rate);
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
    const double threshold = *std::max_element(level.begin(), level.end()) / 2;
    const double unit = 1.2 / wpm * rate;
    std::string text, pattern;
    bool on = false;
    std::size_t since = 0;
    for (std::size_t i = 0; i < level.size(); ++i) {
        const bool now = level[i] > threshold;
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

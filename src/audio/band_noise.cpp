#include "audio/band_noise.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace ritmora::audio {

namespace {
// The bandwidth a signal-to-noise ratio is quoted in.
constexpr double reportBandHz = 500;
constexpr int runFrames = 256;

std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::uint64_t next(std::uint64_t& x) {
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    return x * 0x2545f4914f6cdd1dULL;
}

// Four 16-bit uniform numbers from one draw, summed: near enough to Gaussian (and the band
// filter makes it more so), unit variance.
float gaussianish(std::uint64_t r) {
    const auto sum =
        std::int32_t((r & 0xffff) + ((r >> 16) & 0xffff) + ((r >> 32) & 0xffff) + (r >> 48));
    // Each part has mean 32767.5 and variance (65536² - 1) / 12.
    constexpr float center = 4 * 32767.5f;
    constexpr float unit = float(std::numbers::sqrt3 / 65536.0);
    return (float(sum) - center) * unit;
}
} // namespace

void BandNoise::seed(std::uint64_t seed) {
    // xorshift's state must not be zero.
    random_[0] = splitMix(seed) | 1;
    random_[1] = splitMix(random_[0]) | 1;
    for (Section& s : band_)
        s.x1 = s.x2 = s.y1 = s.y2 = 0;
}

void BandNoise::prepare(const BandConditions& conditions, double toneHz, double toneAmplitude,
                        double sampleRate) {
    constexpr double twoPi = 2 * std::numbers::pi;
    const double nyquist = sampleRate / 2;
    // The band filter: two equal band-pass sections around the tone (0 dB at its centre).
    filtered_ = conditions.noiseBandHz > 0 && toneHz < nyquist;
    if (filtered_) {
        const double w0 = twoPi * toneHz / sampleRate;
        const double q = std::max(0.1, toneHz / conditions.noiseBandHz);
        const double alpha = std::sin(w0) / (2 * q);
        for (Section& s : band_) {
            s = {};
            s.b0 = alpha / (1 + alpha);
            s.a1 = -2 * std::cos(w0) / (1 + alpha);
            s.a2 = (1 - alpha) / (1 + alpha);
        }
    }
    // White noise of variance s² has s² * 2 / rate of power per hertz; through the filter,
    // what falls in the report band is s² * 2 / rate * the integral of |H|² over that band.
    double bandPower = 0; // the integral over the report band, in hertz
    const double low = std::max(0.0, toneHz - reportBandHz / 2);
    const double high = std::min(nyquist, toneHz + reportBandHz / 2);
    if (filtered_) {
        constexpr int steps = 256;
        const double df = (high - low) / steps;
        const Section& b = band_[0];
        for (int i = 0; i < steps; ++i) {
            const double w = twoPi * (low + (i + 0.5) * df) / sampleRate;
            const std::complex<double> z = std::polar(1.0, -w);
            const std::complex<double> h = b.b0 * (1.0 - z * z) / (1.0 + b.a1 * z + b.a2 * z * z);
            bandPower += std::norm(h) * std::norm(h) * df; // two sections
        }
    } else {
        bandPower = high - low;
    }
    const double tonePower = toneAmplitude * toneAmplitude / 2;
    const double noiseInBand = tonePower / std::pow(10, conditions.snrDb / 10);
    scale_ = bandPower > 0 ? std::sqrt(noiseInBand * sampleRate / (2 * bandPower)) : 0;
}

void BandNoise::add(float* out, int frames, const float* bed, std::uint64_t sample) {
    // Drawn only where the bed is up: how many numbers a stretch takes does not depend on
    // how it is cut into runs.
    for (int i = 0; i < frames;) {
        while (i < frames && bed[i] == 0)
            ++i;
        int end = i;
        while (end < frames && bed[end] != 0)
            ++end;
        if (end > i)
            addUp(out + i, end - i, bed + i, sample + std::uint64_t(i));
        i = end;
    }
}

void BandNoise::addUp(float* out, int frames, const float* bed, std::uint64_t sample) {
    float n[runFrames];
    for (int from = 0; from < frames; from += runFrames) {
        const int count = std::min(runFrames, frames - from);
        const auto scale = float(scale_);
        int i = 0;
        if ((sample + std::uint64_t(from)) % 2 == 1)
            n[i++] = gaussianish(next(random_[1])) * scale;
        for (; i + 1 < count; i += 2) {
            n[i] = gaussianish(next(random_[0])) * scale;
            n[i + 1] = gaussianish(next(random_[1])) * scale;
        }
        if (i < count)
            n[i] = gaussianish(next(random_[0])) * scale;
        if (filtered_) {
            // Both sections in one pass: each one's feedback is a chain of its own, and the
            // two chains overlap.
            Section& f = band_[0];
            Section& g = band_[1];
            double fx1 = f.x1, fx2 = f.x2, fy1 = f.y1, fy2 = f.y2;
            double gx1 = g.x1, gx2 = g.x2, gy1 = g.y1, gy2 = g.y2;
            for (int k = 0; k < count; ++k) {
                const double x = n[k];
                const double y = (f.b0 * (x - fx2) - f.a2 * fy2) - f.a1 * fy1;
                fx2 = fx1, fx1 = x, fy2 = fy1, fy1 = y;
                const double z = (g.b0 * (y - gx2) - g.a2 * gy2) - g.a1 * gy1;
                gx2 = gx1, gx1 = y, gy2 = gy1, gy1 = z;
                n[k] = float(z);
            }
            f.x1 = fx1, f.x2 = fx2, f.y1 = fy1, f.y2 = fy2;
            g.x1 = gx1, g.x2 = gx2, g.y1 = gy1, g.y2 = gy2;
        }
        float* o = out + from;
        const float* b = bed + from;
        for (int k = 0; k < count; ++k)
            o[k] += n[k] * b[k];
    }
}

} // namespace ritmora::audio

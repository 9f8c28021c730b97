#include "audio/band_voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ritmora::audio {

namespace {
// A glide below this (radians per sample, about 0.004 Hz at 48000 Hz) is over.
constexpr double chirpOver = 5e-7;
// The clock's places where the phasors are put back in shape.
constexpr std::uint64_t settleEvery = 1024;

constexpr int edgeSteps = 1024;
// The raised cosine at edgeSteps + 1 points, read between them: within 1e-6 of the cosine.
const std::array<double, edgeSteps + 2> edgeTable = [] {
    std::array<double, edgeSteps + 2> t{};
    for (int i = 0; i <= edgeSteps; ++i)
        t[std::size_t(i)] = 0.5 - 0.5 * std::cos(std::numbers::pi * i / edgeSteps);
    t[edgeSteps + 1] = 1;
    return t;
}();
} // namespace

double edgeShape(double gain) {
    if (gain <= 0)
        return 0;
    if (gain >= 1)
        return 1;
    const double x = gain * edgeSteps;
    const auto k = std::size_t(x);
    const double f = x - double(k);
    return edgeTable[k] + (edgeTable[k + 1] - edgeTable[k]) * f;
}

void BandVoice::setFade(const VoiceSound& v, int at) {
    const double phase = v.fadePhase + v.fadeStep * at;
    fadeCos_ = std::cos(phase);
    fadeSin_ = std::sin(phase);
}

template <bool withBed, bool withFade>
void BandVoice::span(float* out, int from, int to, bool keyed, const VoiceSound& v) {
    const double target = keyed ? 1 : 0;
    double c = cos_, s = sin_, fc = fadeCos_, fs = fadeSin_, chirp = chirp_, gain = gain_;
    const double depth = v.fadeDepth * 0.5;
    for (int i = from; i < to; ++i) {
        double envelope = 1;
        if (gain != target) {
            gain = edgeRamp(gain, keyed, v.rampStep);
            envelope = edgeShape(gain);
            if (gain == 0) // faded out: it rests until it is keyed again
                break;
        }
        double turnC = v.turnCos, turnS = v.turnSin;
        if (chirp != 0) {
            // The glide's own small turn, to the fourth order of its angle.
            const double x2 = chirp * chirp;
            const double gc = 1 - x2 * (0.5 - x2 / 24), gs = chirp * (1 - x2 / 6);
            turnC = v.turnCos * gc - v.turnSin * gs;
            turnS = v.turnSin * gc + v.turnCos * gs;
            chirp = chirp * v.chirpDecay < chirpOver ? 0 : chirp * v.chirpDecay;
        }
        const double nc = c * turnC - s * turnS;
        s = s * turnC + c * turnS;
        c = nc;
        double g = s * envelope * v.amplitude;
        if constexpr (withFade) {
            g *= 1 - depth + depth * fc;
            const double nfc = fc * v.fadeTurnCos - fs * v.fadeTurnSin;
            fs = fs * v.fadeTurnCos + fc * v.fadeTurnSin;
            fc = nfc;
        }
        if constexpr (withBed)
            g *= v.bed[i];
        out[i] += float(g);
    }
    cos_ = c, sin_ = s, fadeCos_ = fc, fadeSin_ = fs, chirp_ = chirp, gain_ = gain;
}

void BandVoice::render(float* out, int frames, bool keyed, const VoiceSound& v) {
    if (keyed && !on_)
        chirp_ = v.chirpTurn; // every mark starts with its glide
    on_ = keyed;
    if (!keyed && gain_ == 0) {
        fadeSet_ = false;
        return;
    }
    const bool fading = v.fadeDepth > 0;
    if (fading && !fadeSet_) {
        setFade(v, 0);
        fadeSet_ = true;
    }
    for (int i = 0; i < frames && gain_ + (keyed ? 1 : 0) != 0;) {
        const std::uint64_t at = v.sample + std::uint64_t(i);
        if (at % settleEvery == 0) {
            // One Newton step back to length 1; the fading is set afresh.
            const double norm = 1.5 - 0.5 * (cos_ * cos_ + sin_ * sin_);
            cos_ *= norm;
            sin_ *= norm;
            if (fading)
                setFade(v, i);
        }
        const int to = int(std::min<std::uint64_t>(
            std::uint64_t(frames), std::uint64_t(i) + settleEvery - at % settleEvery));
        if (v.bed)
            fading ? span<true, true>(out, i, to, keyed, v)
                   : span<true, false>(out, i, to, keyed, v);
        else
            fading ? span<false, true>(out, i, to, keyed, v)
                   : span<false, false>(out, i, to, keyed, v);
        i = to;
    }
    if (gain_ == 0 && !keyed)
        fadeSet_ = false;
}

} // namespace ritmora::audio

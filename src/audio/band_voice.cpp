#include "audio/band_voice.h"

#include <array>
#include <cmath>
#include <numbers>

namespace ritmora::audio {

namespace {
// Snaps the linear ramp onto its ends, as the shared tone does: at 48000 Hz an edge takes
// exactly 240 samples.
constexpr double rampSnap = 1e-9;
// A glide below this (radians per sample, about 0.004 Hz at 48000 Hz) is over.
constexpr double chirpOver = 5e-7;

constexpr int edgeSteps = 1024;
// The raised cosine at edgeSteps + 1 points, read between them: within 1e-6 of the cosine.
const std::array<double, edgeSteps + 2> edgeTable = [] {
    std::array<double, edgeSteps + 2> t{};
    for (int i = 0; i <= edgeSteps; ++i)
        t[std::size_t(i)] = 0.5 - 0.5 * std::cos(std::numbers::pi * i / edgeSteps);
    t[edgeSteps + 1] = 1;
    return t;
}();

double ramp(double gain, bool up, double step) {
    if (up)
        return gain + step >= 1 - rampSnap ? 1 : gain + step;
    return gain - step <= rampSnap ? 0 : gain - step;
}

// Adds the steady tone (the edge done, fully up) from sample `i` on.
template <bool withBed, bool withChirp>
int addSteady(float* out, int i, int frames, double& c, double& s, double& chirp,
              const VoiceSound& v) {
    const double tc = v.turnCos, ts = v.turnSin;
    for (; i < frames; ++i) {
        double turnC = tc, turnS = ts;
        if constexpr (withChirp) {
            if (chirp < chirpOver) {
                chirp = 0;
                break;
            }
            // The glide's own small turn, to the fourth order of its angle.
            const double x2 = chirp * chirp;
            const double gc = 1 - x2 * (0.5 - x2 / 24), gs = chirp * (1 - x2 / 6);
            turnC = tc * gc - ts * gs;
            turnS = ts * gc + tc * gs;
            chirp *= v.chirpDecay;
        }
        const double nc = c * turnC - s * turnS;
        s = s * turnC + c * turnS;
        c = nc;
        float g = float(s * v.amplitude) * (v.fade + v.fadeStep * float(i));
        if constexpr (withBed)
            g *= v.bed[i];
        out[i] += g;
    }
    return i;
}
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

void BandVoice::render(float* out, int frames, bool keyed, const VoiceSound& v) {
    if (keyed && !on_)
        chirp_ = v.chirpTurn; // every mark starts with its glide
    on_ = keyed;
    if (!keyed && gain_ == 0)
        return;
    double c = cos_, s = sin_;
    const double target = keyed ? 1 : 0;
    int i = 0;
    // Along an edge: the ramp and the glide per sample.
    for (; i < frames && gain_ != target; ++i) {
        gain_ = ramp(gain_, keyed, v.rampStep);
        double turnC = v.turnCos, turnS = v.turnSin;
        if (chirp_ != 0) {
            const double x2 = chirp_ * chirp_;
            const double gc = 1 - x2 * (0.5 - x2 / 24), gs = chirp_ * (1 - x2 / 6);
            turnC = v.turnCos * gc - v.turnSin * gs;
            turnS = v.turnSin * gc + v.turnCos * gs;
            chirp_ = chirp_ * v.chirpDecay < chirpOver ? 0 : chirp_ * v.chirpDecay;
        }
        const double nc = c * turnC - s * turnS;
        s = s * turnC + c * turnS;
        c = nc;
        float g = float(s * edgeShape(gain_) * v.amplitude) * (v.fade + v.fadeStep * float(i));
        if (v.bed)
            g *= v.bed[i];
        out[i] += g;
    }
    if (gain_ != 0) {
        if (chirp_ != 0)
            i = v.bed ? addSteady<true, true>(out, i, frames, c, s, chirp_, v)
                      : addSteady<false, true>(out, i, frames, c, s, chirp_, v);
        if (v.bed)
            addSteady<true, false>(out, i, frames, c, s, chirp_, v);
        else
            addSteady<false, false>(out, i, frames, c, s, chirp_, v);
    }
    // One Newton step back to length 1 per run: far more often than its rounding needs.
    const double norm = 1.5 - 0.5 * (c * c + s * s);
    cos_ = c * norm;
    sin_ = s * norm;
}

} // namespace ritmora::audio

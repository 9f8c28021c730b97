#pragma once
// One keyed tone on the band: a station's carrier as the learner hears it, with the soft
// edges every tone has, its transmitter's chirp at the start of each mark and the fading of
// its path. Renders a run of samples at a time, added into a buffer, with no sine, cosine or
// exponential per sample: the tone and the fading are turning phasors and the edges come
// from a table.
//
// What it renders depends only on the samples' places on the processor's clock, never on
// where runs or blocks begin: its phasors are put back to length 1 (and the fading set
// exactly) at fixed places of that clock, every 1024 samples.
//
// Audio thread only. Never allocates.

#include <cstdint>

namespace ritmora::audio {

// How a voice sounds over one run of samples.
struct VoiceSound {
    // The run's first sample on the processor's clock.
    std::uint64_t sample = 0;
    // One sample's turn of its pitch.
    double turnCos = 1, turnSin = 0;
    double amplitude = 0;
    // The glide a mark starts with, in radians per sample (0 = none), and its factor per
    // sample as it settles.
    double chirpTurn = 0;
    double chirpDecay = 1;
    // The fading: its depth (0 = none), its phase at the run's first sample, and its turn
    // per sample over the run (none while it stands still).
    double fadeDepth = 0;
    double fadePhase = 0;
    double fadeStep = 0;
    double fadeTurnCos = 1, fadeTurnSin = 0;
    // A gain per sample of the run, or none.
    const float* bed = nullptr;
    // How far the edge ramp moves per sample (1 = the whole edge).
    double rampStep = 0;
};

// The raised-cosine shape of an edge at `gain` (0 to 1 along it), exactly 0 and 1 at its
// ends.
double edgeShape(double gain);

// Where along the linear edge ramp is one sample on, up or down. It snaps onto the ends so
// that rounding in the repeated addition never costs an extra sample: at 48000 Hz an edge
// takes exactly 240 samples either way.
inline constexpr double edgeSnap = 1e-9;
inline double edgeRamp(double gain, bool up, double step) {
    if (up)
        return gain + step >= 1 - edgeSnap ? 1 : gain + step;
    return gain - step <= edgeSnap ? 0 : gain - step;
}

class BandVoice {
public:
    // Adds `frames` samples into `out`, keyed or not throughout.
    void render(float* out, int frames, bool keyed, const VoiceSound& sound);
    // The fading's phase changed (new conditions): it is set afresh at the next sample.
    void restartFade() { fadeSet_ = false; }
    // Nothing sounds and nothing will until it is keyed.
    bool silent() const { return gain_ == 0 && !on_; }

private:
    template <bool withBed, bool withFade>
    void span(float* out, int from, int to, bool keyed, const VoiceSound& v);
    void setFade(const VoiceSound& v, int at);

    double cos_ = 1, sin_ = 0;
    double gain_ = 0; // along the edge ramp
    double chirp_ = 0;
    bool on_ = false;
    // The fading's phasor; set exactly when the voice starts to sound.
    double fadeCos_ = 1, fadeSin_ = 0;
    bool fadeSet_ = false;
};

} // namespace ritmora::audio

#pragma once
// One keyed tone on the band: a station's carrier as the learner hears it, with the soft
// edges every tone has, its transmitter's chirp at the start of each mark and the fading of
// its path. Renders a run of samples at a time, added into a buffer, with no sine, cosine or
// exponential per sample: the tone is a turning phasor and the edges come from a table.
//
// Audio thread only. Never allocates.

namespace ritmora::audio {

// How a voice sounds over one run of samples.
struct VoiceSound {
    // One sample's turn of its pitch.
    double turnCos = 1, turnSin = 0;
    double amplitude = 0;
    // The glide a mark starts with, in radians per sample (0 = none), and its factor per
    // sample as it settles.
    double chirpTurn = 0;
    double chirpDecay = 1;
    // The fading's gain at the run's first sample and its change per sample.
    float fade = 1;
    float fadeStep = 0;
    // A gain per sample of the run, or none.
    const float* bed = nullptr;
    // How far the edge ramp moves per sample (1 = the whole edge).
    double rampStep = 0;
};

// The raised-cosine shape of an edge at `gain` (0 to 1 along it), exactly 0 and 1 at its
// ends.
double edgeShape(double gain);

class BandVoice {
public:
    // Adds `frames` samples into `out`, keyed or not throughout.
    void render(float* out, int frames, bool keyed, const VoiceSound& sound);
    // Nothing sounds and nothing will until it is keyed.
    bool silent() const { return gain_ == 0 && !on_; }

private:
    double cos_ = 1, sin_ = 0;
    double gain_ = 0; // along the edge ramp
    double chirp_ = 0;
    bool on_ = false;
};

} // namespace ritmora::audio

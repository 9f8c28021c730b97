#pragma once
// The band's noise as the learner's receiver passes it: white noise scaled to a signal
// report, and limited, when asked, to a band around the tone by two band-pass sections.
// Rendered a run at a time, added into a buffer.
//
// Audio thread only (after construction). Never allocates.

#include "audio/band_conditions.h"

#include <cstdint>

namespace ritmora::audio {

class BandNoise {
public:
    // The level and the band for the conditions, around a tone of `toneHz` whose peak is
    // `toneAmplitude`: its power over the noise in the 500 Hz report band is `snrDb`.
    void prepare(const BandConditions& conditions, double toneHz, double toneAmplitude,
                 double sampleRate);
    // Starts the random sequence again from `seed`.
    void seed(std::uint64_t seed);
    // Adds `frames` samples of noise into `out`, each times its `bed` gain; `sample` is the
    // first one's place on the processor's clock (which sequence draws it).
    void add(float* out, int frames, const float* bed, std::uint64_t sample);

    // The noise's standard deviation before the band filter.
    double scale() const { return scale_; }

private:
    void addUp(float* out, int frames, const float* bed, std::uint64_t sample);

    // A two-pole band-pass section (direct form I; its b1 is 0 and its b2 is -b0).
    struct Section {
        double b0 = 1, a1 = 0, a2 = 0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    double scale_ = 0;
    bool filtered_ = false;
    Section band_[2];
    // Two xorshift64* sequences taking turns, even samples and odd ones, so that one's steps
    // overlap the other's.
    std::uint64_t random_[2] = {1, 2};
};

} // namespace ritmora::audio

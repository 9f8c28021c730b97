#pragma once
// Band conditions for copying practice: what a played text goes through on its way from the
// "other station" to the learner's ear. Only played text is affected; the learner's own keyed
// sidetone stays clean. Everything is off by default, and off the processor renders exactly
// as it always has.

#include <cstdint>

namespace ritmora::audio {

struct BandConditions {
    bool on = false;

    // White noise at `snrDb`: the tone's power over the noise power in a 500 Hz bandwidth,
    // the way operators quote a signal report. `noiseBandHz` > 0 limits the noise to about
    // that bandwidth around the tone (a receiver's filter); 0 leaves it white over the whole
    // band. The density around the tone, and so the ratio, is the same either way.
    bool noise = false;
    double snrDb = 10;
    double noiseBandHz = 0;

    // Slow fading: the signal's amplitude dips smoothly by `qsbDepth` (0 = none, 1 = down to
    // nothing) once every `qsbPeriodSeconds`.
    double qsbDepth = 0;
    double qsbPeriodSeconds = 8;

    // A second, weaker station (its segments are handed over separately, see
    // EngineMessage::interference), `qrmOffsetHz` above the tone, `qrmLevelDb` below it.
    double qrmOffsetHz = 350;
    double qrmLevelDb = -8;

    // A slight pitch glide at the start of each mark: it begins `chirpHz` above the tone and
    // settles within a few milliseconds. 0 = none.
    double chirpHz = 0;

    // The noise's random sequence starts again from this seed whenever conditions arrive.
    std::uint64_t seed = 1;

    friend bool operator==(const BandConditions&, const BandConditions&) = default;
};

// The chirp a "slight chirp" switch stands for.
inline constexpr double slightChirpHz = 40;

} // namespace ritmora::audio

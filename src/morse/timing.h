#pragma once
// Speed arithmetic: the dit length for a speed, and Farnsworth spacing of the gaps.

namespace ritmora::morse {

// Durations in seconds.
struct Timing {
    double unit = 0;    // one dit
    double charGap = 0; // the silence that ends a character
    double wordGap = 0; // the silence that ends a word
};

// One dit at `wpm` words per minute on the 50-unit word PARIS: 1.2 / wpm seconds.
constexpr double unitSeconds(double wpm) {
    return 1.2 / wpm;
}

// Character speed `charWpm`; the gaps between characters and words stretched to make an
// overall speed of `effectiveWpm` when that is lower. A higher effective speed is ignored.
Timing timingFor(double charWpm, double effectiveWpm);

} // namespace ritmora::morse

#pragma once
// The bounds and steps of the settings screen's sliders. The settings record itself does not
// check them: only the controls that set a field keep it in range.
//
// Kept here as one small table until the settings record carries the ranges of its fields;
// then this should read from there rather than hold a second copy.

namespace ritmora::state {

struct SliderRange {
    double min = 0;
    double max = 0;
    double step = 1;

    friend bool operator==(const SliderRange&, const SliderRange&) = default;
};

namespace sliderRanges {

inline constexpr SliderRange keyerWpm{5, 40, 1};
inline constexpr SliderRange listenWpm{5, 40, 1};
inline constexpr double effectiveWpmMin = 3; // the top is the current `listenWpm`
inline constexpr SliderRange toneHz{300, 1000, 10};
inline constexpr SliderRange volumePercent{0, 100, 1}; // `volume` is stored as a fraction
inline constexpr SliderRange charGapUnits{1.5, 3.5, 0.25};
inline constexpr SliderRange wordGapUnits{4, 9, 0.5};
inline constexpr SliderRange groupSize{2, 8, 1};
inline constexpr SliderRange groupCount{5, 40, 1};

} // namespace sliderRanges

// The effective speed may not go above the character speed, so its slider ends there.
inline SliderRange effectiveWpmRange(double listenWpm) {
    return {sliderRanges::effectiveWpmMin, listenWpm, 1};
}

} // namespace ritmora::state

#pragma once
// The bounds and steps of the settings screen's sliders, read from the settings field table,
// so the controls and the stored record keep one set of ranges.

#include "state/settings_fields.h"

#include <optional>
#include <string_view>
#include <type_traits>

namespace ritmora::state {

struct SliderRange {
    double min = 0;
    double max = 0;
    double step = 1;

    friend bool operator==(const SliderRange&, const SliderRange&) = default;
};

// The range of the numeric setting stored as `name`; none for a field that is not a number.
// The effective speed's top is the current character speed: see effectiveWpmRange.
constexpr std::optional<SliderRange> sliderRangeOf(std::string_view name) {
    std::optional<SliderRange> found;
    forEachField(fieldsOf<Settings>, [&](const auto& row) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(row)>::Rule, NumberRange>) {
            if (row.name == name)
                found = SliderRange{row.rule.min, row.rule.max, row.rule.step};
        }
    });
    return found;
}

// The volume is stored as a fraction and shown as a whole percentage.
constexpr SliderRange volumePercentRange() {
    const SliderRange fraction = *sliderRangeOf("volume");
    return {fraction.min * 100, fraction.max * 100, fraction.step * 100};
}

// The effective speed may not go above the character speed, so its slider ends there.
constexpr SliderRange effectiveWpmRange(double listenWpm) {
    const SliderRange stored = *sliderRangeOf("effectiveWpm");
    return {stored.min, listenWpm, stored.step};
}

} // namespace ritmora::state

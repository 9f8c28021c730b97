#pragma once
// A slider's bounds and step as QML reads them (value type `sliderRange`): `from`, `to` and
// `step`, as in SliderRange.

#include "state/settings_ranges.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::state {

class SliderRangeRow {
    Q_GADGET
    QML_VALUE_TYPE(sliderRange)
    Q_PROPERTY(double from MEMBER from CONSTANT)
    Q_PROPERTY(double to MEMBER to CONSTANT)
    Q_PROPERTY(double step MEMBER step CONSTANT)

public:
    SliderRangeRow() = default;
    explicit SliderRangeRow(const state::SliderRange& range)
        : from(range.min)
        , to(range.max)
        , step(range.step) {}

    double from = 0;
    double to = 0;
    double step = 1;

    friend bool operator==(const SliderRangeRow&, const SliderRangeRow&) = default;
};

} // namespace ritmora::state

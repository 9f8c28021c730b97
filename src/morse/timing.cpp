#include "morse/timing.h"

namespace ritmora::morse {

Timing timingFor(double c, double e) {
    Timing t;
    t.unit = unitSeconds(c);
    if (e >= c) {
        t.charGap = 3 * t.unit;
        t.wordGap = 7 * t.unit;
        return t;
    }
    // Delay added per standard word so that the whole word takes 60 / e seconds.
    const double ta = (60 * c - 37.2 * e) / (c * e);
    t.charGap = 3 * ta / 19;
    t.wordGap = 7 * ta / 19;
    return t;
}

} // namespace ritmora::morse

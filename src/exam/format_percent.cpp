/*
 * Rounds with floor(x + 0.5), so 0.125 shows as "13%"; the range check must precede the integer
 * cast, which is undefined for such values.
 */
#include "exam/format_percent.h"

#include "text/pt_br_numbers.h"

#include <cmath>

namespace ritmora::exam {

std::string formatPercent(double fraction) {
    const double percent = std::floor(fraction * 100.0 + 0.5);
    if (!std::isfinite(percent) || std::fabs(percent) > 1e15)
        return "0%";
    return text::formatGroupedInteger(static_cast<long long>(percent)) + "%";
}

} // namespace ritmora::exam

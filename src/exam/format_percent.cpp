#include "exam/format_percent.h"

#include <cmath>

namespace ritmora::exam {

std::string formatPercent(double fraction) {
    const double percent = std::floor(fraction * 100.0 + 0.5);
    if (!std::isfinite(percent) || std::fabs(percent) > 1e15)
        return "0%";
    const long long whole = static_cast<long long>(percent);
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);

    std::string out = whole < 0 ? "-" : "";
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0)
            out += '.'; // pt-BR digit grouping
        out += digits[k];
    }
    return out + "%";
}

} // namespace ritmora::exam

#include "state/settings_fields.h"

#include <cmath>
#include <type_traits>

namespace ritmora::state {

Settings withinRanges(Settings s, const Settings& fallback) {
    // Rows in stored order: a field named by `atMost` comes earlier, so it is already in range.
    forEachField(fieldsOf<Settings>, [&](const auto& row) {
        using Row = std::remove_cvref_t<decltype(row)>;
        if constexpr (std::is_same_v<typename Row::Rule, NumberRange>) {
            double value = static_cast<double>(s.*row.member);
            if (!std::isfinite(value))
                value = static_cast<double>(fallback.*row.member);
            s.*row.member = keptInRange<typename Row::Value>(row.rule, value, s);
        }
    });
    return s;
}

} // namespace ritmora::state

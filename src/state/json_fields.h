#pragma once
// Tolerant reading of stored JSON fields: a field that is absent or of the wrong type gives
// that field's default, so one bad value never costs the rest of a record.

#include "state/json_value.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::state {

// A number as JSON: whole values are written without a fraction ("15", not "15.0").
inline Json jsonNumber(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
        return Json(static_cast<long long>(value));
    if (!std::isfinite(value))
        return Json(nullptr); // JSON has no infinity; the reader falls back to the default
    return Json(value);
}

inline const Json* fieldOf(const Json& object, std::string_view name) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// One JSON value as a value of a record field: none when it is of the wrong type.
inline std::optional<double> numberOf(const Json& v) {
    if (!v.is_number())
        return std::nullopt;
    return v.get<double>();
}

// Whole numbers: a stored fraction is cut toward zero; a value outside int's range is none.
inline std::optional<int> intOf(const Json& v) {
    if (!v.is_number())
        return std::nullopt;
    // Stored counters are whole numbers: compared as integers, off the slow long double path.
    if (v.is_number_unsigned()) {
        const auto n = v.get<unsigned long long>();
        if (n > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(n);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(n);
    }
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(d);
}

// A whole number from `lowest` to `highest`, both at most 2^53 in size; none for another type,
// a fraction or a value outside. A float with no fraction counts (12.0 is 12). Checked before
// any conversion, so no huge or infinite double is ever cast to an integer.
inline std::optional<std::int64_t> wholeNumberOf(const Json& v, std::int64_t lowest,
                                                 std::int64_t highest) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (highest < 0 || n > static_cast<std::uint64_t>(highest) ||
            (lowest > 0 && n < static_cast<std::uint64_t>(lowest)))
            return std::nullopt;
        return static_cast<std::int64_t>(n);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < lowest || n > highest)
            return std::nullopt;
        return n;
    }
    if (!v.is_number_float())
        return std::nullopt;
    const double d = v.get<double>();
    // Both bounds are exact doubles, so the comparisons are exact too.
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lowest) ||
        d > static_cast<double>(highest))
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

inline std::optional<bool> boolOf(const Json& v) {
    if (!v.is_boolean())
        return std::nullopt;
    return v.get<bool>();
}

inline std::optional<std::string> stringOf(const Json& v) {
    if (!v.is_string())
        return std::nullopt;
    return v.get<std::string>();
}

inline double readNumber(const Json& object, std::string_view name, double fallback) {
    const Json* v = fieldOf(object, name);
    return v ? numberOf(*v).value_or(fallback) : fallback;
}

inline int readInt(const Json& object, std::string_view name, int fallback) {
    const Json* v = fieldOf(object, name);
    return v ? intOf(*v).value_or(fallback) : fallback;
}

inline bool readBool(const Json& object, std::string_view name, bool fallback) {
    const Json* v = fieldOf(object, name);
    return v ? boolOf(*v).value_or(fallback) : fallback;
}

inline std::string readString(const Json& object, std::string_view name,
                              const std::string& fallback) {
    const Json* v = fieldOf(object, name);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

// A text or null field: null and any non-text value read as none.
inline std::optional<std::string> readOptionalString(const Json& object, std::string_view name) {
    const Json* v = fieldOf(object, name);
    if (v && v->is_string())
        return v->get<std::string>();
    return std::nullopt;
}

} // namespace ritmora::state

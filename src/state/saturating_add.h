#pragma once
// Adding to a stored counter or total without overflowing it. A record read from disk may hold
// any value the reader accepts, up to the type's largest, and the next result must not wrap
// that count round to a negative one (for a signed whole number that is undefined behaviour
// as well).

#include <concepts>
#include <limits>
#include <type_traits>

namespace ritmora::state {

// A number kept as a count or a total.
template <class T>
concept Counter = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

// a + b, held at the largest (or smallest) value the counter can count instead of overflowing.
// For whole numbers that is the type's own range. A floating-point total counts whole units
// exactly only up to 2^digits (2^53 for a double: beyond it adding 1 no longer changes it), so
// it is held within ±2^digits, and so is an infinite sum.
template <Counter T>
constexpr T saturatingAdd(T a, T b) {
    if constexpr (std::integral<T>) {
        constexpr T max = std::numeric_limits<T>::max();
        constexpr T min = std::numeric_limits<T>::min();
        if (b > 0 && a > max - b)
            return max;
        if (b < 0 && a < min - b)
            return min;
        return static_cast<T>(a + b);
    } else {
        constexpr T limit = [] {
            T power = 1;
            for (int i = 0; i < std::numeric_limits<T>::digits; ++i)
                power *= 2;
            return power;
        }();
        const T sum = a + b;
        return sum > limit ? limit : sum < -limit ? -limit : sum;
    }
}

} // namespace ritmora::state

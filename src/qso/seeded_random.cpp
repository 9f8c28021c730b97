#include "qso/seeded_random.h"

#include <limits>

namespace ritmora::qso {

std::uint64_t SeededRandom::below(std::uint64_t count) {
    if (count == 0)
        return 0;
    // Draws above the last whole multiple of `count` are thrown back, so that no value is
    // favoured by the remainder.
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = top - (top % count + 1) % count;
    std::uint64_t draw = engine_();
    while (draw > limit)
        draw = engine_();
    return draw % count;
}

int SeededRandom::between(int low, int high) {
    if (high <= low)
        return low;
    return low + int(below(std::uint64_t(high - low) + 1));
}

double SeededRandom::unit() {
    // The top 53 bits: every double in [0, 1) of that spacing equally likely.
    return double(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace ritmora::qso

#pragma once
// The stations' one random source: a 64-bit Mersenne Twister with this program's own ways of
// drawing from it, so that one seed gives the same stations whatever standard library the
// program was built with (the library's distributions are free to differ).

#include <cstdint>
#include <random>
#include <span>

namespace ritmora::qso {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed)
        : engine_(seed) {}

    // A whole number in [0, count), each equally likely; 0 when count is 0.
    std::uint64_t below(std::uint64_t count);
    // A whole number in [low, high].
    int between(int low, int high);
    // A number in [0, 1).
    double unit();
    // True with the given chance.
    bool chance(double probability) { return unit() < probability; }

    template <typename T>
    const T& pick(std::span<const T> items) {
        return items[below(items.size())];
    }

private:
    std::mt19937_64 engine_;
};

} // namespace ritmora::qso

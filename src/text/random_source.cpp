/*
 * Makes pseudo-random functions; copies of one function share its engine and so continue the same
 * sequence.
 */
#include "text/random_source.h"

#include <memory>
#include <random>

namespace ritmora::text {

RandomSource systemRandomSource() {
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

} // namespace ritmora::text

#pragma once
// The program's one kind of random source: each call returns a number in [0, 1). Every
// generator, drill and schedule takes one, so the program passes its ordinary pseudo-random
// generator and tests pass fixed sequences.

#include <functional>

namespace ritmora::text {

using RandomSource = std::function<double()>;

// A source backed by a generator seeded from the system's entropy.
RandomSource systemRandomSource();

} // namespace ritmora::text

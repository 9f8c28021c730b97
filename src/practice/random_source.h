#pragma once
// The random source every generator draws from: each call returns a number in [0, 1).
// The program passes its ordinary pseudo-random generator; tests pass fixed sequences.

#include <functional>

namespace ritmora::practice {

using RandomSource = std::function<double()>;

} // namespace ritmora::practice

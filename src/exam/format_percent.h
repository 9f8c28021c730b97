#pragma once
// How every exam percentage is shown.

#include <string>

namespace ritmora::exam {

// The fraction times 100, rounded half up to a whole number, in the pt-BR form: "70%",
// "1.250%". A value that is not finite, or too large to be a percentage, shows as "0%".
std::string formatPercent(double fraction);

} // namespace ritmora::exam

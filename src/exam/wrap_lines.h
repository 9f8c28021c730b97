#pragma once
// Breaking a text into lines no wider than a limit, for any way of measuring it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::exam {

using MeasureText = std::function<double(std::string_view)>;

// Words are split at single blanks; each word joins the current line unless that makes the
// line wider than `maxWidth` while it already holds something. A word wider than the limit
// stays on a line of its own.
std::vector<std::string> wrapLines(std::string_view text, double maxWidth,
                                   const MeasureText& measure);

} // namespace ritmora::exam

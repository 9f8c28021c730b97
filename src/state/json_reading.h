#pragma once
// Reading JSON text that comes from outside the program (a service answer, a stored record
// another version or another program may have written): no exception, and no nesting deeper
// than any record of the program needs. Deeper text is refused before it is parsed, because
// copying, comparing or writing out a value recurses once per level.

#include "state/json_value.h"

#include <string_view>

namespace ritmora::state {

// Far deeper than any record or answer the program reads (they nest three or four levels).
inline constexpr int maxJsonDepth = 64;

// Whether the text opens more than `maxDepth` arrays and objects inside one another (brackets
// inside strings do not count). Text that is not JSON may pass: parsing refuses it.
bool nestsDeeperThan(std::string_view text, int maxDepth);

// The text as JSON; a discarded value (is_discarded()) when it is not JSON or nests deeper
// than maxJsonDepth.
Json readJsonText(std::string_view text);

} // namespace ritmora::state

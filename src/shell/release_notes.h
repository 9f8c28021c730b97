#pragma once
// The lines of an update's release notes that the update card lists.

#include <string>
#include <string_view>
#include <vector>

namespace ritmora::shell {

// At most four lines. From each line a "-" or "*" at its very start and the blanks after it are
// removed, then the line is trimmed (so a dash after leading blanks stays); empty lines are
// dropped. Lines end at "\n", "\r\n" or "\r".
std::vector<std::string> releaseNoteLines(std::string_view notes);

} // namespace ritmora::shell

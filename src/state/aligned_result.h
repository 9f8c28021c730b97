#pragma once
// One position of an aligned copy as the statistics see it: the expected token (none for an
// extra received character) and whether the position was marked "ok". The course turns its
// alignment into a list of these; the progress store records the list. Every mark other than
// "ok" counts as wrong.

#include <optional>
#include <string>

namespace ritmora::state {

struct AlignedResult {
    std::optional<std::string> expected;
    bool ok = false;

    friend bool operator==(const AlignedResult&, const AlignedResult&) = default;
};

} // namespace ritmora::state

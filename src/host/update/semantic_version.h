#pragma once
// Semantic versions ("0.7.1", "1.0.0-beta.2+build.5") and their order, for the update check:
// only a greater version is offered, never an equal or a lower one.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::host {

struct SemanticVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> prerelease; // dot-separated identifiers after "-"
    std::string build;                   // after "+"; no part in the order
};

// None when the text is not a semantic version (a leading "v" is not accepted either).
std::optional<SemanticVersion> parseSemanticVersion(std::string_view text);

// Precedence by the semantic-versioning rules: numbers first, then a version with a
// pre-release part is lower than the same version without one, identifiers compared one by one
// (numeric ones as numbers and below alphanumeric ones). Build metadata is ignored.
std::strong_ordering compareVersions(const SemanticVersion& a, const SemanticVersion& b);

} // namespace ritmora::host

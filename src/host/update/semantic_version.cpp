/*
 * Parses version texts strictly and orders the results. The parser cuts the text from its end,
 * first the build part, then the pre-release part, and what remains must be three numbers. The
 * comparison relies on the parser having refused leading zeros and empty identifiers.
 */
#include "host/update/semantic_version.h"

#include <algorithm>
#include <charconv>

namespace ritmora::host {

namespace {

bool isDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isIdentifier(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
    });
}

// A numeric part: digits, no leading zero unless it is "0".
std::optional<std::uint64_t> number(std::string_view s) {
    if (!isDigits(s) || (s.size() > 1 && s.front() == '0'))
        return std::nullopt;
    std::uint64_t value = 0;
    // A value beyond 64 bits is refused rather than wrapped: 18446744073709551615 passes, and one
    // more gives none.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Empty parts are kept so that the callers can refuse them: "1..2" gives "1", "" and "2", and
    // an empty text gives one empty part.
    while (true) {
        const std::size_t at = s.find(separator, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? s.npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

} // namespace

std::optional<SemanticVersion> parseSemanticVersion(std::string_view text) {
    SemanticVersion version;
    // The build part goes first because it may itself contain a dash: in "1.0.0+a-b" the dash
    // starts no pre-release. "1.0.0-beta.2+build.5" leaves "1.0.0-beta.2" here, then "1.0.0" after
    // the next cut.
    if (const std::size_t plus = text.find('+'); plus != std::string_view::npos) {
        const std::string_view build = text.substr(plus + 1);
        for (std::string_view part : split(build, '.'))
            if (!isIdentifier(part))
                return std::nullopt;
        version.build = std::string(build);
        text = text.substr(0, plus);
    }
    if (const std::size_t dash = text.find('-'); dash != std::string_view::npos) {
        for (std::string_view part : split(text.substr(dash + 1), '.')) {
            // A digits-only identifier must also pass as a number, so "1.0.0-01" is refused while
            // "1.0.0-0a" is accepted.
            if (!isIdentifier(part) || (isDigits(part) && !number(part)))
                return std::nullopt;
            version.prerelease.emplace_back(part);
        }
        text = text.substr(0, dash);
    }
    const std::vector<std::string_view> core = split(text, '.');
    if (core.size() != 3)
        return std::nullopt;
    const auto major = number(core[0]);
    const auto minor = number(core[1]);
    const auto patch = number(core[2]);
    if (!major || !minor || !patch)
        return std::nullopt;
    version.major = *major;
    version.minor = *minor;
    version.patch = *patch;
    return version;
}

std::strong_ordering compareVersions(const SemanticVersion& a, const SemanticVersion& b) {
    if (auto c = a.major <=> b.major; c != 0)
        return c;
    if (auto c = a.minor <=> b.minor; c != 0)
        return c;
    if (auto c = a.patch <=> b.patch; c != 0)
        return c;
    if (a.prerelease.empty() && b.prerelease.empty())
        return std::strong_ordering::equal;
    // Having no pre-release part ranks higher: 1.0.0 is above 1.0.0-beta.
    if (a.prerelease.empty())
        return std::strong_ordering::greater;
    if (b.prerelease.empty())
        return std::strong_ordering::less;
    const std::size_t n = std::min(a.prerelease.size(), b.prerelease.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& x = a.prerelease[i];
        const std::string& y = b.prerelease[i];
        const bool xNumeric = isDigits(x);
        const bool yNumeric = isDigits(y);
        // Comparing lengths first puts beta.2 below beta.11, where plain text order would reverse
        // them.
        if (xNumeric && yNumeric) {
            // Equal-length digit strings without leading zeros order as their numbers.
            if (auto c = x.size() <=> y.size(); c != 0)
                return c;
            if (auto c = x <=> y; c != 0)
                return c;
        } else if (xNumeric != yNumeric) {
            // A numeric identifier ranks below a textual one, so 1.0.0-1 is lower than
            // 1.0.0-alpha.
            return xNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
        } else if (auto c = x <=> y; c != 0) {
            return c;
        }
    }
    // With all shared identifiers equal, the longer list is greater: 1.0.0-alpha is below
    // 1.0.0-alpha.1.
    return a.prerelease.size() <=> b.prerelease.size();
}

} // namespace ritmora::host

#include "rules/callsign.h"

namespace ritmora::service {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLetterOrDigit(char c) {
    return isDigit(c) || isLetter(c);
}

// The part before an optional "/": [A-Z0-9]{1,3}[0-9][A-Z0-9]{0,4}[A-Z]. Some split of the
// text must fit, so every position of the required digit among the first four is tried.
bool isBaseCallsign(std::string_view base) {
    if (base.size() < 3 || base.size() > 9 || !isLetter(base.back()))
        return false;
    for (char c : base)
        if (!isLetterOrDigit(c))
            return false;
    for (std::size_t digitAt = 1; digitAt <= 3 && digitAt < base.size() - 1; ++digitAt) {
        const std::size_t middle = base.size() - 2 - digitAt; // letters or digits between
        if (isDigit(base[digitAt]) && middle <= 4)
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> normalizedCallsign(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    const std::string_view whole(upper);
    const std::size_t slash = whole.find('/');
    const std::string_view base = whole.substr(0, slash);
    if (!isBaseCallsign(base))
        return std::nullopt;
    if (slash != std::string_view::npos) {
        const std::string_view suffix = whole.substr(slash + 1);
        if (suffix.empty() || suffix.size() > 4)
            return std::nullopt;
        for (char c : suffix)
            if (!isLetterOrDigit(c))
                return std::nullopt;
    }
    return upper;
}

} // namespace ritmora::service

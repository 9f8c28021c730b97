/*
 * Reduces typed text to the characters a callsign may hold.
 */
#include "setup/callsign_field.h"

#include "text/unicode_text.h"

namespace ritmora::setup {

std::string filterCallsignInput(std::string_view typed, std::optional<std::size_t> maxLength) {
    std::string kept;
    for (char c : text::toUpperFull(typed)) {
        // Only kept characters count towards the limit: "ab1-cd 2" cut to 4 gives "AB1C".
        if (maxLength && kept.size() >= *maxLength)
            break;
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/')
            kept.push_back(c);
    }
    return kept;
}

} // namespace ritmora::setup

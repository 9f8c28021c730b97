/*
 * Picks the sidebar line by falling from callsign to name to a fixed text, returning a callsign
 * exactly as given.
 */
#include "shell/brand_line.h"

#include "text/unicode_text.h"

#include <algorithm>

namespace ritmora::shell {

std::string brandLine(std::string_view myCall, std::string_view name) {
    if (!myCall.empty())
        return std::string(myCall);
    const std::u32string trimmed = text::decodeUtf8(text::trimWhiteSpace(name));
    if (trimmed.empty())
        return "Sem indicativo";
    // A lone word has no white space, so the search ends at the text's end and keeps it whole.
    const auto end = std::find_if(trimmed.begin(), trimmed.end(), text::isWhiteSpace);
    return text::encodeUtf8(
        std::u32string_view(trimmed.data(), std::size_t(end - trimmed.begin())));
}

} // namespace ritmora::shell

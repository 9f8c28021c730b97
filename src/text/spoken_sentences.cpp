/*
 * Builds the spoken text in one pass, trimming each part as a view and closing it before the next
 * is added.
 */
#include "text/spoken_sentences.h"

namespace ritmora::text {

namespace {

constexpr std::string_view blanks = " \t\n";

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool endsClosed(std::string_view s) {
    // Strings rather than single chars, because "…" takes several bytes in UTF-8.
    for (std::string_view mark : {".", "!", "?", ":", "…"})
        if (s.ends_with(mark))
            return true;
    return false;
}

} // namespace

std::string joinSentences(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts) {
        const std::string_view sentence = trimmed(part);
        if (sentence.empty())
            continue;
        // Tests the result, not the position, so blank parts at the front leave no leading space.
        if (!joined.empty())
            joined += ' ';
        joined += sentence;
        if (!endsClosed(sentence))
            joined += '.';
    }
    return joined;
}

} // namespace ritmora::text

/*
 * Reduces text to A-Z, digits and single spaces, then splits it into one-character strings, so
 * that a passage and a learner's copy can be compared letter by letter.
 */
#include "exam/exam_text.h"

#include "text/unicode_text.h"

namespace ritmora::exam {

namespace {

bool isCounted(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

} // namespace

std::string normalizeExamText(std::string_view text) {
    // Marks go before upper-casing, so "ç" and "Ç" both end up as "C".
    const std::string upper = text::toUpperFull(text::stripCombiningMarks(text));
    std::string out;
    bool pendingSpace = false;
    for (char32_t c : text::decodeUtf8(upper)) {
        if (!isCounted(c)) {
            // The space waits for the next counted character, so runs collapse and the ends stay
            // bare: " a, b!" gives "A B".
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace)
            out.push_back(' ');
        pendingSpace = false;
        out.push_back(char(c));
    }
    return out;
}

std::vector<std::string> examLetters(std::string_view text) {
    std::vector<std::string> letters;
    for (char c : normalizeExamText(text))
        if (c != ' ')
            letters.emplace_back(1, c);
    return letters;
}

} // namespace ritmora::exam

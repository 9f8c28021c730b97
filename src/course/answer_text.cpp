/*
 * Upper-cases first, then collapses white space code point by code point, so that Unicode blanks
 * count as well as ASCII ones.
 */
#include "course/answer_text.h"

#include "text/unicode_text.h"

namespace ritmora::course {

std::string normalizeAnswer(std::string_view text) {
    const std::u32string upper = text::decodeUtf8(text::toUpperFull(text));
    std::u32string out;
    bool pendingBlank = false;
    for (char32_t c : upper) {
        if (text::isWhiteSpace(c)) {
            // A blank is only remembered here and written before the next visible character, so
            // leading and trailing ones vanish.
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank)
            out.push_back(U' ');
        pendingBlank = false;
        out.push_back(c);
    }
    return text::encodeUtf8(out);
}

} // namespace ritmora::course

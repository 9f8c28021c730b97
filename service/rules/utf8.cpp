/*
 * Validates and scans UTF-8 on raw bytes, without building code points. isValidUtf8 jumps from
 * lead byte to lead byte, with sequenceLength giving the size of the jump and isContinuation
 * testing the bytes between. codePointCount and hasControlCharacter do no validation, so their
 * answers are meaningful only for text that isValidUtf8 accepts.
 */
#include "rules/utf8.h"

namespace ritmora::service {

namespace {

// The length of the sequence a lead byte opens, 0 for a byte that opens none.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only open overlong forms of U+0000 to U+007F.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        // The length is checked before any later byte is read: E2 82 at the end of the text
        // announces three bytes, has two, and is refused.
        if (length == 0 || i + std::size_t(length) > text.size())
            return false;
        for (int k = 1; k < length; ++k)
            if (!isContinuation(static_cast<unsigned char>(text[i + std::size_t(k)])))
                return false;
        // The second byte alone settles these cases: E0 80 80 would be U+0000 again, ED A0 80 is
        // U+D800, and F4 90 80 80 is U+110000.
        if (length >= 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (lead == 0xE0 && second < 0xA0) // overlong
                return false;
            if (lead == 0xED && second >= 0xA0) // a surrogate
                return false;
            if (lead == 0xF0 && second < 0x90) // overlong
                return false;
            if (lead == 0xF4 && second >= 0x90) // past U+10FFFF
                return false;
        }
        i += std::size_t(length);
    }
    return true;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!isContinuation(static_cast<unsigned char>(c)))
            ++count;
    return count;
}

bool hasControlCharacter(std::string_view text, bool allowLineBreaks) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            if (!(allowLineBreaks && (c == '\n' || c == '\r' || c == '\t')))
                return true;
        } else if (c == 0xC2 && i + 1 < text.size()) {
            // C1 controls take two bytes in UTF-8, so C2 85 is caught while C2 A0, the no-break
            // space, passes.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) // U+0080..U+009F
                return true;
        }
    }
    return false;
}

} // namespace ritmora::service

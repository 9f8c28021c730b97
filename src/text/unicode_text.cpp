/*
 * Turns UTF-8 into ICU strings or code points, applies a Unicode rule there and encodes the result
 * back to UTF-8. Casing and normalization work on ICU strings, while mark stripping and trimming
 * work on whole code points, so no multi-byte character is cut. When ICU reports a failure, the
 * normalizing functions return their input unchanged.
 */
#include "text/unicode_text.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace ritmora::text {

namespace {

std::string toUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

icu::UnicodeString fromUtf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), int32_t(utf8.size())));
}

} // namespace

std::string toUpperFull(std::string_view utf8) {
    icu::UnicodeString s = fromUtf8(utf8);
    // The root locale keeps "i" to "I" on every machine; a Turkish default locale would give "İ".
    s.toUpper(icu::Locale::getRoot());
    return toUtf8(s);
}

std::string stripCombiningMarks(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return std::string(utf8);
    icu::UnicodeString decomposed = nfd->normalize(fromUtf8(utf8), status);
    if (U_FAILURE(status))
        return std::string(utf8);
    std::u32string kept;
    // "é" decomposes to U+0065 U+0301, and the second falls in the range, leaving "e". Nothing is
    // recomposed afterwards, so a Hangul syllable comes back as its separate jamo.
    for (char32_t cp : decodeUtf8(toUtf8(decomposed)))
        if (cp < 0x0300 || cp > 0x036F)
            kept.push_back(cp);
    return encodeUtf8(kept);
}

std::string toNfc(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return std::string(utf8);
    const icu::UnicodeString composed = nfc->normalize(fromUtf8(utf8), status);
    if (U_FAILURE(status))
        return std::string(utf8);
    return toUtf8(composed);
}

bool isNormalizationBoundaryBefore(char32_t codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // ICU calls return at once when `status` already holds a failure, so one check covers both
    // lookups.
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return false;
    // Both forms must agree: the Hangul vowel U+1161 has a boundary under NFD, but under NFC it
    // joins a consonant before it.
    return nfc->hasBoundaryBefore(UChar32(codePoint)) && nfd->hasBoundaryBefore(UChar32(codePoint));
}

bool isWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(UChar32(codePoint)) != 0;
}

bool isVisible(char32_t codePoint) {
    switch (u_charType(UChar32(codePoint))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return false;
    // A plain space lands here and counts as visible; a tab is a control character and does not.
    default:
        return true;
    }
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const int32_t length = int32_t(utf8.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        // Moves `i` past the sequence it read, well-formed or not, which is what ends the loop.
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        out.push_back(char32_t(c));
    }
    return out;
}

std::string encodeUtf8(char32_t codePoint) {
    char buffer[4];
    int32_t length = 0;
    UBool error = false;
    // Advances `length` by the bytes written, 2 for U+00E9. A surrogate or a value above U+10FFFF
    // sets `error`, and U+FFFD is returned instead.
    U8_APPEND(reinterpret_cast<uint8_t*>(buffer), length, 4, UChar32(codePoint), error);
    if (error)
        return "\xEF\xBF\xBD";
    return std::string(buffer, size_t(length));
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        out += encodeUtf8(cp);
    return out;
}

std::string trimWhiteSpace(std::string_view utf8) {
    std::u32string cps = decodeUtf8(utf8);
    size_t begin = 0, end = cps.size();
    while (begin < end && isWhiteSpace(cps[begin]))
        ++begin;
    // Testing `end > begin` first keeps the index valid when the text is empty or all white space;
    // the result is then empty.
    while (end > begin && isWhiteSpace(cps[end - 1]))
        --end;
    return encodeUtf8(std::u32string_view(cps).substr(begin, end - begin));
}

} // namespace ritmora::text

/*
 * Checks upper-casing, mark removal, white space and UTF-8 conversion on literals chosen for their
 * edge cases.
 */
#include "text/unicode_text.h"

#include <gtest/gtest.h>

using namespace ritmora::text;

TEST(UnicodeText, UpperCasingIsFull) {
    // One letter becomes two, so the result can be longer than the input.
    EXPECT_EQ(toUpperFull("straße"), "STRASSE");
    EXPECT_EQ(toUpperFull("josé ção"), "JOSÉ ÇÃO");
    EXPECT_EQ(toUpperFull("<sk>"), "<SK>");
    // Locale-independent: no Turkish dotted capital I.
    EXPECT_EQ(toUpperFull("i"), "I");
}

TEST(UnicodeText, CombiningMarksAreStrippedAfterDecomposition) {
    EXPECT_EQ(stripCombiningMarks("José"), "Jose");
    EXPECT_EQ(stripCombiningMarks("ÁÉÇÃÕÜ"), "AECAOU");
    // Precomposed letters whose decomposition is not a base plus a mark stay.
    EXPECT_EQ(stripCombiningMarks("ßø"), "ßø");
}

TEST(UnicodeText, WhiteSpaceProperty) {
    for (char32_t cp : {U' ', U'\t', U'\n', U'\r', U'\u00A0', U'\u2003', U'\u3000', U'\u2028'})
        EXPECT_TRUE(isWhiteSpace(cp)) << int(cp);
    // U+200B, the zero width space, lacks the White_Space property despite its name.
    for (char32_t cp : {U'A', U'_', U'\u200B', U'0'})
        EXPECT_FALSE(isWhiteSpace(cp)) << int(cp);
}

TEST(UnicodeText, Utf8RoundTripAndMalformedInput) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
    // The byte FF never occurs in UTF-8 and becomes one U+FFFD. The literal is split because the
    // escape would otherwise take the b as a hex digit.
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b"),
              (std::u32string{U'a', U'\uFFFD', U'b'}));
    // The no-break space is trimmed too, while the space inside stays.
    EXPECT_EQ(trimWhiteSpace("\u00A0 Ana Lu \t"), "Ana Lu");
}

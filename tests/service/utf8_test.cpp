/*
 * Holds the text rules to sample strings: which byte sequences count as UTF-8, how long a text is
 * in code points, and which characters are control characters. Malformed bytes are written as
 * escapes, so the source file itself stays valid.
 */
#include "rules/utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace ritmora::service {
namespace {

TEST(ServiceUtf8, TellsWellFormedTextFromEveryKindOfMalformedOne) {
    for (const char* good : {"", "abc", "ótimo", "€", "\xF0\x9F\x93\xBB", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(isValidUtf8(good)) << good;
    const char* bad[] = {
        "\xC3",             // cut short
        "\x80",             // a continuation alone
        "\xC0\xAF",         // overlong "/"
        "\xE0\x80\xAF",     // overlong
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "a\xFF",
    };
    for (const char* text : bad)
        EXPECT_FALSE(isValidUtf8(text)) << text;
}

TEST(ServiceUtf8, CountsCodePointsAndFindsControlCharacters) {
    // Seven code points in ten bytes, as "ó" takes two and "€" three.
    EXPECT_EQ(codePointCount("ótimo €"), 7u);
    // The explicit length keeps the null byte, where a plain literal would end.
    EXPECT_TRUE(hasControlCharacter(std::string("a\0b", 3), true));
    EXPECT_TRUE(hasControlCharacter("a\x1b[31m", true));
    EXPECT_TRUE(hasControlCharacter("a\xC2\x85", true)); // U+0085, next line
    EXPECT_FALSE(hasControlCharacter("linha 1\nlinha 2\ttab", true));
    // With false as the second argument, line breaks are refused too.
    EXPECT_TRUE(hasControlCharacter("linha 1\nlinha 2", false));
    EXPECT_FALSE(hasControlCharacter("Ação é ü", false));
}

} // namespace
} // namespace ritmora::service

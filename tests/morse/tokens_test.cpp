#include "morse/tokens.h"

#include <gtest/gtest.h>

using namespace ritmora::morse;
using Tokens = std::vector<Token>;

struct TokenizeCase {
    const char* input;
    Tokens expected;
};

class Tokenize : public ::testing::TestWithParam<TokenizeCase> {};

TEST_P(Tokenize, Splits) {
    EXPECT_EQ(tokenize(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tokenize,
    ::testing::Values(
        TokenizeCase{"", {}}, TokenizeCase{" \t\n\u00A0 ", {}},
        TokenizeCase{"cq  cq\tde k", {"C", "Q", " ", "C", "Q", " ", "D", "E", " ", "K"}},
        TokenizeCase{"<sk>", {"<SK>"}}, TokenizeCase{"CQ<SK>", {"C", "Q", "<SK>"}},
        TokenizeCase{"<KN>", {"<KN>"}}, TokenizeCase{"<KM>", {"K", "M"}}, TokenizeCase{"Á É Ç", {}},
        TokenizeCase{"A#B", {"A", "B"}}, TokenizeCase{"A # B", {"A", " ", "B"}},
        TokenizeCase{"<XY>", {"X", "Y"}}, TokenizeCase{"<S<SK>", {"S", "<SK>"}},
        TokenizeCase{"  73  ", {"7", "3"}}, TokenizeCase{"a\u2003\u3000b", {"A", " ", "B"}},
        TokenizeCase{"<sos> <as> <hh>", {"<SOS>", " ", "<AS>", " ", "<HH>"}},
        TokenizeCase{"R5>", {"R", "5"}}, TokenizeCase{"<", {}},
        // Upper-casing comes first: "ß" becomes "SS".
        TokenizeCase{"ß", {"S", "S"}},
        TokenizeCase{"\"ok\", 5/9?", {"\"", "O", "K", "\"", ",", " ", "5", "/", "9", "?"}}));

// Both ways of writing an accented letter (one precomposed character, or a letter followed by
// combining marks) give the same tokens: the accented letter is not in the table either way.
struct SpellingCase {
    const char* spelling;
    const char* equivalent;
    Tokens expected;

    friend void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.spelling; }
};

class TokenizeSpellings : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(TokenizeSpellings, GiveTheSameTokens) {
    EXPECT_EQ(tokenize(GetParam().spelling), GetParam().expected);
    EXPECT_EQ(tokenize(GetParam().equivalent), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenizeSpellings,
                         ::testing::Values(SpellingCase{"é", "e\u0301", {}},
                                           SpellingCase{"JOSÉ", "JOSE\u0301", {"J", "O", "S"}},
                                           SpellingCase{"ação", "ac\u0327a\u0303o", {"A", "O"}},
                                           SpellingCase{"Ç É", "C\u0327 E\u0301", {}},
                                           // Two marks in either order: one letter, U+1EC7.
                                           SpellingCase{"\u1EC7 B", "e\u0302\u0323 B", {"B"}},
                                           SpellingCase{"\u1EC7 B", "e\u0323\u0302 B", {"B"}},
                                           // The Kelvin sign is, canonically, the letter K.
                                           SpellingCase{"K", "\u212A", {"K"}}));

// Cut where tokenizeCut allows, a text tokenised in two pieces gives the tokens of the whole,
// for every place the first piece may end. The text holds what a careless cut would break:
// prosigns, marks that compose with the letter before them, multi-byte characters, runs of
// white space, and marks that vanish once stripped.
TEST(TokenizeInPieces, EveryAllowedCutGivesTheTokensOfTheWhole) {
    const std::string text = "cq <sk>  <SOS>\tE\u0301A\u0301\u0323 <<AS> 5/9 \u00E9\u20AC\u00A0"
                             "<S\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301K> \xFF<hh> ok ";
    const Tokens whole = tokenize(text);
    for (std::size_t end = 0; end <= text.size(); ++end) {
        const std::size_t cut = tokenizeCut(std::string_view(text).substr(0, end));
        ASSERT_LE(cut, end);
        Tokenizer t;
        Tokens pieces;
        t.feed(std::string_view(text).substr(0, cut), pieces);
        t.feed(std::string_view(text).substr(cut), pieces);
        EXPECT_EQ(pieces, whole) << "cut at " << cut;
    }
    // Nor does a cut fall between a letter and its accent, or inside a prosign.
    EXPECT_EQ(tokenizeCut("ae\u0301x"), 1u);
    EXPECT_EQ(tokenizeCut("<SO"), 0u);
    EXPECT_EQ(tokenizeCut("AB <SO"), 3u);
}

TEST(TokenizeInPieces, ReportsDroppedCharactersUpperCased) {
    Tokenizer t;
    Tokens tokens;
    std::vector<char32_t> dropped;
    t.feed("a # ø", tokens, &dropped);
    t.feed(" <x> €", tokens, &dropped);
    EXPECT_EQ(tokens, (Tokens{"A", " ", "X"}));
    EXPECT_EQ(dropped, (std::vector<char32_t>{U'#', U'Ø', U'<', U'>', U'€'}));
}

TEST(TokenizeShape, NeverStartsEndsOrDoublesWithSpaces) {
    for (const char* text : {" a  b ", "\n#\nA # # B\n", "* a *", "x ** y"}) {
        const Tokens t = tokenize(text);
        ASSERT_FALSE(t.empty()) << text;
        EXPECT_NE(t.front(), " ") << text;
        EXPECT_NE(t.back(), " ") << text;
        for (size_t i = 1; i < t.size(); ++i)
            EXPECT_FALSE(t[i] == " " && t[i - 1] == " ") << text;
    }
}

TEST(PatternText, DisplayAndSpokenForms) {
    EXPECT_EQ(displayPattern("-.-."), "\u2212\u00B7\u2212\u00B7");
    EXPECT_EQ(displayPattern(""), "");
    EXPECT_EQ(spokenPattern(".-"), "ponto traço ");
    EXPECT_EQ(spokenPattern(""), "");
    EXPECT_EQ(displayToken("<SK>"), "SK");
    EXPECT_EQ(displayToken("A"), "A");
    EXPECT_EQ(displayToken("<"), "<");
}

TEST(PatternText, PhoneticWords) {
    EXPECT_EQ(phoneticWord("x"), "X-ray");
    EXPECT_EQ(phoneticWord("A"), "Alfa");
    EXPECT_EQ(phoneticWord("5"), "");
    EXPECT_EQ(phoneticWord("?"), "");
    EXPECT_EQ(phoneticWord("AB"), "");
}

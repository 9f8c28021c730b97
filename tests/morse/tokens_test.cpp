#include "morse/tokens.h"

#include <gtest/gtest.h>

using namespace ritmora::morse;
using Tokens = std::vector<Token>;

struct TokenizeCase {
    const char* input;
    Tokens expected;
};

class Tokenize : public testing::TestWithParam<TokenizeCase> {};

TEST_P(Tokenize, Splits) {
    EXPECT_EQ(tokenize(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tokenize,
    testing::Values(
        TokenizeCase{"", {}}, TokenizeCase{" \t\n\u00A0 ", {}},
        TokenizeCase{"cq  cq\tde k", {"C", "Q", " ", "C", "Q", " ", "D", "E", " ", "K"}},
        TokenizeCase{"<sk>", {"<SK>"}}, TokenizeCase{"CQ<SK>", {"C", "Q", "<SK>"}},
        TokenizeCase{"<KN>", {"K", "N"}}, TokenizeCase{"Á É Ç", {}},
        TokenizeCase{"A#B", {"A", "B"}}, TokenizeCase{"A # B", {"A", " ", "B"}},
        TokenizeCase{"<XY>", {"X", "Y"}}, TokenizeCase{"<S<SK>", {"S", "<SK>"}},
        TokenizeCase{"  73  ", {"7", "3"}}, TokenizeCase{"a\u2003\u3000b", {"A", " ", "B"}},
        TokenizeCase{"<sos> <as> <hh>", {"<SOS>", " ", "<AS>", " ", "<HH>"}},
        TokenizeCase{"R5>", {"R", "5"}}, TokenizeCase{"<", {}},
        // Upper-casing comes first: "ß" becomes "SS".
        TokenizeCase{"ß", {"S", "S"}},
        TokenizeCase{"\"ok\", 5/9?", {"\"", "O", "K", "\"", ",", " ", "5", "/", "9", "?"}}));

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

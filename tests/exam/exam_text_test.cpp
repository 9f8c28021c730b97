#include "exam/exam_text.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace ritmora::exam;

struct NormalizeCase {
    const char* input;
    const char* expected;
};

// Test names stay on one line: control characters are shown as hex.
void PrintTo(const NormalizeCase& c, std::ostream* os) {
    *os << '"';
    for (const char* p = c.input; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x20 || byte == 0x7f)
            *os << "\\x" << std::hex << int(byte) << std::dec;
        else
            *os << *p;
    }
    *os << '"';
}

class NormalizeExamText : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeExamText, CanonicalForm) {
    EXPECT_EQ(normalizeExamText(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeExamText,
    ::testing::Values(
        NormalizeCase{"", ""}, NormalizeCase{"  \t\n ", ""}, NormalizeCase{"?!,.", ""},
        NormalizeCase{"a faixa de 20 metros", "A FAIXA DE 20 METROS"},
        NormalizeCase{"  propagação, é   ótima!  ", "PROPAGACAO E OTIMA"},
        // Decomposed input: "c" + combining cedilla, "a" + combining tilde.
        NormalizeCase{"estac\u0327a\u0303o", "ESTACAO"}, NormalizeCase{"Ç\u00C3", "CA"},
        // Full upper-casing: "ß" becomes two letters.
        NormalizeCase{"straße", "STRASSE"},
        // Letters with no ASCII form split words instead of vanishing silently.
        NormalizeCase{"søl", "S L"}, NormalizeCase{"QTH:SP-RJ", "QTH SP RJ"},
        NormalizeCase{"73\u00A0de\u2003PY2", "73 DE PY2"}, NormalizeCase{"<SK> *", "SK"}));

TEST(ExamLetters, OnlyLettersAndDigitsCount) {
    using Letters = std::vector<std::string>;
    EXPECT_EQ(examLetters(""), Letters{});
    EXPECT_EQ(examLetters(" , . "), Letters{});
    EXPECT_EQ(examLetters("Vá 2, pt"), (Letters{"V", "A", "2", "P", "T"}));
    EXPECT_EQ(examLetters("A FAIXA DE 20").size(), 10u);
}

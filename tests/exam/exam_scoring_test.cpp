#include "exam/exam_format.h"
#include "exam/exam_passages.h"
#include "exam/exam_scoring.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ritmora::exam;
using ritmora::course::AlignedEntry;
using ritmora::course::AlignMark;
using Strings = std::vector<std::string>;

namespace {

// Marks written compactly: "A=A" ok, "B>C" wrong (expected B, got C), "B-" missing,
// "+A" extra.
std::vector<AlignedEntry> marks(const Strings& compact) {
    std::vector<AlignedEntry> out;
    for (const std::string& m : compact) {
        if (m.front() == '+')
            out.push_back({std::nullopt, m.substr(1), AlignMark::Extra});
        else if (m.back() == '-')
            out.push_back({m.substr(0, m.size() - 1), std::nullopt, AlignMark::Missing});
        else {
            // The search starts at 1 because the first character is always the expected one.
            // "S><SK>" splits at index 1 into S and <SK>, and the later > stays part of the
            // received sign.
            const auto sep = m.find_first_of("=>", 1);
            out.push_back({m.substr(0, sep), m.substr(sep + 1),
                           m[sep] == '=' ? AlignMark::Ok : AlignMark::Wrong});
        }
    }
    return out;
}

} // namespace

// Each entry of decoded is one received character, so a prosign such as <SK> takes a single turn
// despite its length.
struct TransmissionCase {
    const char* name;
    const char* passage;
    Strings decoded;
    Strings expectedMarks;
    int correct;
};

// GoogleTest picks this up by argument-dependent lookup and shows the case name in failure
// messages.
void PrintTo(const TransmissionCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoreTransmission : public ::testing::TestWithParam<TransmissionCase> {};

TEST_P(ScoreTransmission, PositionByPosition) {
    const TransmissionCase& c = GetParam();
    const ExamPartResult r = scoreTransmission(c.passage, c.decoded);
    EXPECT_EQ(r.marks, marks(c.expectedMarks));
    // Sending gives exactly one mark per counted passage character, surplus included in none, so
    // the number of marks is also the total.
    EXPECT_EQ(r.total, int(c.expectedMarks.size()));
    EXPECT_EQ(r.correct, c.correct);
    EXPECT_DOUBLE_EQ(r.accuracy, r.total ? double(c.correct) / r.total : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTransmission,
    ::testing::Values(
        TransmissionCase{"AllRight", "AB 1", {"A", "B", "1"}, {"A=A", "B=B", "1=1"}, 3},
        // A skipped letter shifts every later comparison.
        TransmissionCase{"SkippedLetter", "A B C", {"A", "C"}, {"A=A", "B>C", "C-"}, 1},
        TransmissionCase{"SurplusIgnored", "AB", {"A", "B", "C", "D"}, {"A=A", "B=B"}, 2},
        TransmissionCase{"NothingSent", "QSL PT", {}, {"Q-", "S-", "L-", "P-", "T-"}, 0},
        // The error sign, an unknown pattern and a prosign are each one wrong character.
        TransmissionCase{
            "SignsNeverMatch", "SKE", {"<SK>", "*", "<HH>"}, {"S><SK>", "K>*", "E><HH>"}, 0},
        // Accents and punctuation in the passage never take a turn.
        TransmissionCase{"PassageNormalised", "é, 7!", {"E", "7"}, {"E=E", "7=7"}, 2},
        TransmissionCase{"LowerCaseDecodedIsWrong", "A", {"a"}, {"A>a"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReceptionCase {
    const char* name;
    const char* passage;
    const char* copy;
    Strings expectedMarks;
    int total;
    int correct;
    int credited; // correct less one per extra entry, never below 0
};

void PrintTo(const ReceptionCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoreReception : public ::testing::TestWithParam<ReceptionCase> {};

TEST_P(ScoreReception, AlignedByEditDistance) {
    const ReceptionCase& c = GetParam();
    const ExamPartResult r = scoreReception(c.passage, c.copy);
    EXPECT_EQ(r.marks, marks(c.expectedMarks));
    EXPECT_EQ(r.total, c.total);
    EXPECT_EQ(r.correct, c.correct);
    EXPECT_EQ(r.credited, c.credited);
    EXPECT_DOUBLE_EQ(r.accuracy, c.total ? double(c.credited) / c.total : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreReception,
    ::testing::Values(
        ReceptionCase{"Exact", "CQ DE", "cq de", {"C=C", "Q=Q", "D=D", "E=E"}, 4, 4, 4},
        ReceptionCase{"EmptyCopy", "ABC", "", {"A-", "B-", "C-"}, 3, 0, 0},
        // The surplus letter of a doubled pair shows at the earlier place and takes back one
        // correct letter.
        ReceptionCase{"ExtraLetterCosts", "AB", "AAB", {"+A", "A=A", "B=B"}, 2, 2, 1},
        ReceptionCase{"DroppedOfDoubled", "AAB", "AB", {"A-", "A=A", "B=B"}, 3, 2, 2},
        ReceptionCase{"DroppedMiddle", "ABC", "AC", {"A=A", "B-", "C=C"}, 3, 2, 2},
        ReceptionCase{"SwapIsTwoWrong", "AB", "BA", {"A>B", "B>A"}, 2, 0, 0},
        ReceptionCase{"WrongLast", "CQ DE", "CQ DF", {"C=C", "Q=Q", "D=D", "E>F"}, 4, 3, 3},
        // Word spaces never count: a lost or added blank changes nothing.
        ReceptionCase{"SpacesIgnored", "CQ CQ", "C QCQ", {"C=C", "Q=Q", "C=C", "Q=Q"}, 4, 4, 4},
        // More extras than correct letters: the credit stops at 0.
        ReceptionCase{"TrailingExtras", "A", "AXY", {"A=A", "+X", "+Y"}, 1, 1, 0},
        ReceptionCase{"EmptyPassage", "", "XY", {"+X", "+Y"}, 0, 0, 0},
        ReceptionCase{"PunctuatedPassage", " PT? ", "", {"P-", "T-"}, 2, 0, 0},
        ReceptionCase{"NothingCounted", ",.", "!?", {}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreReception, CopyFormDoesNotMatter) {
    const ExamPartResult plain =
        scoreReception(examPassages[12], "EM 1901 MARCONI RECEBEU NA TERRA NOVA A LETRA S");
    // Case, punctuation, the dash and the curly quotes all drop out, and the hyphen in Terra-Nova
    // counts no more than the blank it replaces.
    const ExamPartResult typed =
        scoreReception(examPassages[12], "  em 1901, Marconi recebeu — na Terra-Nova a letra “s”!");
    // Compares the complete results, marks included, not just the scores.
    EXPECT_EQ(typed, plain);
    EXPECT_EQ(plain.total, 93);
    // The copy stops after the lone S, the 38th counted character; the other 55 of the 93 are
    // missing.
    EXPECT_EQ(plain.correct, 38);
}

TEST(ScoreReception, WholePassageCopiedPasses) {
    for (std::string_view passage : examPassages) {
        const ExamPartResult r = scoreReception(passage, passage);
        EXPECT_EQ(r.correct, r.total) << passage;
        EXPECT_TRUE(r.passed) << passage;
    }
}

namespace {

// Passage 9 has 101 counted characters.
const std::string passage9(examPassages[9]);
const std::string alphabetAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int k = 0; k < times; ++k)
        out += text + " ";
    return out;
}

std::string allPassages() {
    std::string out;
    for (std::string_view passage : examPassages)
        out += std::string(passage) + " ";
    return out;
}

// Every `step`-th letter of the text from the first replaced by the next letter of the
// alphabet (Z by A, 9 by 0): a copy with that many wrong letters and no extra or missing ones.
std::string withErrorsEvery(std::string text, int step) {
    int counted = 0;
    for (char& c : text) {
        const bool letter = c >= 'A' && c <= 'Z', digit = c >= '0' && c <= '9';
        if (!letter && !digit)
            continue;
        if (counted++ % step == 0)
            c = c == 'Z' ? 'A' : c == '9' ? '0' : char(c + 1);
    }
    return text;
}

// Each counted character typed twice.
std::string everyLetterTwice(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == ' ' ? std::string(" ") : std::string(2, c);
    return out;
}

} // namespace

struct CopyCase {
    const char* name;
    std::string copy;
    int correct;
    int inserted;
    bool passed;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceptionCopies : public ::testing::TestWithParam<CopyCase> {};

// Copies of passage 9 that a learner could hand in, listening or not.
TEST_P(ReceptionCopies, ExtraCharactersCountAgainst) {
    const CopyCase& c = GetParam();
    const ExamPartResult r = scoreReception(passage9, c.copy);
    ASSERT_EQ(r.total, 101);
    EXPECT_EQ(r.correct, c.correct);
    EXPECT_EQ(r.inserted, c.inserted);
    EXPECT_EQ(r.credited, std::max(0, c.correct - c.inserted));
    EXPECT_DOUBLE_EQ(r.accuracy, std::max(0, c.correct - c.inserted) / 101.0);
    EXPECT_EQ(r.passed, c.passed);
    // The review still shows every character of the passage and every one typed.
    const auto count = [&](AlignMark mark) {
        return int(std::count_if(r.marks.begin(), r.marks.end(),
                                 [mark](const AlignedEntry& e) { return e.mark == mark; }));
    };
    EXPECT_EQ(int(r.marks.size()) - count(AlignMark::Extra), 101);
    EXPECT_EQ(count(AlignMark::Extra), c.inserted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReceptionCopies,
    ::testing::Values(
        CopyCase{"Exact", passage9, 101, 0, true}, CopyCase{"Empty", "", 0, 0, false},
        // 26 of 101 wrong (every fourth) still passes; 34 (every third) does not.
        CopyCase{"ErrorsBelowTheMark", withErrorsEvery(passage9, 4), 75, 0, true},
        CopyCase{"ErrorsAboveTheMark", withErrorsEvery(passage9, 3), 67, 0, false},
        // A few extra letters cost a few points; the alphabet and digits after the passage
        // cost 36 and fail.
        CopyCase{"FewExtras", passage9 + " QRZ", 101, 3, true},
        CopyCase{"PassageThenAlphabet", passage9 + " " + alphabetAndDigits, 101, 36, false},
        CopyCase{"EveryLetterTwice", everyLetterTwice(passage9), 101, 101, false},
        // Neither needs listening: both hold the passage as a subsequence (the alignment
        // pairs a few of its letters with wrong ones, as that costs no more).
        CopyCase{"AlphabetAndDigitsRepeated", repeated(alphabetAndDigits, 40), 95, 1339, false},
        CopyCase{"AllPassages", allPassages(), 101, 2095 - 101, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Copies that need no listening fail for every passage, although their correct letters alone
// would reach the pass mark.
TEST(ScoreReception, CopiesMadeWithoutListeningFailEveryPassage) {
    const std::string everything = allPassages();
    const std::string alphabet = repeated(alphabetAndDigits, 40);
    for (std::string_view passage : examPassages) {
        for (const std::string* copy : {&everything, &alphabet}) {
            const ExamPartResult r = scoreReception(passage, *copy);
            EXPECT_GE(double(r.correct) / r.total, examPassMark) << passage;
            EXPECT_EQ(r.accuracy, 0.0) << passage;
            EXPECT_FALSE(r.passed) << passage;
        }
    }
}

struct PassMarkCase {
    int total;
    int correct;
    int inserted;
    bool passed;
};

void PrintTo(const PassMarkCase& c, std::ostream* os) {
    *os << c.correct << " less " << c.inserted << " of " << c.total;
}

class PassMark : public ::testing::TestWithParam<PassMarkCase> {};

TEST_P(PassMark, SeventyPercentPasses) {
    const PassMarkCase& c = GetParam();
    std::vector<AlignedEntry> entries(std::size_t(c.correct),
                                      AlignedEntry{"A", "A", AlignMark::Ok});
    entries.push_back({"B", std::nullopt, AlignMark::Missing});
    entries.push_back({"B", "D", AlignMark::Wrong});
    entries.insert(entries.end(), std::size_t(c.inserted),
                   AlignedEntry{std::nullopt, "C", AlignMark::Extra});
    const ExamPartResult r = summarizeExamMarks(c.total, entries);
    EXPECT_EQ(r.correct, c.correct);
    EXPECT_EQ(r.inserted, c.inserted);
    EXPECT_EQ(r.passed, c.passed);
    EXPECT_GE(r.accuracy, 0.0);
    EXPECT_EQ(r.marks, entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassMark,
    ::testing::Values(PassMarkCase{100, 70, 0, true}, PassMarkCase{100, 69, 0, false},
                      PassMarkCase{100, 71, 1, true}, PassMarkCase{100, 70, 1, false},
                      PassMarkCase{10, 7, 0, true}, PassMarkCase{93, 65, 0, false},
                      PassMarkCase{93, 66, 0, true}, PassMarkCase{78, 55, 0, true},
                      PassMarkCase{78, 54, 0, false}, PassMarkCase{1, 1, 0, true},
                      PassMarkCase{0, 0, 0, false}, PassMarkCase{0, 0, 3, false},
                      PassMarkCase{5, 2, 4, false}));

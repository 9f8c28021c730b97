#include "exam/exam_passages.h"
#include "exam/exam_scoring.h"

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
            const auto sep = m.find_first_of("=>", 1);
            out.push_back({m.substr(0, sep), m.substr(sep + 1),
                           m[sep] == '=' ? AlignMark::Ok : AlignMark::Wrong});
        }
    }
    return out;
}

} // namespace

struct TransmissionCase {
    const char* name;
    const char* passage;
    Strings decoded;
    Strings expectedMarks;
    int correct;
};

void PrintTo(const TransmissionCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoreTransmission : public ::testing::TestWithParam<TransmissionCase> {};

TEST_P(ScoreTransmission, PositionByPosition) {
    const TransmissionCase& c = GetParam();
    const ExamPartResult r = scoreTransmission(c.passage, c.decoded);
    EXPECT_EQ(r.marks, marks(c.expectedMarks));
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
    EXPECT_DOUBLE_EQ(r.accuracy, c.total ? double(c.correct) / c.total : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreReception,
    ::testing::Values(
        ReceptionCase{"Exact", "CQ DE", "cq de", {"C=C", "Q=Q", "D=D", "E=E"}, 4, 4},
        ReceptionCase{"EmptyCopy", "ABC", "", {"A-", "B-", "C-"}, 3, 0},
        // The surplus letter of a doubled pair shows at the earlier place and costs nothing.
        ReceptionCase{"ExtraLetterFree", "AB", "AAB", {"+A", "A=A", "B=B"}, 2, 2},
        ReceptionCase{"DroppedOfDoubled", "AAB", "AB", {"A-", "A=A", "B=B"}, 3, 2},
        ReceptionCase{"DroppedMiddle", "ABC", "AC", {"A=A", "B-", "C=C"}, 3, 2},
        ReceptionCase{"SwapIsTwoWrong", "AB", "BA", {"A>B", "B>A"}, 2, 0},
        ReceptionCase{"WrongLast", "CQ DE", "CQ DF", {"C=C", "Q=Q", "D=D", "E>F"}, 4, 3},
        // Word spaces never count: a lost or added blank changes nothing.
        ReceptionCase{"SpacesIgnored", "CQ CQ", "C QCQ", {"C=C", "Q=Q", "C=C", "Q=Q"}, 4, 4},
        ReceptionCase{"TrailingExtras", "A", "AXY", {"A=A", "+X", "+Y"}, 1, 1},
        ReceptionCase{"EmptyPassage", "", "XY", {"+X", "+Y"}, 0, 0},
        ReceptionCase{"PunctuatedPassage", " PT? ", "", {"P-", "T-"}, 2, 0},
        ReceptionCase{"NothingCounted", ",.", "!?", {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreReception, CopyFormDoesNotMatter) {
    const ExamPartResult plain =
        scoreReception(examPassages[12], "EM 1901 MARCONI RECEBEU NA TERRA NOVA A LETRA S");
    const ExamPartResult typed =
        scoreReception(examPassages[12], "  em 1901, Marconi recebeu — na Terra-Nova a letra “s”!");
    EXPECT_EQ(typed, plain);
    EXPECT_EQ(plain.total, 93);
    EXPECT_EQ(plain.correct, 38);
}

TEST(ScoreReception, WholePassageCopiedPasses) {
    for (std::string_view passage : examPassages) {
        const ExamPartResult r = scoreReception(passage, passage);
        EXPECT_EQ(r.correct, r.total) << passage;
        EXPECT_TRUE(r.passed) << passage;
    }
}

struct PassMarkCase {
    int total;
    int correct;
    bool passed;
};

void PrintTo(const PassMarkCase& c, std::ostream* os) {
    *os << c.correct << " of " << c.total;
}

class PassMark : public ::testing::TestWithParam<PassMarkCase> {};

TEST_P(PassMark, SeventyPercentPasses) {
    const PassMarkCase& c = GetParam();
    std::vector<AlignedEntry> entries(std::size_t(c.correct),
                                      AlignedEntry{"A", "A", AlignMark::Ok});
    entries.push_back({"B", std::nullopt, AlignMark::Missing});
    entries.push_back({std::nullopt, "C", AlignMark::Extra});
    const ExamPartResult r = summarizeExamMarks(c.total, entries);
    EXPECT_EQ(r.correct, c.correct);
    EXPECT_EQ(r.passed, c.passed) << c.correct << " of " << c.total;
    EXPECT_EQ(r.marks, entries);
}

INSTANTIATE_TEST_SUITE_P(Cases, PassMark,
                         ::testing::Values(PassMarkCase{100, 70, true},
                                           PassMarkCase{100, 69, false}, PassMarkCase{10, 7, true},
                                           PassMarkCase{93, 65, false}, PassMarkCase{93, 66, true},
                                           PassMarkCase{78, 55, true}, PassMarkCase{78, 54, false},
                                           PassMarkCase{1, 1, true}, PassMarkCase{0, 0, false}));

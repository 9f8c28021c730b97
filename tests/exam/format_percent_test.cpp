/*
 * Checks how a share of right characters becomes a whole percent, and that the percent shown never
 * contradicts the 70 % pass mark. A table pins the text for single fractions, then a loop over
 * small counts compares fractions stored as doubles with plain integer arithmetic. The later tests
 * build marked parts with partWithCorrect, let summarizeExamMarks judge them, and hold its verdict
 * and accuracy against the formatted text for the real passage lengths.
 */
#include "exam/exam_passages.h"
#include "exam/exam_scoring.h"
#include "exam/exam_text.h"
#include "exam/format_percent.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>

using namespace ritmora::exam;
using ritmora::course::AlignedEntry;
using ritmora::course::AlignMark;

struct PercentCase {
    // A share, so 1.0 is 100 %. Negative, NaN and infinite values are expected to show as 0%.
    double fraction;
    const char* text;
};

// Without this, GoogleTest would print the case as raw bytes, including a pointer that can change
// between runs.
void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.fraction;
}

class FormatPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(FormatPercent, RoundedDownInThePtBrForm) {
    EXPECT_EQ(formatPercent(GetParam().fraction), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatPercent,
    ::testing::Values(PercentCase{0.0, "0%"}, PercentCase{1.0, "100%"},
                      // Doubles just below the exact value: a floating floor would show one less.
                      PercentCase{0.7, "70%"}, PercentCase{0.29, "29%"}, PercentCase{0.57, "57%"},
                      PercentCase{63.0 / 90.0, "70%"},
                      // Just below a whole percent: never rounded up.
                      PercentCase{65.0 / 93.0, "69%"}, PercentCase{66.0 / 93.0, "70%"},
                      PercentCase{0.875, "87%"}, PercentCase{0.999, "99%"},
                      PercentCase{2.0 / 3.0, "66%"}, PercentCase{0.004, "0%"},
                      PercentCase{12.34, "1.234%"}, PercentCase{-0.25, "0%"},
                      PercentCase{std::numeric_limits<double>::quiet_NaN(), "0%"},
                      PercentCase{std::numeric_limits<double>::infinity(), "0%"}));

// A stored accuracy is correct / total in double; its percentage must be the integer one.
TEST(ExamPercent, StoredFractionsGiveTheIntegerPercentOfTheirCounts) {
    // The integer division truncates: 65 of 93 gives 6500 / 93 = 69, and the double 65.0 / 93.0
    // must lead to the same 69.
    for (int total = 1; total <= 400; ++total)
        for (int correct = 0; correct <= total; ++correct)
            ASSERT_EQ(examPercentOfFraction(double(correct) / double(total)), correct * 100 / total)
                << correct << " of " << total;
    EXPECT_EQ(examPercentOfFraction(9973.0 / 9999.0), 99);
    EXPECT_EQ(formatPercent(65, 93), "69%");
    // An empty count shows 0% instead of dividing by zero.
    EXPECT_EQ(formatPercent(0, 0), "0%");
}

namespace {

// Each distinct number of counted characters among the passages, with the last count that
// fails and the first that passes (at least 70 %), and what each shows.
struct Boundary {
    int total;
    // In each row passing is failing + 1, so the pair straddles the limit: of 90 characters, 62 is
    // 68.9 % and 63 is exactly 70 %.
    int failing;
    const char* failingShows;
    int passing;
    const char* passingShows;
};
constexpr Boundary boundaries[] = {
    {78, 54, "69%", 55, "70%"},  {83, 58, "69%", 59, "71%"},  {87, 60, "68%", 61, "70%"},
    {90, 62, "68%", 63, "70%"},  {92, 64, "69%", 65, "70%"},  {93, 65, "69%", 66, "70%"},
    {95, 66, "69%", 67, "70%"},  {98, 68, "69%", 69, "70%"},  {99, 69, "69%", 70, "70%"},
    {100, 69, "69%", 70, "70%"}, {101, 70, "69%", 71, "70%"}, {102, 71, "69%", 72, "70%"},
    {103, 72, "69%", 73, "70%"},
};

// The first `correct` marks are Ok and the rest Wrong, with none missing or extra, so the accuracy
// comes down to correct / total.
ExamPartResult partWithCorrect(int total, int correct) {
    std::vector<AlignedEntry> marks;
    for (int k = 0; k < total; ++k)
        marks.push_back(k < correct ? AlignedEntry{"A", "A", AlignMark::Ok}
                                    : AlignedEntry{"A", "B", AlignMark::Wrong});
    return summarizeExamMarks(total, std::move(marks));
}

} // namespace

TEST(ExamPercent, BoundaryCountsOfEveryPassage) {
    std::set<int> totals;
    for (std::string_view passage : examPassages)
        totals.insert(int(examLetters(passage).size()));
    std::set<int> listed;
    for (const Boundary& b : boundaries)
        listed.insert(b.total);
    // Equality works both ways: a passage of a new length needs a row here, and a row whose length
    // no passage has any more must go.
    EXPECT_EQ(listed, totals) << "one row for each passage length";

    for (const Boundary& b : boundaries) {
        const ExamPartResult fails = partWithCorrect(b.total, b.failing);
        const ExamPartResult passes = partWithCorrect(b.total, b.passing);
        EXPECT_FALSE(fails.passed) << b.failing << " of " << b.total;
        EXPECT_TRUE(passes.passed) << b.passing << " of " << b.total;
        EXPECT_EQ(formatPercent(fails.accuracy), b.failingShows) << b.failing << " of " << b.total;
        EXPECT_EQ(formatPercent(passes.accuracy), b.passingShows) << b.passing << " of " << b.total;
    }
}

// Whatever the count, a failed part shows less than 70 % and a passed one at least 70 %.
TEST(ExamPercent, TheShownPercentAgreesWithThePassRuleForEveryCount) {
    for (std::string_view passage : examPassages) {
        const int total = int(examLetters(passage).size());
        for (int correct = 0; correct <= total; ++correct) {
            const ExamPartResult part = partWithCorrect(total, correct);
            // Compares two booleans, so a failed part showing 70 % is caught as well as a passed
            // one showing 69 %.
            ASSERT_EQ(examPercentOfFraction(part.accuracy) >= 70, part.passed)
                << correct << " of " << total;
            ASSERT_EQ(formatPercent(part.accuracy), formatPercent(correct, total));
        }
    }
}

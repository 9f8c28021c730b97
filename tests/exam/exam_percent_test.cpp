/*
 * Checks that the percentage shown for an exam part never contradicts its pass or fail result. The
 * passages supply only their counted lengths; the marks are made up and go straight to
 * summarizeExamMarks, so no alignment takes part. One test pins the counts on either side of the
 * pass mark, the other sweeps every possible count.
 */
#include "exam/exam_passages.h"
#include "exam/exam_scoring.h"
#include "exam/exam_text.h"
#include "text/whole_percent.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>

using namespace ritmora::exam;
using ritmora::course::AlignedEntry;
using ritmora::course::AlignMark;
using ritmora::text::formatWholePercent;
using ritmora::text::wholePercentOfFraction;

namespace {

// Each distinct number of counted characters among the passages, with the last count that
// fails and the first that passes (at least 70 %), and what each shows.
struct Boundary {
    int total;
    int failing;
    const char* failingShows;
    int passing;
    const char* passingShows;
};
// Percentages are cut down, not rounded: 65 of 93 is 69.89 % and must show 69%, since 70% would
// contradict the fail.
constexpr Boundary boundaries[] = {
    {78, 54, "69%", 55, "70%"},  {83, 58, "69%", 59, "71%"},  {87, 60, "68%", 61, "70%"},
    {90, 62, "68%", 63, "70%"},  {92, 64, "69%", 65, "70%"},  {93, 65, "69%", 66, "70%"},
    {95, 66, "69%", 67, "70%"},  {98, 68, "69%", 69, "70%"},  {99, 69, "69%", 70, "70%"},
    {100, 69, "69%", 70, "70%"}, {101, 70, "69%", 71, "70%"}, {102, 71, "69%", 72, "70%"},
    {103, 72, "69%", 73, "70%"},
};

ExamPartResult partWithCorrect(int total, int correct) {
    std::vector<AlignedEntry> marks;
    // The first `correct` entries are right and the rest wrong, with no extras to take credit
    // back.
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
    // Sets merge passages of equal length, and comparing them catches both a length without a row
    // and a row no passage uses.
    EXPECT_EQ(listed, totals) << "one row for each passage length";

    for (const Boundary& b : boundaries) {
        const ExamPartResult fails = partWithCorrect(b.total, b.failing);
        const ExamPartResult passes = partWithCorrect(b.total, b.passing);
        EXPECT_FALSE(fails.passed) << b.failing << " of " << b.total;
        EXPECT_TRUE(passes.passed) << b.passing << " of " << b.total;
        EXPECT_EQ(formatWholePercent(fails.accuracy), b.failingShows)
            << b.failing << " of " << b.total;
        EXPECT_EQ(formatWholePercent(passes.accuracy), b.passingShows)
            << b.passing << " of " << b.total;
    }
}

// Whatever the count, a failed part shows less than 70 % and a passed one at least 70 %.
TEST(ExamPercent, TheShownPercentAgreesWithThePassRuleForEveryCount) {
    for (std::string_view passage : examPassages) {
        const int total = int(examLetters(passage).size());
        for (int correct = 0; correct <= total; ++correct) {
            const ExamPartResult part = partWithCorrect(total, correct);
            ASSERT_EQ(wholePercentOfFraction(part.accuracy) >= 70, part.passed)
                << correct << " of " << total;
            // The fraction must show the same as the exact counts: 0.29 * 100 is slightly below 29
            // in a double, so plain truncation would show 28% for 29 of 100.
            ASSERT_EQ(formatWholePercent(part.accuracy), formatWholePercent(correct, total));
        }
    }
}

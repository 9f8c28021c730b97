/*
 * Checks how two random draws become two different passages, one to send and one to copy. Scripted
 * sources fix the draws, and indexOf turns the chosen texts back into list positions that can be
 * compared. The last test uses the system source, where only range and difference can be checked.
 */
#include "exam/exam_passages.h"
#include "exam/pick_exam_passages.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

using namespace ritmora::exam;

namespace {

// Plays back the given values in order.
ritmora::text::RandomSource sequence(std::vector<double> values) {
    // The counter is shared because the lambda's call is const and copies of the source must
    // continue the same sequence. A draw past the given values throws from at().
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] { return values.at((*next)++); };
}

std::size_t indexOf(const std::string& passage) {
    for (std::size_t i = 0; i < examPassageCount; ++i)
        if (examPassages[i] == passage)
            return i;
    // One past the last index means the text is not in the list.
    return examPassageCount;
}

const double justBelowOne = std::nextafter(1.0, 0.0);

} // namespace

struct PickCase {
    // The first draw picks tx among the 22 passages, the second a step past it among the other 21,
    // wrapping round. For 0.5 and 0.5: 0.5 * 22 = 11, then 0.5 * 21 gives step 10, and (11 + 1 +
    // 10) % 22 = 0.
    double first;
    double second;
    std::size_t tx;
    std::size_t rx;
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.first << ", " << c.second;
}

class PickExamPassages : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickExamPassages, FixedSources) {
    const PickCase& c = GetParam();
    const PassagePair pair = pickExamPassages(sequence({c.first, c.second}));
    EXPECT_EQ(indexOf(pair.tx), c.tx);
    EXPECT_EQ(indexOf(pair.rx), c.rx);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickExamPassages,
    ::testing::Values(PickCase{0.0, 0.0, 0, 1}, PickCase{0.0, justBelowOne, 0, 21},
                      PickCase{justBelowOne, 0.0, 21, 0},
                      PickCase{justBelowOne, justBelowOne, 21, 20}, PickCase{0.5, 0.5, 11, 0},
                      PickCase{0.5, 0.45, 11, 21},
                      // A faulty source is clamped instead of reading past the list.
                      PickCase{1.0, 1.0, 21, 20}, PickCase{-0.5, -0.5, 0, 1},
                      PickCase{std::numeric_limits<double>::quiet_NaN(), 0.0, 0, 1}));

TEST(PickExamPassages, EveryOtherPassageOnceForEachSend) {
    for (std::size_t i = 0; i < examPassageCount; ++i) {
        std::set<std::size_t> rx;
        for (std::size_t k = 0; k + 1 < examPassageCount; ++k) {
            // Half a slot in keeps the draw away from rounding at the slot's edges: i = 3 gives
            // 3.5 / 22, which scales back to 3.5 and so to 3.
            const double first = (double(i) + 0.5) / double(examPassageCount);
            const double second = (double(k) + 0.5) / double(examPassageCount - 1);
            const PassagePair pair = pickExamPassages(sequence({first, second}));
            ASSERT_EQ(indexOf(pair.tx), i);
            rx.insert(indexOf(pair.rx));
        }
        // Together the three checks prove that the 21 draws reach each other passage once: all
        // distinct, none equal to tx, none unknown.
        EXPECT_EQ(rx.size(), examPassageCount - 1) << "tx " << i;
        EXPECT_FALSE(rx.count(i)) << "tx " << i;
        EXPECT_FALSE(rx.count(examPassageCount)) << "tx " << i;
    }
}

TEST(PickExamPassages, SystemSourceStaysInRange) {
    const ritmora::text::RandomSource random = ritmora::text::systemRandomSource();
    for (int k = 0; k < 1000; ++k) {
        const double r = random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    const PassagePair pair = pickExamPassages();
    EXPECT_NE(pair.tx, pair.rx);
    EXPECT_LT(indexOf(pair.tx), examPassageCount);
    EXPECT_LT(indexOf(pair.rx), examPassageCount);
}

// The sending-rhythm analysis over keyed timelines whose timing is known: the unit found from the
// marks, the gaps sorted into their kinds, the histograms, the score and the advice that names
// what strays most.

#include "practice/sending_rhythm.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ritmora::practice;

namespace {

// Marks and gaps are in units, so unitMs alone scales the whole timeline. The defaults are
// standard timing, with dahs of 3 units and gaps of 1, 3 and 7. The field order matters, since the
// table of cases below fills this struct by position.
struct Timing {
    double unitMs = 60;
    double dahUnits = 3;
    double elementGap = 1;
    double characterGap = 3;
    double wordGap = 7;
};

// Tones for patterns written as ".-- .-." with "/" between words.
std::vector<KeyedTone> keyed(const std::string& patterns, const Timing& t) {
    std::vector<KeyedTone> tones;
    double at = 0;
    bool first = true;
    // The gap asked for by separators since the last tone. Zero means there was none, so the next
    // tone follows after elementGap.
    double pendingGap = 0;
    for (char c : patterns) {
        if (c == ' ') {
            // Taking the maximum keeps a word gap that is already pending: in "... / .--." the
            // first blank sets 3, the slash raises it to 7 and the second blank leaves it at 7.
            pendingGap = std::max(pendingGap, t.characterGap);
            continue;
        }
        if (c == '/') {
            pendingGap = t.wordGap;
            continue;
        }
        // The gap is added in front of a tone rather than behind it, so the first tone starts at 0
        // and separators at the end of the pattern add nothing.
        if (!first)
            at += (pendingGap > 0 ? pendingGap : t.elementGap) * t.unitMs;
        first = false;
        pendingGap = 0;
        const double length = (c == '-' ? t.dahUnits : 1) * t.unitMs;
        tones.push_back({at, at + length});
        at += length;
    }
    return tones;
}

// One PARIS has 10 dits and 4 dahs, so the pair has 28 marks and 27 gaps: 18 inside letters, 8
// between letters and 1 between the words.
const std::string paris = ".--. .- .-. .. ... / .--. .- .-. .. ...";

} // namespace

TEST(SendingRhythm, PerfectlyTimedParisScoresFull) {
    const auto rhythm = analyzeSendingRhythm(keyed(paris, {}));
    ASSERT_TRUE(rhythm);
    EXPECT_NEAR(rhythm->unitMs, 60, 1e-9);
    EXPECT_NEAR(rhythm->dahToDit, 3, 1e-9);
    EXPECT_EQ(rhythm->dits.count, 20);
    EXPECT_EQ(rhythm->dahs.count, 8);
    // PARIS twice: 3 + 1 + 2 + 1 + 2 gaps within its letters, 4 between them.
    EXPECT_EQ(rhythm->elementGaps.count, 2 * (3 + 1 + 2 + 1 + 2));
    EXPECT_EQ(rhythm->characterGaps.count, 8);
    EXPECT_EQ(rhythm->wordGaps.count, 1);
    EXPECT_EQ(rhythm->score, 100);
    // With nothing straying there is no worst part, and the advice falls back to praise.
    EXPECT_FALSE(rhythm->worst);
    EXPECT_EQ(rhythm->advice, "Ritmo muito bom: marcas e espaços no tempo certo. Continue assim.");
}

TEST(SendingRhythm, ShortLetterGapsAreMeasuredBinnedAndNamed) {
    Timing t;
    t.characterGap = 2.1;
    const auto rhythm = analyzeSendingRhythm(keyed(paris, t));
    ASSERT_TRUE(rhythm);
    EXPECT_NEAR(rhythm->characterGaps.meanUnits, 2.1, 1e-9);
    // The deviation is relative to the ideal length: (3 - 2.1) / 3 = 0.3.
    EXPECT_NEAR(rhythm->characterGaps.deviation, 0.3, 1e-9);
    // 2.1 units falls in the bin [2, 2.5).
    EXPECT_EQ(rhythm->characterGaps.histogram.counts[4], 8);
    // The bins are half a unit wide, so the exact one-unit gaps all land in bin 2, which starts at
    // 1.
    EXPECT_EQ(rhythm->elementGaps.histogram.counts[2], rhythm->elementGaps.count);
    ASSERT_TRUE(rhythm->worst);
    EXPECT_EQ(*rhythm->worst, RhythmPart::CharacterGap);
    EXPECT_EQ(rhythm->advice,
              "Seus espaços entre letras estão curtos: 2,1 unidades em média; o ideal é 3.");
    // Only the letter gaps stray, by 30 %, weighed 1.5 of 4.5.
    EXPECT_EQ(rhythm->score, 90);
}

// Two of the cases let a second part stray a little, so naming the first stray part found would
// not do. For the long word gaps, 11 is off by 4/7 or about 0.57, against 0.07 for letter gaps of
// 3.2. For the long element gaps, 1.6 is off by 0.6, against 0.13 for letter gaps of 3.4.
TEST(SendingRhythm, TheWorstDeviationIsTheOneNamed) {
    struct Case {
        const char* name;
        Timing timing;
        RhythmPart worst;
        const char* advice;
    };
    const Case cases[] = {
        {"short dahs",
         {60, 2.2, 1, 3, 7},
         RhythmPart::Dah,
         "Seus traços estão curtos: 2,2 vezes o ponto em média; o ideal é 3."},
        {"long word gaps",
         {60, 3, 1, 3.2, 11},
         RhythmPart::WordGap,
         "Seus espaços entre palavras estão longos: 11,0 unidades em média; o ideal é 7."},
        {"long element gaps",
         {60, 3, 1.6, 3.4, 7},
         RhythmPart::ElementGap,
         "Seus espaços dentro das letras estão longos: 1,6 unidades em média; o ideal é 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rhythm = analyzeSendingRhythm(keyed(paris, c.timing));
        ASSERT_TRUE(rhythm);
        // worst is optional and is dereferenced on the next line, so an empty one has to end the
        // test here.
        ASSERT_TRUE(rhythm->worst);
        EXPECT_EQ(*rhythm->worst, c.worst);
        EXPECT_EQ(rhythm->advice, c.advice);
        EXPECT_LT(rhythm->score, 100);
    }
}

TEST(SendingRhythm, TheUnitIsTheLearnersOwnAndPausesAreLeftOut) {
    // A slow straight key: 150 ms units, then a long pause before sending again.
    Timing t;
    t.unitMs = 150;
    std::vector<KeyedTone> tones = keyed(".. ..", t);
    // Read before the loop, because back() changes with each tone appended. The first run lasts 9
    // units or 1350 ms, so the second starts at 1350 + 3000 = 4350 ms.
    const double resume = tones.back().endMs + 20 * 150;
    for (KeyedTone tone : keyed(".. ..", t))
        tones.push_back({tone.startMs + resume, tone.endMs + resume});
    const auto rhythm = analyzeSendingRhythm(tones);
    ASSERT_TRUE(rhythm);
    EXPECT_NEAR(rhythm->unitMs, 150, 1e-9);
    // Without dahs the ratio is reported as 0, and the score below is still full: kinds of mark or
    // gap that never occur cost nothing.
    EXPECT_EQ(rhythm->dahs.count, 0);
    EXPECT_EQ(rhythm->dahToDit, 0);
    EXPECT_EQ(rhythm->characterGaps.count, 2);
    // The 20-unit pause is dropped rather than counted as a very long word gap, which would have
    // pulled the score down.
    EXPECT_EQ(rhythm->wordGaps.count, 0);
    EXPECT_EQ(rhythm->score, 100);
}

// Three tones are too few for a result. In the last call {100, 100} has no length and {300, 200}
// ends before it starts, so only two of its four tones count.
TEST(SendingRhythm, TooLittleSaysNothing) {
    EXPECT_FALSE(analyzeSendingRhythm(keyed(".-.", {})));
    EXPECT_FALSE(analyzeSendingRhythm({}));
    // Empty and reversed tones are not tones.
    EXPECT_FALSE(analyzeSendingRhythm({{0, 60}, {100, 100}, {300, 200}, {400, 460}}));
}

/*
 * Checks the unit and gap lengths worked out from a character speed and an effective speed. Equal
 * speeds give gaps of 3 and 7 units; a lower effective speed lengthens the gaps alone.
 */
#include "morse/timing.h"

#include <gtest/gtest.h>

using namespace ritmora::morse;

TEST(Timing, StandardSpacing) {
    EXPECT_DOUBLE_EQ(unitSeconds(20), 0.06);
    const struct {
        double c, e, unit, charGap, wordGap;
    } cases[] = {{20, 20, 0.06, 0.18, 0.42}, {15, 15, 0.08, 0.24, 0.56}, {5, 5, 0.24, 0.72, 1.68}};
    for (const auto& k : cases) {
        const Timing t = timingFor(k.c, k.e);
        EXPECT_DOUBLE_EQ(t.unit, k.unit);
        EXPECT_DOUBLE_EQ(t.charGap, k.charGap);
        EXPECT_DOUBLE_EQ(t.wordGap, k.wordGap);
    }
}

TEST(Timing, FarnsworthStretchesOnlyTheGapsBetweenCharacters) {
    const Timing t = timingFor(18, 10);
    // A word at 10 wpm lasts 6 s; less 31 units of 1.2/18 s, that leaves 708/180 s for 19 units of
    // gap (4 × 3 + 7).
    const double ta = 708.0 / 180.0;
    EXPECT_DOUBLE_EQ(t.unit, 1.2 / 18);
    EXPECT_DOUBLE_EQ(t.charGap, 3 * ta / 19);
    EXPECT_DOUBLE_EQ(t.wordGap, 7 * ta / 19);
    // A standard word (31 units of marks and inner gaps, 4 char gaps, 1 word gap) at 10 wpm.
    EXPECT_NEAR(31 * t.unit + 4 * t.charGap + t.wordGap, 60.0 / 10, 1e-9);
}

TEST(Timing, EffectiveSpeedAboveCharacterSpeedIsIgnored) {
    const Timing a = timingFor(10, 18), b = timingFor(10, 10);
    EXPECT_DOUBLE_EQ(a.unit, b.unit);
    EXPECT_DOUBLE_EQ(a.charGap, b.charGap);
    EXPECT_DOUBLE_EQ(a.wordGap, b.wordGap);
}

#include "drill_widgets/tape_layout.h"

#include <gtest/gtest.h>

namespace ritmora::drill_widgets {
namespace {

TEST(TapeTint, AKeyedDahIsTealForOneAndAHalfDitsThenAmber) {
    // At 20 wpm a dit lasts 60 ms.
    EXPECT_EQ(toneTint(60, true, 20), TapeTint::Teal);
    EXPECT_EQ(toneTint(90, true, 20), TapeTint::Teal);
    EXPECT_EQ(toneTint(91, true, 20), TapeTint::Amber);
    // Once it ends, only more than two dits is a dah.
    EXPECT_EQ(toneTint(100, false, 20), TapeTint::Teal);
    EXPECT_EQ(toneTint(120, false, 20), TapeTint::Teal);
    EXPECT_EQ(toneTint(180, false, 20), TapeTint::Amber);
    // The dit length follows the keyer speed.
    EXPECT_EQ(toneTint(100, true, 10), TapeTint::Teal);
}

TEST(TapeLayout, TimeRunsRightToLeftFromThePresent) {
    const TapeSize size{638, 150, 6};
    // One second is a sixth of the 600 px between the present and the tape's far end.
    const TapeFrame frame = layTape({{9000, 9060.0}, {9900, std::nullopt}}, {}, 10000, size, 20);
    EXPECT_DOUBLE_EQ(frame.presentX, 610);
    EXPECT_DOUBLE_EQ(frame.lineY, 90);
    ASSERT_EQ(frame.bars.size(), 2u);
    EXPECT_DOUBLE_EQ(frame.bars[0].x, 510);
    EXPECT_DOUBLE_EQ(frame.bars[0].width, 6);
    EXPECT_FALSE(frame.bars[0].sounding);
    EXPECT_DOUBLE_EQ(frame.bars[1].x, 600);
    EXPECT_DOUBLE_EQ(frame.bars[1].width, 10);
    EXPECT_TRUE(frame.bars[1].sounding);
    EXPECT_EQ(frame.bars[1].tint, TapeTint::Amber); // 100 ms sounding at 20 wpm
}

TEST(TapeLayout, ShortBarsKeepAVisibleWidthAndOldOnesLeave) {
    const TapeSize size{638, 150, 6};
    const TapeFrame frame =
        layTape({{3000, 3500.0}, {3990, 4001.0}, {9990, 9991.0}}, {}, 10000, size, 20);
    ASSERT_EQ(frame.bars.size(), 2u); // the first ended more than six seconds ago
    EXPECT_DOUBLE_EQ(frame.bars[1].width, tapeMinBarWidth);
    EXPECT_TRUE(layTape({}, {}, 10000, size, 20).bars.empty());
    EXPECT_FALSE(layTape({}, {}, 10000, size, 20).busy());
}

TEST(TapeLayout, CharactersFadeInSettleAndLeavePastTheLeftEdge) {
    const TapeSize size{638, 150, 6};
    const TapeFrame fresh = layTape({}, {{10000, "K"}}, 10000, size, 20);
    ASSERT_EQ(fresh.texts.size(), 1u);
    EXPECT_DOUBLE_EQ(fresh.texts[0].x, 600);          // 10 px left of its moment
    EXPECT_DOUBLE_EQ(fresh.texts[0].opacity, 0.4);    // fading in
    EXPECT_DOUBLE_EQ(fresh.texts[0].bottom, 90 - 36); // 6 px above where it settles

    const TapeFrame half = layTape({}, {{10000, "K"}}, 10120, size, 20);
    EXPECT_NEAR(half.texts[0].opacity, 0.7, 1e-9);

    const TapeFrame settled = layTape({}, {{10000, "K"}}, 10500, size, 20);
    EXPECT_DOUBLE_EQ(settled.texts[0].opacity, 1);
    EXPECT_DOUBLE_EQ(settled.texts[0].bottom, 60); // 30 px above the line

    // x = 600 - age / 10: drawn down to 20 px past the left edge.
    EXPECT_EQ(layTape({}, {{0, "K"}}, 6199, size, 20).texts.size(), 1u);
    EXPECT_TRUE(layTape({}, {{0, "K"}}, 6202, size, 20).texts.empty());
}

} // namespace
} // namespace ritmora::drill_widgets

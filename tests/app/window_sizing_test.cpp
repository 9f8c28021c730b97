/*
 * Checks the arithmetic that turns a monitor's work area, its scale and the window's frame into an
 * inner size and a centred position. Areas and measured window sizes are in physical pixels, while
 * fitted sizes and frames are logical, so pixel values are divided by the scale first. The frame
 * is outer minus inner size; passing the same size twice means no frame.
 */
#include "app/window_sizing.h"

#include <gtest/gtest.h>

using namespace ritmora::app;

TEST(WindowSizing, FullHdWithTaskbarAndFrame) {
    // Work area 1920 x 1040 at scale 1, frame 16 x 39.
    const Monitor m{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0};
    const LogicalSize s = fittedInnerSize(m, {1440, 1000}, {1456, 1039});
    EXPECT_DOUBLE_EQ(s.width, 1440);
    // 1040 less the 39 frame and a margin of 16; the width has room to spare and stops at its cap
    // of 1440.
    EXPECT_DOUBLE_EQ(s.height, 985);
}

TEST(WindowSizing, ScaledSmallAreaKeepsFixedMargins) {
    const Monitor m{{0, 0, 1280, 720}, {0, 0, 1280, 720}, 1.5};
    const LogicalSize s = fittedInnerSize(m, {1500, 1500}, {1500, 1500});
    // The margins, 24 across and 16 down, come off after the division by scale: 720 / 1.5 - 16 =
    // 464.
    EXPECT_DOUBLE_EQ(s.width, 1280 / 1.5 - 24);
    EXPECT_DOUBLE_EQ(s.height, 464);
}

TEST(WindowSizing, TinyAreaStillGivesTheSmallestSize) {
    const Monitor m{{0, 0, 200, 100}, {0, 0, 200, 100}, 1.0};
    const LogicalSize s = fittedInnerSize(m, {100, 100}, {100, 100});
    // Less the margins only 176 x 84 would remain, so the minimum wins even though the window then
    // exceeds the work area.
    EXPECT_DOUBLE_EQ(s.width, 320);
    EXPECT_DOUBLE_EQ(s.height, 240);
}

TEST(WindowSizing, LargeMonitorIsCappedAt1440By1080) {
    const Monitor m{{0, 0, 3840, 2160}, {0, 0, 3840, 2100}, 1.0};
    const LogicalSize s = fittedInnerSize(m, {1440, 1000}, {1440, 1000});
    EXPECT_DOUBLE_EQ(s.width, 1440);
    EXPECT_DOUBLE_EQ(s.height, 1080);
}

TEST(WindowSizing, ImplausibleFramesCountAsNone) {
    const struct {
        PixelSize inner, outer;
        double scale;
        double width, height;
    } cases[] = {
        {{1440, 1000}, {1456, 1039}, 1.0, 16, 39},
        {{1440, 1000}, {1540, 1039}, 1.0, 0, 0}, // wider than 64
        {{1440, 1000}, {1456, 1121}, 1.0, 0, 0}, // taller than 120
        {{1440, 1000}, {1456, 1120}, 1.0, 16, 120},
        {{0, 1000}, {16, 1039}, 1.0, 0, 0},      // no inner size yet
        {{1440, 1000}, {1400, 1039}, 1.0, 0, 0}, // inner larger than outer
        {{2880, 2000}, {2912, 2078}, 2.0, 16, 39},
    };
    for (const auto& c : cases) {
        // One implausible dimension discards both. At scale 2 the 32 x 78 pixel difference becomes
        // 16 x 39.
        const LogicalSize f = frameSize(c.inner, c.outer, c.scale);
        EXPECT_DOUBLE_EQ(f.width, c.width);
        EXPECT_DOUBLE_EQ(f.height, c.height);
    }
}

TEST(WindowSizing, EmptyWorkAreaFallsBackToTheMonitor) {
    const Monitor m{{100, 50, 1600, 900}, {0, 0, 0, 0}, 1.0};
    const PixelRect area = sizingArea(m);
    EXPECT_EQ(area.x, 100);
    EXPECT_EQ(area.width, 1600);
    EXPECT_DOUBLE_EQ(fittedInnerSize(m, {1, 1}, {1, 1}).height, 900 - 16);
}

TEST(WindowSizing, CentringRoundsDownAndNeverGoesNegative) {
    EXPECT_EQ(centredPosition({0, 0, 1920, 1040}, {1456, 1024}), (PixelPoint{232, 8}));
    // The spare single pixel halves to 0, and the area's own origin is added.
    EXPECT_EQ(centredPosition({1920, 0, 1281, 1024}, {1280, 1023}), (PixelPoint{1920, 0}));
    // Halving the negative spare space would give x = 10 - 100; the window stays at the area's
    // corner instead.
    EXPECT_EQ(centredPosition({10, 20, 800, 600}, {1000, 700}), (PixelPoint{10, 20}));
}

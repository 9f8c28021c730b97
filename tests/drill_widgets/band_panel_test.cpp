/*
 * Checks the texts of the band conditions panel: the word for a signal-to-noise ratio, the
 * one-line summary of the settings, and the conversion of fading depth between fraction and
 * percentage.
 */
#include "drill_widgets/band_panel.h"

#include <gtest/gtest.h>

namespace ritmora::drill_widgets {
namespace {

using namespace state;

TEST(BandPanel, TheRatioIsNamedByHowHardItIsToCopy) {
    // The values sit on both sides of each limit: 12 and 11, 6 and 5, 0 and -1.
    const std::pair<int, const char*> bands[] = {
        {20, "Confortável"}, {12, "Confortável"}, {11, "Moderado"},      {6, "Moderado"},
        {5, "Difícil"},      {0, "Difícil"},      {-1, "Muito difícil"}, {-6, "Muito difícil"}};
    for (const auto& [snr, word] : bands)
        EXPECT_TRUE(snrDifficulty(snr).starts_with(std::string(word) + ":")) << snr;
    EXPECT_EQ(formatSnrDb(10), "+10");
    EXPECT_EQ(formatSnrDb(0), "0");
    // The sign is the typographic minus U+2212, not a hyphen. The escape takes exactly four
    // digits, so the final 3 is the number.
    EXPECT_EQ(formatSnrDb(-3), "\u22123");
}

TEST(BandPanel, TheSummaryNamesWhatIsOn) {
    Settings s;
    EXPECT_EQ(bandSummary(s), "Desligadas: o sinal chega limpo.");
    s.bandQrm = true; // nothing of it counts while the conditions are off
    EXPECT_EQ(bandSummary(s), "Desligadas: o sinal chega limpo.");
    s.bandQrm = false;
    s.bandOn = true;
    EXPECT_EQ(bandSummary(s), "Sinal 10 dB acima do ruído");
    s.bandSnrDb = 0;
    EXPECT_EQ(bandSummary(s), "Sinal no nível do ruído");
    s.bandSnrDb = -4;
    s.bandQsbDepth = 0.35;
    s.bandQsbPeriod = 12;
    s.bandQrm = true;
    s.bandChirp = true;
    EXPECT_EQ(bandSummary(s),
              "Sinal 4 dB abaixo do ruído · QSB de 35% a cada 12 s · QRM · chirp leve");
}

TEST(BandPanel, FadingDepthAsAWholePercentage) {
    // Steps of 5 must survive the way to a fraction and back.
    for (int percent = 0; percent <= 100; percent += 5)
        EXPECT_EQ(qsbPercent(qsbDepthFromPercent(percent)), percent) << percent;
    EXPECT_EQ(qsbPercent(0.35), 35);
    // 0.4 percent rounds down to 0.
    EXPECT_EQ(qsbPercent(0.004), 0);
}

} // namespace
} // namespace ritmora::drill_widgets

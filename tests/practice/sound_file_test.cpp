// The practice screens' sound files: the header tells exactly the samples rendered, at the one
// rate, with or without the band conditions, and the name follows the one rule.

#include "practice/sound_file.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace ritmora;

namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
           std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

} // namespace

TEST(SoundFile, TheHeaderTellsTheSamplesRendered) {
    const auto segments = morse::buildSegments("CQ DE", 20, 20);
    audio::CwConfig config;
    audio::BandSetup noisy;
    noisy.conditions.on = true;
    noisy.conditions.noise = true;
    noisy.interference = morse::buildSegments("TEST", 16, 16);
    for (const audio::BandSetup& band : {audio::BandSetup{}, noisy}) {
        const std::vector<std::uint8_t> wav = practice::renderWav(segments, config, band);
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(le32(wav, 24), std::uint32_t(practice::soundFileRate));
        EXPECT_EQ(le32(wav, 40), wav.size() - 44);
        EXPECT_EQ(wav.size() - 44, 2 * audio::sampleCount(segments, practice::soundFileRate));
    }
}

TEST(SoundFile, OneNamingRule) {
    EXPECT_EQ(practice::soundFileName("pratica-livre"), "ritmora-pratica-livre.wav");
    EXPECT_EQ(practice::soundFileName("koch-licao-12"), "ritmora-koch-licao-12.wav");
}

#include "audio/offline_renderer.h"
#include "morse/segments.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace ritmora::audio;
using ritmora::morse::Segment;
using T = ProcessorMessageType;

namespace {

CwConfig loud(double volume = 1, double toneHz = 600) {
    CwConfig c;
    c.volume = volume;
    c.toneHz = toneHz;
    return c;
}

std::vector<ProcessorMessage> ofType(const std::vector<ProcessorMessage>& all, T type) {
    std::vector<ProcessorMessage> out;
    for (const auto& m : all)
        if (m.type == type)
            out.push_back(m);
    return out;
}

// The raised-cosine envelope after n samples of rising (n > 0) from silence.
double envelope(double gain) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * gain);
}

} // namespace

TEST(CwProcessor, RampsTake240SamplesAndThePeakIsPointSix) {
    OfflineRenderer r(48000);
    const PlayList list{1, {{0.1, true, std::nullopt}, {0.1, false, std::nullopt}}};
    r.post(EngineMessage::configure(loud()));
    r.post(EngineMessage::start(&list));
    const std::vector<float> x = r.render(9600);

    // Tone on for samples 0..4799; the gain rises 1/240 a sample and falls likewise.
    const double w = 2 * std::numbers::pi * 600 / 48000;
    float peak = 0;
    for (int i = 0; i < 9600; ++i) {
        const double gain =
            i < 4800 ? std::min(1.0, (i + 1) / 240.0) : std::max(0.0, 1 - (i - 4799) / 240.0);
        const double carrier = std::sin(w * (i + 1));
        if (std::abs(carrier) > 0.05) {
            ASSERT_NEAR(x[std::size_t(i)] / (0.6 * carrier), envelope(gain), 1e-5) << i;
        }
        peak = std::max(peak, std::abs(x[std::size_t(i)]));
        if (i >= 4800 + 239) {
            ASSERT_EQ(x[std::size_t(i)], 0.0f) << i;
        }
    }
    EXPECT_FLOAT_EQ(peak, 0.6f);
    // The envelope reaches full level on the 240th sample of the tone, not later.
    EXPECT_FLOAT_EQ(x[19], 0.6f * float(envelope(20 / 240.0)));
    EXPECT_FLOAT_EQ(x[259], 0.6f); // sin(260 w) = sin(6.5 pi) = 1, at full gain

    const auto tones = ofType(r.messages(), T::Tone);
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_TRUE(tones[0].on);
    EXPECT_EQ(tones[0].sample, 0u);
    EXPECT_FALSE(tones[1].on);
    EXPECT_EQ(tones[1].sample, 4800u);
}

TEST(CwProcessor, EveryChannelCarriesChannelZero) {
    OfflineRenderer r(48000, 2, 128);
    const PlayList list{1, {{0.01, true, std::nullopt}}};
    r.post(EngineMessage::start(&list));
    r.renderBlock(128);
    EXPECT_EQ(r.channel(0), r.channel(1));
    EXPECT_NE(r.channel(0)[127], 0.0f);
}

TEST(CwProcessor, SilentAtVolumeZeroButMessagesStillFlow) {
    OfflineRenderer r(48000);
    const auto segments = ritmora::morse::buildSegments("E", 20);
    const PlayList list{7, segments};
    r.post(EngineMessage::configure(loud(0)));
    r.post(EngineMessage::start(&list));
    for (float s : r.render(48000))
        ASSERT_EQ(s, 0.0f);
    const auto& m = r.messages();
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].type, T::Mark);
    EXPECT_EQ(m[1].type, T::Tone);
    EXPECT_EQ(m[2].type, T::Tone);
    EXPECT_EQ(m[3].type, T::Done);
    EXPECT_EQ(m[3].id, 7);
}

TEST(CwProcessor, ParisAtTwentyPlaysFor2_76Seconds) {
    OfflineRenderer r(48000);
    const PlayList list{3, ritmora::morse::buildSegments("PARIS", 20)};
    ASSERT_EQ(list.segments.size(), 28u);
    r.post(EngineMessage::start(&list));
    r.render(48000 * 3);
    const auto marks = ofType(r.messages(), T::Mark);
    ASSERT_EQ(marks.size(), 5u);
    // P .--. is 11 units plus 3 of gap: A starts at 14 units, R (.-.) at 14+5+3=22, I at
    // 22+7+3=32, S at 32+3+3=38 units; a unit is 2880 samples.
    const std::uint64_t starts[] = {0, 14, 22, 32, 38};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(marks[std::size_t(k)].index, k);
        EXPECT_EQ(marks[std::size_t(k)].sample, starts[k] * 2880);
    }
    EXPECT_EQ(ofType(r.messages(), T::Tone).size(), 28u); // 14 on, 14 off
    const auto done = ofType(r.messages(), T::Done);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].id, 3);
    EXPECT_EQ(done[0].sample, 132480u); // the final gap is played in full first
}

TEST(CwProcessor, ReplacingPlaySendsDoneBeforeTheNewMarks) {
    OfflineRenderer r(48000, 2, 128);
    const PlayList first{1, ritmora::morse::buildSegments("TEST", 20)};
    const PlayList second{2, ritmora::morse::buildSegments("E", 20)};
    r.post(EngineMessage::start(&first));
    r.render(128 * 10);
    r.clearMessages();
    r.post(EngineMessage::start(&second));
    r.renderBlock(128);
    const auto& m = r.messages();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0].type, T::Done);
    EXPECT_EQ(m[0].id, 1);
    // The new play's first mark comes on the first sample of the block after "play".
    EXPECT_EQ(m[1].type, T::Mark);
    EXPECT_EQ(m[1].id, 2);
    EXPECT_EQ(m[1].index, 0);
    EXPECT_EQ(m[1].sample, 128u * 10);
    r.render(48000);
    EXPECT_EQ(ofType(r.messages(), T::Done).size(), 2u); // "done" once per play
}

TEST(CwProcessor, StopEndsAPlayOnceAndIsSilentOtherwise) {
    OfflineRenderer r(48000, 2, 128);
    r.post(EngineMessage::stop());
    r.renderBlock(128);
    EXPECT_TRUE(r.messages().empty());

    const PlayList list{5, ritmora::morse::buildSegments("TEST", 20)};
    r.post(EngineMessage::start(&list));
    r.renderBlock(128);
    r.post(EngineMessage::stop());
    r.post(EngineMessage::stop());
    r.render(48000);
    const auto done = ofType(r.messages(), T::Done);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].id, 5);
    EXPECT_EQ(done[0].sample, 256u); // the block after the one that started it
    EXPECT_FALSE(ofType(r.messages(), T::Tone).back().on);
}

TEST(CwProcessor, EachSegmentIsRoundedOnItsOwnAndZeroLengthKeepsItsMark) {
    OfflineRenderer r(48000, 1, 64);
    const double oneAndAHalf = 1.5 / 48000;
    const PlayList list{9,
                        {{oneAndAHalf, true, 0},
                         {0, true, 1}, // zero samples: skipped, but its mark is sent
                         {oneAndAHalf, false, std::nullopt},
                         {oneAndAHalf, true, 2}}};
    r.post(EngineMessage::start(&list));
    r.renderBlock(64);
    std::vector<std::pair<int, std::uint64_t>> marks;
    for (const auto& m : ofType(r.messages(), T::Mark))
        marks.emplace_back(m.index, m.sample);
    EXPECT_EQ(marks, (std::vector<std::pair<int, std::uint64_t>>{{0, 0}, {1, 2}, {2, 4}}));
    // 2 + 0 + 2 + 2 samples, not the 4.5 of a running total.
    EXPECT_EQ(ofType(r.messages(), T::Done).at(0).sample, 6u);
}

TEST(CwProcessor, EmptyListIsDoneOnTheFirstSample) {
    OfflineRenderer r(48000, 1, 64);
    const PlayList list{4, {}};
    r.renderBlock(64);
    r.post(EngineMessage::start(&list));
    r.renderBlock(64);
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].type, T::Done);
    EXPECT_EQ(r.messages()[0].sample, 64u);
}

TEST(CwProcessor, WithinASampleMarkComesBeforeToneAndKeyerMessagesCloseTheBlock) {
    OfflineRenderer r(48000, 1, 64);
    const PlayList list{1, ritmora::morse::buildSegments("T", 20)};
    r.post(EngineMessage::paddle(ritmora::morse::Element::Dah, true));
    r.post(EngineMessage::start(&list));
    r.renderBlock(64);
    const auto& m = r.messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].type, T::Mark);
    EXPECT_EQ(m[1].type, T::Tone);
    EXPECT_EQ(m[1].sample, 0u);
    EXPECT_EQ(m[2].type, T::Keyer);
    EXPECT_EQ(m[2].event.type, KeyerEventType::Element);
    EXPECT_EQ(m[2].event.element, ritmora::morse::Element::Dah);
}

TEST(CwProcessor, NewToneAndVolumeApplyFromTheNextBlockWithoutAPhaseJump) {
    OfflineRenderer r(48000, 1, 100);
    const PlayList list{1, {{1.0, true, std::nullopt}}};
    r.post(EngineMessage::configure(loud(1, 600)));
    r.post(EngineMessage::start(&list));
    r.render(1000); // well past the ramp
    r.post(EngineMessage::configure(loud(0.5, 900)));
    const std::vector<float> next = r.render(100);
    // The phase carries on from 1000 steps of 600 Hz, then adds 900 Hz steps.
    const double w1 = 2 * std::numbers::pi * 600 / 48000;
    const double w2 = 2 * std::numbers::pi * 900 / 48000;
    for (int i = 0; i < 100; ++i)
        ASSERT_NEAR(next[std::size_t(i)], 0.3 * std::sin(1000 * w1 + (i + 1) * w2), 1e-6) << i;
}

TEST(CwProcessor, PaddleTakesEffectAtTheNextBlockAndTheKeyerSounds) {
    OfflineRenderer r(48000, 1, 128);
    r.renderBlock(128);
    r.post(EngineMessage::paddle(ritmora::morse::Element::Dit, true));
    r.post(EngineMessage::paddle(ritmora::morse::Element::Dit, false));
    const std::vector<float> x = r.render(2880 * 3);
    const auto tones = ofType(r.messages(), T::Tone);
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].sample, 128u);
    EXPECT_EQ(tones[1].sample, 128u + 2880);
    EXPECT_NE(x[10], 0.0f);
    r.post(EngineMessage::reset());
    r.render(128);
}

#include "audio/offline_renderer.h"
#include "morse/segments.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <tuple>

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

// A straight key sounds for exactly as long as it is held, to the block, with the same soft
// edges as everything else: 240 samples up from the press, 240 down from the release.
TEST(CwProcessor, StraightKeyHeldDurationRendersExactlyWithSoftEdges) {
    OfflineRenderer r(48000, 1, 128);
    CwConfig config = loud();
    config.style = KeyerStyle::Straight;
    r.post(EngineMessage::configure(config));
    r.renderBlock(128);
    r.post(EngineMessage::paddle(ritmora::morse::Element::Dit, true));
    const std::vector<float> held = r.render(128 * 37); // 4736 samples held
    r.post(EngineMessage::paddle(ritmora::morse::Element::Dit, false));
    const std::vector<float> after = r.render(4800);
    const auto tones = ofType(r.messages(), T::Tone);
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[1].sample - tones[0].sample, 128u * 37);

    const double w = 2 * std::numbers::pi * 600 / 48000;
    for (int i = 0; i < 480; ++i) {
        // Rising over the first 240 samples of the press, falling over the 240 after it ends.
        const bool rising = i < 240;
        const int n = rising ? i : i - 240;
        const double gain = rising ? (n + 1) / 240.0 : std::max(0.0, 1 - (n + 1) / 240.0);
        const double carrier = std::sin(w * (rising ? n + 129 : 128 + 128 * 37 + n + 1));
        const float sample = rising ? held[std::size_t(n)] : after[std::size_t(n)];
        if (std::abs(carrier) > 0.05) {
            ASSERT_NEAR(sample / (0.6 * carrier), envelope(gain), 1e-5) << i;
        }
    }
    for (std::size_t i = 240; i < after.size(); ++i)
        ASSERT_EQ(after[i], 0.0f) << i;
}

// Devices hand over blocks of any size, even varying ones: the same play renders the same
// samples and the same stamped messages whatever the blocks, empty blocks included.
TEST(CwProcessor, AnyBlockSizeRendersTheSame) {
    const auto render = [](std::vector<unsigned long> blocks) {
        OfflineRenderer r(48000, 2, 64);
        const PlayList list{1, ritmora::morse::buildSegments("PARIS", 40)};
        r.post(EngineMessage::configure(loud()));
        r.post(EngineMessage::start(&list));
        std::vector<float> samples;
        for (std::size_t i = 0; samples.size() < 72000; ++i) {
            const unsigned long frames = blocks[i % blocks.size()];
            r.renderBlock(frames);
            samples.insert(samples.end(), r.channel(0).begin(),
                           r.channel(0).begin() + std::ptrdiff_t(frames));
            EXPECT_TRUE(std::equal(r.channel(1).begin(),
                                   r.channel(1).begin() + std::ptrdiff_t(frames),
                                   r.channel(0).begin()));
        }
        samples.resize(72000); // PARIS at 40 wpm lasts 1.38 s
        std::vector<std::tuple<T, std::uint64_t, int>> messages;
        for (const auto& m : r.messages())
            messages.emplace_back(m.type, m.sample, m.index);
        return std::pair(samples, messages);
    };
    const auto reference = render({128});
    ASSERT_EQ(std::get<0>(reference.second.back()), T::Done);
    for (const auto& blocks : std::vector<std::vector<unsigned long>>{
             {1}, {7}, {64}, {441}, {4096}, {64, 0, 128, 0, 1, 255}}) {
        const auto got = render(blocks);
        EXPECT_EQ(got.first, reference.first) << blocks.front() << " frames";
        EXPECT_EQ(got.second, reference.second) << blocks.front() << " frames";
    }
}

// A full queue to the interface side drops messages and counts them, but a play's "done" is
// left in its list instead, with its sample.
TEST(CwProcessor, DoneGoesIntoThePlayListWhenTheQueueIsFull) {
    MessageChannel channel(16);
    CwProcessor processor(48000, channel);
    std::vector<float> out(64);
    float* channels[] = {out.data()};
    const std::size_t capacity = channel.fromProcessor.max_capacity();
    const PlayList flood{1, std::vector<Segment>(capacity + 10, Segment{0, false, 0})};
    const PlayList fits{2, {}};
    channel.toProcessor.enqueue(EngineMessage::start(&flood));
    processor.process(channels, 1, 64);
    EXPECT_TRUE(flood.doneLeft.load());
    EXPECT_EQ(flood.doneSample, 0u);
    EXPECT_EQ(channel.fromProcessor.size_approx(), capacity);
    EXPECT_EQ(channel.dropped.load(), 10u); // marks only

    ProcessorMessage m;
    while (channel.fromProcessor.try_dequeue(m))
        ASSERT_EQ(m.type, T::Mark);
    channel.toProcessor.enqueue(EngineMessage::start(&fits));
    processor.process(channels, 1, 64);
    ASSERT_TRUE(channel.fromProcessor.try_dequeue(m));
    EXPECT_EQ(m.type, T::Done);
    EXPECT_EQ(m.sample, 64u);
    EXPECT_FALSE(fits.doneLeft.load());
}

// After every block the processor publishes whether it has anything more to say: the count
// of messages applied once it is idle (no play, the keyer at rest with the ends of its
// character and word reported, the tone faded out), else "busy". Nothing comes after that
// until the next message.
TEST(CwProcessor, IdleOnceEverythingOwedIsSaidAndTheToneHasFaded) {
    using ritmora::morse::Element;
    const PlayList text{1, ritmora::morse::buildSegments("E", 60)};
    const PlayList longText{2, ritmora::morse::buildSegments("TTTT", 20)};
    struct Case {
        const char* name;
        std::vector<EngineMessage> messages;
        // What the last message before idling must be, and in which block the processor
        // turns idle counted from the block that sent it.
        T last;
        KeyerEventType lastEvent;
        int blocksAfterLast;
    };
    const Case cases[] = {
        {"tapped dit",
         {EngineMessage::paddle(Element::Dit, true), EngineMessage::paddle(Element::Dit, false)},
         T::Keyer,
         KeyerEventType::Word,
         0},
        {"played text", {EngineMessage::start(&text)}, T::Done, {}, 0},
        // Stopped while the tone sounds: "done", then the tone's end on the same sample, and
        // idle once its 240-sample fade-out is over.
        {"stopped text", {EngineMessage::start(&longText), EngineMessage::stop()}, T::Tone, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageChannel channel;
        CwProcessor processor(48000, channel);
        std::vector<float> out(128);
        float* channels[] = {out.data()};
        std::vector<ProcessorMessage> said;
        const auto block = [&] {
            processor.process(channels, 1, 128);
            ProcessorMessage m;
            while (channel.fromProcessor.try_dequeue(m))
                said.push_back(m);
        };
        block();
        EXPECT_EQ(channel.quietAfter.load(), 0u);
        EXPECT_TRUE(processor.idle());

        channel.toProcessor.enqueue(c.messages.front());
        EXPECT_FALSE(processor.idle()); // a message waits
        block();
        if (c.messages.size() > 1) {
            block(); // the tone is on
            for (std::size_t i = 1; i < c.messages.size(); ++i)
                channel.toProcessor.enqueue(c.messages[i]);
        }
        int blocks = 0;
        std::size_t lastSaid = 0;
        while (channel.quietAfter.load() == MessageChannel::busy) {
            ASSERT_LT(++blocks, 1000);
            lastSaid = said.size();
            block();
            if (said.size() > lastSaid)
                blocks = 0; // counted from the block of the last message
        }
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back().type, c.last);
        if (c.last == T::Keyer) {
            EXPECT_EQ(said.back().event.type, c.lastEvent);
        }
        EXPECT_EQ(blocks, c.blocksAfterLast);
        EXPECT_EQ(channel.quietAfter.load(), c.messages.size());
        EXPECT_EQ(channel.position.load(), processor.samplesRendered());
        EXPECT_TRUE(processor.idle());
        const std::size_t total = said.size();
        for (int i = 0; i < 100; ++i)
            block();
        EXPECT_EQ(said.size(), total);
    }
}

// A device that rested counts the silence it skipped: the clock moves on, and what comes
// next is stamped after it.
TEST(CwProcessor, SkippedSilenceMovesTheSampleClock) {
    OfflineRenderer r(48000, 1, 128);
    r.renderBlock(128);
    ASSERT_TRUE(r.processor().idle());
    r.processor().skipSilence(48000);
    EXPECT_EQ(r.processor().samplesRendered(), 48128u);
    const PlayList list{1, ritmora::morse::buildSegments("E", 20)};
    r.post(EngineMessage::start(&list));
    r.renderBlock(128);
    const auto marks = ofType(r.messages(), T::Mark);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].sample, 48128u);
}

// The tone comes from a turning phasor, not from a sine per sample. Over three minutes of
// steady tone it stays within 1e-4 of the sine at the same phase, and at the end, where its
// rounding has had longest to build up, what is left once the best-fitting sine at the tone's
// frequency is taken away (every spurious component together) stays below -90 dBc.
TEST(CwProcessor, ThePhasorToneStaysASineOverMinutes) {
    for (const auto& [toneHz, rate] :
         {std::pair{600.0, 48000.0}, std::pair{440.0, 8000.0}, std::pair{15000.0, 44100.0}}) {
        SCOPED_TRACE(std::to_string(toneHz) + " Hz at " + std::to_string(rate));
        const auto out = renderSegments({Segment{180, true, std::nullopt}}, loud(1, toneHz), rate);
        ASSERT_EQ(out.size(), std::size_t(180 * rate));
        const double w = 2 * std::numbers::pi * toneHz / rate;
        const auto sine = [&](std::size_t n) { // the phase after sample n, reduced exactly
            const long double phase =
                std::fmod((long double)(n + 1) * w, 2 * std::numbers::pi_v<long double>);
            return double(phase);
        };
        const std::size_t ramp = std::size_t(0.005 * rate);
        double worst = 0;
        for (std::size_t n = ramp; n < out.size(); ++n)
            worst = std::max(worst, std::abs(out[n] - 0.6 * std::sin(sine(n))));
        EXPECT_LT(worst, 1e-4);

        // Least squares of the last 65536 samples on cos and sin of the tone.
        double cc = 0, ss = 0, cs = 0, xc = 0, xs = 0;
        const std::size_t from = out.size() - 65536;
        for (std::size_t n = from; n < out.size(); ++n) {
            const double c = std::cos(sine(n)), s = std::sin(sine(n));
            cc += c * c, ss += s * s, cs += c * s, xc += out[n] * c, xs += out[n] * s;
        }
        const double det = cc * ss - cs * cs;
        const double a = (xc * ss - xs * cs) / det, b = (xs * cc - xc * cs) / det;
        double tone = 0, rest = 0;
        for (std::size_t n = from; n < out.size(); ++n) {
            const double fit = a * std::cos(sine(n)) + b * std::sin(sine(n));
            tone += fit * fit;
            rest += (out[n] - fit) * (out[n] - fit);
        }
        EXPECT_LT(10 * std::log10(rest / tone), -90);
    }
}

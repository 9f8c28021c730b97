// The real device backends: the PortAudio stream on whatever output the machine has (under
// CI, JACK's dummy driver started by the test fixture) and the null device. Both must call
// the processor block by block, carry messages both ways and never allocate on the audio
// thread. How fast they call it is the benchmarks' business: every wait here is for a
// callback or a message, never for a span of time.

#include "audio/cw_processor.h"
#include "audio/device/default_output.h"
#include "audio/device/null_output.h"
#include "audio/device/portaudio_output.h"
#include "audio_thread_allocations.h"
#include "morse/segments.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>

using namespace ritmora::audio;
using ritmora::morse::Element;

namespace {

// Audio thread: counts blocks, keeps the smallest and largest frame count, and marks its
// thread for allocation counting from the first block on. Each block wakes `awaitBlock`.
struct BlockCounter final : BlockObserver {
    std::atomic<std::uint32_t> blocks{0};
    std::atomic<unsigned long> smallest{~0ul};
    std::atomic<unsigned long> largest{0};
    void blockRendered(const float*, unsigned long n) override {
        alloc::countAllocations = true;
        if (n < smallest.load(std::memory_order_relaxed))
            smallest.store(n, std::memory_order_relaxed);
        if (n > largest.load(std::memory_order_relaxed))
            largest.store(n, std::memory_order_relaxed);
        blocks.fetch_add(1, std::memory_order_release);
        blocks.notify_all();
    }
    // Test thread: returns once a block has been rendered after `seen`.
    void awaitBlock(std::uint32_t seen) const { blocks.wait(seen, std::memory_order_acquire); }
};

// The messages the processor has sent, collected on the test thread.
struct Received {
    int tonesOn = 0;
    std::vector<std::pair<int, int>> marks; // id, index
    std::vector<int> done;
    std::string elements;
    std::vector<ProcessorMessageType> order; // marks and "done" only

    void take(MessageChannel& channel) {
        ProcessorMessage m;
        while (channel.fromProcessor.try_dequeue(m)) {
            tonesOn += m.type == ProcessorMessageType::Tone && m.on;
            if (m.type == ProcessorMessageType::Mark)
                marks.emplace_back(m.id, m.index);
            if (m.type == ProcessorMessageType::Done)
                done.push_back(m.id);
            if (m.type == ProcessorMessageType::Keyer && m.event.type == KeyerEventType::Element)
                elements += char(m.event.element);
        }
    }
    bool marked(int id) const {
        return std::any_of(marks.begin(), marks.end(),
                           [id](const auto& m) { return m.first == id; });
    }
};

// Lets the device render until `done` holds, checking after every block. Only messages
// make progress here: a processor that stopped being called hangs the test, which CTest's
// timeout then fails.
template <class Done>
void untilDone(BlockCounter& counter, MessageChannel& channel, Received& received, Done done) {
    for (;;) {
        const std::uint32_t seen = counter.blocks.load(std::memory_order_acquire);
        received.take(channel);
        if (done())
            return;
        counter.awaitBlock(seen);
    }
}

// Sends a message as the engine does: queued, then the output woken.
void send(AudioOutput& output, MessageChannel& channel, const EngineMessage& m) {
    channel.toProcessor.enqueue(m);
    output.wake();
}

// Stops the output on every way out of a test, before the observer and processor go.
struct Running {
    AudioOutput& output;
    ~Running() {
        output.stop();
        output.setBlockObserver(nullptr);
    }
};

// Runs the processor on `output`: plays, a replacing play, paddles, stop, reset and a new
// configuration while the device runs; every message comes back and nothing is allocated
// on the audio thread.
void exerciseOutput(AudioOutput& output, BlockCounter& counter) {
    MessageChannel channel;
    CwProcessor processor(output.sampleRate(), channel);
    output.setBlockObserver(&counter);
    std::string error;
    ASSERT_TRUE(output.start(processor, error)) << error;
    Running running{output};
    Received got;
    untilDone(counter, channel, got, [&] { return counter.blocks.load() >= 1; });

    const std::uint64_t allocationsBefore = alloc::audioThreadAllocations.load();
    const std::uint64_t freesBefore = alloc::audioThreadFrees.load();

    const PlayList first{1, ritmora::morse::buildSegments("EE", 60)};
    const PlayList second{2, ritmora::morse::buildSegments("T", 60)};
    CwConfig fast;
    fast.wpm = 60;
    send(output, channel, EngineMessage::configure(fast));
    send(output, channel, EngineMessage::start(&first));
    untilDone(counter, channel, got, [&] { return got.marked(1); });
    // Replaces the first play while it sounds, with the dah paddle tapped meanwhile.
    send(output, channel, EngineMessage::start(&second));
    send(output, channel, EngineMessage::paddle(Element::Dah, true));
    send(output, channel, EngineMessage::paddle(Element::Dah, false));
    untilDone(counter, channel, got, [&] { return got.marked(2) && !got.elements.empty(); });
    send(output, channel, EngineMessage::paddle(Element::Dit, true));
    untilDone(counter, channel, got, [&] { return got.elements.find('.') != std::string::npos; });
    send(output, channel, EngineMessage::stop());
    send(output, channel, EngineMessage::reset());
    untilDone(counter, channel, got, [&] { return got.done.size() == 2; });
    // Read before stopping: ending the null device's thread frees its own start-up record.
    const std::uint64_t allocations = alloc::audioThreadAllocations.load() - allocationsBefore;
    const std::uint64_t frees = alloc::audioThreadFrees.load() - freesBefore;

    EXPECT_EQ(got.done, (std::vector<int>{1, 2}));
    EXPECT_EQ(got.marks.front(), (std::pair<int, int>{1, 0}));
    // The second play's mark comes after every mark of the first.
    EXPECT_EQ(got.marks.back(), (std::pair<int, int>{2, 0}));
    EXPECT_EQ(got.elements.substr(0, 2), "-.");
    EXPECT_GE(got.tonesOn, 2);
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(frees, 0u);
}

} // namespace

// The stream takes the blocks the host finds best and reports them: on JACK, the server's
// period (the fixture starts it with the period in RITMORA_JACK_PERIOD).
TEST(PortAudioOutput, CarriesMessagesInTheDevicesOwnBlocks) {
    std::string error;
    auto output = PortAudioOutput::open(error);
    ASSERT_TRUE(output) << error;
    EXPECT_EQ(output->channelCount(), 2);
    EXPECT_FALSE(output->isSilent());
    BlockCounter counter;
    exerciseOutput(*output, counter);
    EXPECT_GT(output->framesPerBlock(), 0u);
    EXPECT_EQ(counter.largest.load(), output->framesPerBlock());
    const char* period = std::getenv("RITMORA_JACK_PERIOD");
    if (period && std::string_view(output->description()).starts_with("JACK")) {
        EXPECT_EQ(counter.smallest.load(), output->framesPerBlock());
        EXPECT_EQ(output->framesPerBlock(), std::strtoul(period, nullptr, 10));
    }
}

// The null device also rests once the processor is idle, and the next message wakes it.
TEST(NullOutput, CarriesMessagesAndRestsWhileTheProcessorIsIdle) {
    NullOutput output(48000, 128);
    EXPECT_TRUE(output.isSilent());
    EXPECT_EQ(output.framesPerBlock(), 128u);
    BlockCounter counter;
    exerciseOutput(output, counter);
    EXPECT_EQ(counter.smallest.load(), 128u);
    EXPECT_EQ(counter.largest.load(), 128u);

    MessageChannel channel;
    CwProcessor processor(48000, channel);
    output.setBlockObserver(&counter);
    std::string error;
    ASSERT_TRUE(output.start(processor, error));
    Running running{output};
    for (const Element element : {Element::Dit, Element::Dah}) {
        // Idle from the first block on, and again once the element and the ends of its
        // character and word are out (135 blocks at 20 wpm): the thread rests.
        const std::uint64_t idleFrom = output.blocksRendered();
        while (!output.isResting()) {
            ASSERT_LT(output.blocksRendered(), idleFrom + 400) << "never rests";
            std::this_thread::yield();
        }
        const std::uint64_t rested = output.blocksRendered();
        EXPECT_TRUE(processor.idle());
        Received got;
        send(output, channel, EngineMessage::paddle(element, true));
        send(output, channel, EngineMessage::paddle(element, false));
        untilDone(counter, channel, got, [&] { return !got.elements.empty(); });
        EXPECT_EQ(got.elements, std::string(1, char(element)));
        EXPECT_GT(output.blocksRendered(), rested);
    }
}

// A stop that comes while the thread waits for the block in which the processor turns idle
// still ends the thread, though the thread then goes to rest (a stop missed there hangs
// this test). A silent play of 5.5 blocks ends in block 5; the stop comes as soon as block 4
// is out.
TEST(NullOutput, StopJustBeforeTheProcessorTurnsIdleEndsTheThread) {
    for (int i = 0; i < 20; ++i) {
        MessageChannel channel;
        CwProcessor processor(48000, channel);
        NullOutput output(48000, 128);
        BlockCounter counter;
        output.setBlockObserver(&counter);
        const PlayList silence{1, {{5.5 * 128 / 48000, false, std::nullopt}}};
        channel.toProcessor.enqueue(EngineMessage::start(&silence));
        std::string error;
        ASSERT_TRUE(output.start(processor, error));
        for (std::uint32_t seen = counter.blocks.load(); seen < 5; seen = counter.blocks.load())
            counter.awaitBlock(seen);
        output.stop();
        output.setBlockObserver(nullptr);
        EXPECT_LE(output.blocksRendered(), 6u);
    }
}

// With no device at all (CI without the JACK server) the program still gets a running,
// silent output; with a device, the real one.
TEST(DefaultOutput, IsTheDeviceWhenOneOpensElseTheSilentNullDevice) {
    std::string why;
    const bool haveDevice = PortAudioOutput::open(why) != nullptr;
    std::string reason;
    auto output = openDefaultOutput(reason);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->isSilent(), !haveDevice);
    EXPECT_EQ(reason.empty(), haveDevice);
}

// The processor itself, driven block by block on this thread with every allocation on it
// counted: nothing across plays, marks, "done", stop, paddles, keyer events and config.
TEST(CwProcessorAllocations, NoneInProcessAcrossPlayStopPaddleAndConfigure) {
    MessageChannel channel;
    CwProcessor processor(48000, channel);
    std::vector<float> left(256), right(256);
    float* channels[] = {left.data(), right.data()};
    const PlayList text{1, ritmora::morse::buildSegments("CQ CQ DE PY2", 40)};
    const PlayList other{2, ritmora::morse::buildSegments("73", 40)};
    CwConfig config;
    config.wpm = 40;
    config.toneHz = 700;

    const auto block = [&] {
        alloc::countAllocations = true;
        processor.process(channels, 2, 256);
        alloc::countAllocations = false;
        ProcessorMessage m;
        while (channel.fromProcessor.try_dequeue(m)) {
        }
    };
    const std::uint64_t before = alloc::audioThreadAllocations.load();
    const std::uint64_t freesBefore = alloc::audioThreadFrees.load();
    channel.toProcessor.enqueue(EngineMessage::configure(config));
    channel.toProcessor.enqueue(EngineMessage::start(&text));
    for (int i = 0; i < 200; ++i)
        block();
    channel.toProcessor.enqueue(EngineMessage::start(&other));
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dit, true));
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dah, true));
    for (int i = 0; i < 100; ++i)
        block();
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dit, false));
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dah, false));
    config.volume = 0.9;
    channel.toProcessor.enqueue(EngineMessage::configure(config));
    channel.toProcessor.enqueue(EngineMessage::stop());
    channel.toProcessor.enqueue(EngineMessage::reset());
    for (int i = 0; i < 400; ++i) // through the char and word events
        block();
    EXPECT_EQ(alloc::audioThreadAllocations.load(), before);
    EXPECT_EQ(alloc::audioThreadFrees.load(), freesBefore);
    EXPECT_GT(processor.samplesRendered(), 0u);
}

// Band conditions on: noise, fading, chirp, the second station's hand-over and give-back, and
// turning them off again, all without an allocation on the audio thread.
TEST(CwProcessorAllocations, NoneUnderBandConditions) {
    MessageChannel channel;
    CwProcessor processor(48000, channel);
    std::vector<float> left(256), right(256);
    float* channels[] = {left.data(), right.data()};
    const PlayList text{1, ritmora::morse::buildSegments("CQ CQ DE PY2", 40), true};
    const PlayList qrm{2, ritmora::morse::buildSegments("TEST DE PY3", 30)};
    const PlayList qrm2{3, ritmora::morse::buildSegments("QRL", 30)};
    BandConditions band;
    band.on = true;
    band.noise = true;
    band.snrDb = -3;
    band.noiseBandHz = 500;
    band.qsbDepth = 0.7;
    band.qsbPeriodSeconds = 2;
    band.chirpHz = slightChirpHz;
    const auto block = [&] {
        alloc::countAllocations = true;
        processor.process(channels, 2, 256);
        alloc::countAllocations = false;
        ProcessorMessage m;
        while (channel.fromProcessor.try_dequeue(m)) {
        }
    };
    const std::uint64_t before = alloc::audioThreadAllocations.load();
    const std::uint64_t freesBefore = alloc::audioThreadFrees.load();
    channel.toProcessor.enqueue(EngineMessage::conditionsOf(band));
    channel.toProcessor.enqueue(EngineMessage::interference(&qrm));
    channel.toProcessor.enqueue(EngineMessage::start(&text));
    for (int i = 0; i < 200; ++i)
        block();
    channel.toProcessor.enqueue(EngineMessage::interference(&qrm2));
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dah, true));
    for (int i = 0; i < 100; ++i)
        block();
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dah, false));
    channel.toProcessor.enqueue(EngineMessage::interference(nullptr));
    band.on = false;
    channel.toProcessor.enqueue(EngineMessage::conditionsOf(band));
    for (int i = 0; i < 400; ++i)
        block();
    EXPECT_EQ(alloc::audioThreadAllocations.load(), before);
    EXPECT_EQ(alloc::audioThreadFrees.load(), freesBefore);
    EXPECT_GT(processor.samplesRendered(), 0u);
}

// A pileup of eight stations (and a ninth, which is not played) under every condition: their
// start, a replacement by another pileup, a stop mid-tone and the fading out, all without an
// allocation on the audio thread.
TEST(CwProcessorAllocations, NoneForAPileupOfEightUnderBandConditions) {
    MessageChannel channel;
    CwProcessor processor(48000, channel);
    std::vector<float> left(256), right(256);
    float* channels[] = {left.data(), right.data()};
    const char* calls[] = {"PY2AB", "PU3XYZ", "PP5K", "ZV1AA", "PT7QQ",
                           "PR8Z",  "PS2OK",  "W1AW", "DL1X"};
    PlayList pileup{1, {}, true};
    PlayList again{2, {}, true};
    for (int i = 0; i < 9; ++i) {
        pileup.stations.push_back({ritmora::morse::buildSegments(calls[i], 18.0 + 2 * i),
                                   450.0 + 40 * i, 0.2 + 0.1 * (i % 8), std::uint64_t(1000 * i)});
        again.stations.push_back(
            {ritmora::morse::buildSegments("TU", 25), 500.0 + 30 * i, 0.5, std::uint64_t(500 * i)});
    }
    const PlayList qrm{3, ritmora::morse::buildSegments("TEST DE PY3", 30)};
    BandConditions band;
    band.on = true;
    band.noise = true;
    band.snrDb = 3;
    band.noiseBandHz = 500;
    band.qsbDepth = 0.6;
    band.qsbPeriodSeconds = 3;
    band.chirpHz = slightChirpHz;
    const auto block = [&] {
        alloc::countAllocations = true;
        processor.process(channels, 2, 256);
        alloc::countAllocations = false;
        ProcessorMessage m;
        while (channel.fromProcessor.try_dequeue(m)) {
        }
    };
    const std::uint64_t before = alloc::audioThreadAllocations.load();
    const std::uint64_t freesBefore = alloc::audioThreadFrees.load();
    channel.toProcessor.enqueue(EngineMessage::conditionsOf(band));
    channel.toProcessor.enqueue(EngineMessage::interference(&qrm));
    channel.toProcessor.enqueue(EngineMessage::start(&pileup));
    for (int i = 0; i < 300; ++i)
        block();
    channel.toProcessor.enqueue(EngineMessage::start(&again));
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dit, true));
    for (int i = 0; i < 50; ++i)
        block();
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dit, false));
    channel.toProcessor.enqueue(EngineMessage::stop());
    for (int i = 0; i < 200; ++i)
        block();
    EXPECT_EQ(alloc::audioThreadAllocations.load(), before);
    EXPECT_EQ(alloc::audioThreadFrees.load(), freesBefore);
    EXPECT_TRUE(processor.idle());
}

// The real device backends: the PortAudio stream on whatever output the machine has (under
// CI, JACK's dummy driver started by the test fixture) and the null device. Both must call
// the processor at the device's rate, carry messages both ways and never allocate on the
// audio thread.

#include "audio/cw_processor.h"
#include "audio/device/default_output.h"
#include "audio/device/null_output.h"
#include "audio/device/portaudio_output.h"
#include "audio_thread_allocations.h"
#include "morse/segments.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace ritmora::audio;
using ritmora::morse::Element;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Audio thread: counts blocks and frames, and marks its thread for allocation counting
// from the first block on.
struct BlockCounter final : BlockObserver {
    std::atomic<std::uint64_t> blocks{0};
    std::atomic<std::uint64_t> frames{0};
    void blockRendered(const float*, unsigned long n) override {
        alloc::countAllocations = true;
        frames.fetch_add(n, std::memory_order_relaxed);
        blocks.fetch_add(1, std::memory_order_relaxed);
    }
};

template <class Predicate>
bool waitFor(Predicate done, std::chrono::milliseconds limit = 3000ms) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Runs the processor on `output` and checks rate, messages and allocations.
void exerciseOutput(AudioOutput& output) {
    MessageChannel channel;
    CwProcessor processor(output.sampleRate(), channel);
    BlockCounter counter;
    output.setBlockObserver(&counter);
    std::string error;
    ASSERT_TRUE(output.start(processor, error)) << error;
    ASSERT_TRUE(waitFor([&] { return counter.blocks.load() > 10; })) << "no callbacks";

    // The rate over two seconds of wall time.
    const auto t0 = Clock::now();
    const std::uint64_t f0 = counter.frames.load();
    std::this_thread::sleep_for(2s);
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const double rate = double(counter.frames.load() - f0) / seconds;
    EXPECT_NEAR(rate, output.sampleRate(), 0.05 * output.sampleRate()) << output.description();

    const std::uint64_t allocationsBefore = alloc::audioThreadAllocations.load();
    const std::uint64_t freesBefore = alloc::audioThreadFrees.load();

    // Play, replace, stop, paddle, configure and reset while the device runs.
    const PlayList first{1, ritmora::morse::buildSegments("EE", 60)};
    const PlayList second{2, ritmora::morse::buildSegments("T", 60)};
    CwConfig fast;
    fast.wpm = 60;
    channel.toProcessor.enqueue(EngineMessage::configure(fast));
    channel.toProcessor.enqueue(EngineMessage::start(&first));
    std::this_thread::sleep_for(30ms);
    channel.toProcessor.enqueue(EngineMessage::start(&second));
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dah, true));
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dah, false));
    std::this_thread::sleep_for(300ms);
    channel.toProcessor.enqueue(EngineMessage::paddle(Element::Dit, true));
    std::this_thread::sleep_for(50ms);
    channel.toProcessor.enqueue(EngineMessage::stop());
    channel.toProcessor.enqueue(EngineMessage::reset());

    int tonesOn = 0, marks = 0, keyerElements = 0;
    std::vector<int> done;
    ASSERT_TRUE(waitFor([&] {
        ProcessorMessage m;
        while (channel.fromProcessor.try_dequeue(m)) {
            tonesOn += m.type == ProcessorMessageType::Tone && m.on;
            marks += m.type == ProcessorMessageType::Mark;
            keyerElements +=
                m.type == ProcessorMessageType::Keyer && m.event.type == KeyerEventType::Element;
            if (m.type == ProcessorMessageType::Done)
                done.push_back(m.id);
        }
        return done.size() == 2 && keyerElements >= 2;
    })) << "done "
        << done.size() << " keyer " << keyerElements;
    // Read before stopping: ending the null device's thread frees its own start-up record.
    const std::uint64_t allocations = alloc::audioThreadAllocations.load() - allocationsBefore;
    const std::uint64_t frees = alloc::audioThreadFrees.load() - freesBefore;
    output.stop();

    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_GE(marks, 2);
    EXPECT_GE(tonesOn, 2);
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(frees, 0u);
}

} // namespace

TEST(PortAudioOutput, RunsAtTheDeviceRateAndCarriesMessages) {
    std::string error;
    auto output = PortAudioOutput::open(error);
    ASSERT_TRUE(output) << error;
    EXPECT_EQ(output->channelCount(), 2);
    EXPECT_FALSE(output->isSilent());
    exerciseOutput(*output);
}

TEST(NullOutput, RunsInRealTimeAndCarriesMessages) {
    NullOutput output(48000, 128);
    EXPECT_TRUE(output.isSilent());
    exerciseOutput(output);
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

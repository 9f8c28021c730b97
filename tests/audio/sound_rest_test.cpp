// The sound device rests: through a real PortAudio stream (the JACK server on its dummy
// driver that the fixture starts), the engine lets go of the device once no screen holds
// sound and the last sound is the rest time past, and takes it again when a screen that keys
// holds sound, before the first paddle press. The rest time runs on manual timers; the
// device's blocks and the process's threads are real.

#include "audio/decoder/qml/keyed_entry_listener.h"
#include "audio/device/portaudio_output.h"
#include "audio/facade/audio_engine.h"
#include "manual_timers.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace ritmora::audio;
using ritmora::morse::Element;

namespace {

constexpr int restAfterMs = 30000;

struct FixedSpeeds final : ListeningSpeeds {
    double listenWpm() const override { return 20; }
    double effectiveWpm() const override { return 20; }
};

class BlockCount final : public BlockObserver {
public:
    void blockRendered(const float*, unsigned long) override {
        blocks.fetch_add(1, std::memory_order_relaxed);
    }
    std::atomic<std::uint64_t> blocks{0};
};

int threadsOfThisProcess() {
    int n = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

// Drains the engine every millisecond until `done` holds; false after 5 s.
template <class Done>
bool drainUntil(AudioEngine& engine, Done done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.drain();
    }
    return true;
}

bool blocksKeepComing(const BlockCount& count) {
    const std::uint64_t before = count.blocks.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return count.blocks.load() > before;
}

class SoundRest : public ::testing::Test {
protected:
    SoundRest() {
        engine.setRest(timers, restAfterMs);
        engine.configure(CwConfig{});
    }

    // A paddle press and release; true once its element has sounded.
    bool keyOneDit() {
        int tones = 0;
        const auto unsubscribe = engine.subscribe([&tones](const ProcessorMessage& m) {
            tones += m.type == ProcessorMessageType::Tone && m.on;
        });
        engine.paddle(Element::Dit, true);
        engine.paddle(Element::Dit, false);
        const bool sounded = drainUntil(engine, [&] { return tones > 0; });
        unsubscribe();
        return sounded;
    }
    bool quiet() {
        return drainUntil(engine, [&] { return !engine.isDraining(); });
    }

    ritmora::testing::ManualTimers timers;
    FixedSpeeds speeds;
    BlockCount count;
    AudioEngine engine{[this](std::string& error) -> std::unique_ptr<AudioOutput> {
                           auto output = PortAudioOutput::open(error);
                           if (output)
                               output->setBlockObserver(&count);
                           return output;
                       },
                       speeds};
};

} // namespace

TEST_F(SoundRest, StreamStopsAfterTheRestTimeAndStartsWhenAKeyingScreenHoldsSound) {
    // A sanitizer's runtime starts a helper thread of its own at the first thread the process
    // makes; one thread made and ended first lets the count below see only the device's.
    std::thread([] {}).join();
    const int threadsWithoutDevice = threadsOfThisProcess();
    SoundHold keyingScreen = engine.holdSound();
    ASSERT_TRUE(engine.isRunning()) << engine.startError().value_or("");
    ASSERT_FALSE(engine.isSilent()) << "no sound device: is the JACK server running?";
    EXPECT_TRUE(blocksKeepComing(count));
    ASSERT_TRUE(keyOneDit());
    ASSERT_TRUE(quiet());

    // Held, it never rests, however long the learner waits.
    timers.advance(10 * restAfterMs);
    EXPECT_FALSE(engine.isResting());
    EXPECT_TRUE(blocksKeepComing(count));

    // The screen hides: the device runs on for the rest time, then lets go.
    keyingScreen.release();
    EXPECT_EQ(engine.soundHolds(), 0);
    timers.advance(restAfterMs / 2);
    engine.drain(); // a drain with nothing to say is no sound: the wait goes on
    timers.advance(restAfterMs - restAfterMs / 2 - 1);
    EXPECT_FALSE(engine.isResting());
    EXPECT_TRUE(blocksKeepComing(count));
    timers.advance(1);
    EXPECT_TRUE(engine.isResting());
    EXPECT_FALSE(blocksKeepComing(count));
    // Nothing of the device is left running: not even the sound server's client thread.
    EXPECT_EQ(threadsOfThisProcess(), threadsWithoutDevice);
    EXPECT_EQ(timers.pending(), 0);

    // A keying screen shows: the stream runs again before the first press, which sounds.
    keyingScreen = engine.holdSound();
    EXPECT_FALSE(engine.isResting());
    EXPECT_FALSE(engine.isSilent());
    EXPECT_TRUE(blocksKeepComing(count));
    ASSERT_TRUE(keyOneDit());
}

// A sound with no screen holding sound (a play from a screen that only listens) starts the
// rested device too, and the rest time counts from its end, not from when it began.
TEST_F(SoundRest, APlayStartsTheRestedDeviceAndTheRestTimeCountsFromItsEnd) {
    {
        SoundHold hold = engine.holdSound();
        ASSERT_FALSE(engine.isSilent()) << "no sound device: is the JACK server running?";
    }
    ASSERT_TRUE(quiet());
    timers.advance(restAfterMs);
    ASSERT_TRUE(engine.isResting());

    bool done = false;
    engine.playText("EE", {}, 40, [&done](const auto&) { done = true; });
    EXPECT_FALSE(engine.isResting());
    timers.advance(restAfterMs - 1); // while it plays: the wait has not begun
    ASSERT_TRUE(drainUntil(engine, [&] { return done && !engine.isDraining(); }));
    EXPECT_FALSE(engine.isResting());
    timers.advance(restAfterMs - 1);
    EXPECT_FALSE(engine.isResting());
    timers.advance(1);
    EXPECT_TRUE(engine.isResting());
}

// What a keying screen does as it shows and hides: its entry listener opens (the send target
// of the drills and practice) and holds sound while open.
TEST_F(SoundRest, AKeyingScreensListenerHoldsSoundWhileOpen) {
    int entries = 0;
    ritmora::audio::KeyedEntryListener listener([&entries](const auto&) { ++entries; }, {});
    listener.setEngine(&engine);
    {
        SoundHold first = engine.holdSound();
        ASSERT_FALSE(engine.isSilent()) << "no sound device: is the JACK server running?";
    }
    ASSERT_TRUE(quiet());
    timers.advance(restAfterMs);
    ASSERT_TRUE(engine.isResting());

    listener.setOpen(true); // the screen shows
    EXPECT_EQ(engine.soundHolds(), 1);
    EXPECT_FALSE(engine.isResting());
    EXPECT_TRUE(blocksKeepComing(count));
    ASSERT_TRUE(keyOneDit());
    ASSERT_TRUE(quiet());
    timers.advance(restAfterMs);
    EXPECT_FALSE(engine.isResting());

    listener.setOpen(false); // the screen hides
    EXPECT_EQ(engine.soundHolds(), 0);
    timers.advance(restAfterMs);
    EXPECT_TRUE(engine.isResting());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

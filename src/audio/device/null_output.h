#pragma once
// A silent output for machines without sound: runs the processor on its own thread at the
// real-time block rate, so keying, decoding and marks keep working. While the processor is
// idle the thread rests (no wake-ups at all) until the next message wakes it; the blocks it
// skipped count as silence, so the sample clock keeps pace with real time.

#include "audio/device/audio_output.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace ritmora::audio {

class NullOutput final : public AudioOutput {
public:
    explicit NullOutput(double sampleRate = 48000, unsigned long framesPerBlock = 128,
                        int channelCount = 2);
    ~NullOutput() override;

    double sampleRate() const override { return sampleRate_; }
    int channelCount() const override { return int(buffers_.size()); }
    unsigned long framesPerBlock() const override { return frames_; }
    bool isSilent() const override { return true; }
    std::string description() const override { return "null device"; }
    bool start(CwProcessor& processor, std::string& error) override;
    void stop() override;
    bool isSuspended() const override { return false; }
    void resume() override {}
    void wake() override;

    // Any thread. Whether the thread is resting now, waiting for a message.
    bool isResting() const { return resting_.load(std::memory_order_acquire); }
    // Any thread. Blocks rendered so far (skipped silence not counted).
    std::uint64_t blocksRendered() const { return blocks_.load(std::memory_order_relaxed); }

private:
    void run(CwProcessor& processor);

    double sampleRate_;
    unsigned long frames_;
    std::vector<std::vector<float>> buffers_; // sized here, reused by the thread
    std::vector<float*> pointers_;
    std::atomic<bool> running_{false};
    std::atomic<bool> resting_{false};
    std::atomic<std::uint64_t> blocks_{0};
    // Bumped by `wake` and `stop`; the resting thread waits for it to change.
    std::atomic<std::uint32_t> wakeups_{0};
    std::thread thread_;
};

} // namespace ritmora::audio

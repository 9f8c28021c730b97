#pragma once
// A silent output for machines without sound: runs the processor on its own thread at the
// real-time block rate, so keying, decoding and marks keep working.

#include "audio/device/audio_output.h"

#include <atomic>
#include <thread>
#include <vector>

namespace ritmora::audio {

class NullOutput final : public AudioOutput {
public:
    explicit NullOutput(double sampleRate = 48000, unsigned long framesPerBuffer = 128,
                        int channelCount = 2);
    ~NullOutput() override;

    double sampleRate() const override { return sampleRate_; }
    int channelCount() const override { return int(buffers_.size()); }
    unsigned long framesPerBuffer() const override { return frames_; }
    bool isSilent() const override { return true; }
    std::string description() const override { return "null device"; }
    bool start(CwProcessor& processor, std::string& error) override;
    void stop() override;
    bool isSuspended() const override { return false; }
    void resume() override {}

private:
    void run(CwProcessor& processor);

    double sampleRate_;
    unsigned long frames_;
    std::vector<std::vector<float>> buffers_; // sized here, reused by the thread
    std::vector<float*> pointers_;
    std::atomic<bool> running_{false};
    std::thread thread_;
};

} // namespace ritmora::audio

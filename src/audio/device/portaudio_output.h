#pragma once
// The PortAudio output stream on the default output device: two channels (or what the device
// has, if fewer), the device's own sample rate, its lowest latency and the blocks the host
// finds best for it (on JACK: one period, 64 frames on a 64-frame server).

#include "audio/device/audio_output.h"

#include <atomic>
#include <memory>

namespace ritmora::audio {

class PortAudioOutput final : public AudioOutput {
public:
    // Interface thread. The opened stream, or null with `error` saying why.
    static std::unique_ptr<PortAudioOutput> open(std::string& error);
    ~PortAudioOutput() override;

    double sampleRate() const override { return sampleRate_; }
    int channelCount() const override { return channels_; }
    unsigned long framesPerBlock() const override {
        return largestBlock_.load(std::memory_order_relaxed);
    }
    bool isSilent() const override { return false; }
    std::string description() const override { return description_; }
    bool start(CwProcessor& processor, std::string& error) override;
    void stop() override;
    bool isSuspended() const override;
    void resume() override;
    void rest() override;
    bool endRest(std::string& error) override;
    bool isAtRest() const override { return atRest_; }

    // Audio thread, from the stream callback: one block.
    void render(float* const* channels, unsigned long frames);

private:
    PortAudioOutput() = default;
    // Initialises PortAudio and opens the default device's stream at `rate` (its own rate
    // when 0).
    bool acquire(double rate, std::string& error);
    void releaseDevice();

    void* stream_ = nullptr; // PaStream
    bool initialised_ = false;
    bool started_ = false;
    bool atRest_ = false;
    double sampleRate_ = 0;
    int channels_ = 2;
    int device_ = -1;
    std::string description_;
    CwProcessor* processor_ = nullptr;
    std::atomic<unsigned long> largestBlock_{0}; // written by the audio thread
};

} // namespace ritmora::audio

#pragma once
// The PortAudio output stream on the default output device: two channels (or what the device
// has, if fewer), the device's own sample rate, its lowest latency and 128-frame blocks.

#include "audio/device/audio_output.h"

#include <memory>

namespace ritmora::audio {

class PortAudioOutput final : public AudioOutput {
public:
    static constexpr unsigned long preferredFrames = 128;

    // Interface thread. The opened stream, or null with `error` saying why.
    static std::unique_ptr<PortAudioOutput> open(std::string& error);
    ~PortAudioOutput() override;

    double sampleRate() const override { return sampleRate_; }
    int channelCount() const override { return channels_; }
    unsigned long framesPerBuffer() const override { return preferredFrames; }
    bool isSilent() const override { return false; }
    std::string description() const override { return description_; }
    bool start(CwProcessor& processor, std::string& error) override;
    void stop() override;
    bool isSuspended() const override;
    void resume() override;

    // Audio thread, from the stream callback: one block.
    void render(float* const* channels, unsigned long frames);

private:
    PortAudioOutput() = default;

    void* stream_ = nullptr; // PaStream
    bool initialised_ = false;
    bool started_ = false;
    double sampleRate_ = 0;
    int channels_ = 2;
    int device_ = -1;
    std::string description_;
    CwProcessor* processor_ = nullptr;
};

} // namespace ritmora::audio

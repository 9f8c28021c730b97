#pragma once
// An audio output with no thread and no clock, for engine tests: the processor renders a
// block only when the test pumps one, on the test's own thread (which stands in for the
// device's audio thread). What a test checks then follows from the sample stamps alone,
// however loaded the machine is.

#include "audio/cw_processor.h"
#include "audio/device/audio_output.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ritmora::audio {

class PumpedOutput final : public AudioOutput {
public:
    explicit PumpedOutput(unsigned long framesPerBlock = 128, double sampleRate = 48000)
        : frames_(framesPerBlock)
        , sampleRate_(sampleRate)
        , left_(framesPerBlock)
        , right_(framesPerBlock) {}

    double sampleRate() const override { return sampleRate_; }
    int channelCount() const override { return 2; }
    unsigned long framesPerBlock() const override { return frames_; }
    bool isSilent() const override { return true; }
    std::string description() const override { return "pumped test output"; }
    bool start(CwProcessor& processor, std::string&) override {
        processor_ = &processor;
        return true;
    }
    void stop() override { processor_ = nullptr; }
    bool isSuspended() const override { return false; }
    void resume() override {}
    void wake() override { ++wakes_; }

    // Renders `blocks` blocks, as the device's callback would.
    void pump(int blocks = 1) {
        float* channels[] = {left_.data(), right_.data()};
        for (int i = 0; i < blocks; ++i) {
            processor_->process(channels, 2, frames_);
            notifyObserver(left_.data(), frames_);
        }
    }

    CwProcessor& processor() const { return *processor_; }
    // Channel 0 of the block rendered last.
    const std::vector<float>& lastBlock() const { return left_; }
    // How often the engine woke the output (it does after each message it queues).
    int wakes() const { return wakes_; }

private:
    unsigned long frames_;
    double sampleRate_;
    std::vector<float> left_, right_;
    CwProcessor* processor_ = nullptr;
    int wakes_ = 0;
};

// An output factory for the engine that makes a pumped output and lets the test reach it.
inline std::function<std::unique_ptr<AudioOutput>(std::string&)> pumpedOutput(PumpedOutput*& out) {
    return [&out](std::string&) -> std::unique_ptr<AudioOutput> {
        auto output = std::make_unique<PumpedOutput>();
        out = output.get();
        return output;
    };
}

} // namespace ritmora::audio

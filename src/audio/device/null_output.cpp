#include "audio/device/null_output.h"

#include "audio/cw_processor.h"

#include <chrono>

namespace ritmora::audio {

NullOutput::NullOutput(double sampleRate, unsigned long framesPerBuffer, int channelCount)
    : sampleRate_(sampleRate)
    , frames_(framesPerBuffer)
    , buffers_(std::size_t(channelCount), std::vector<float>(framesPerBuffer)) {
    for (auto& b : buffers_)
        pointers_.push_back(b.data());
}

NullOutput::~NullOutput() {
    stop();
}

bool NullOutput::start(CwProcessor& processor, std::string&) {
    if (running_.exchange(true))
        return true;
    thread_ = std::thread([this, &processor] { run(processor); });
    return true;
}

void NullOutput::stop() {
    running_ = false;
    if (thread_.joinable())
        thread_.join();
}

// The null device's own thread stands in for the sound card's clock: it sleeps until each
// block is due, then renders it; the render itself never waits.
void NullOutput::run(CwProcessor& processor) {
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<clock::duration>(
        std::chrono::duration<double>(double(frames_) / sampleRate_));
    auto due = clock::now();
    while (running_.load(std::memory_order_relaxed)) {
        processor.process(pointers_.data(), int(pointers_.size()), frames_);
        notifyObserver(pointers_[0], frames_);
        due += period;
        std::this_thread::sleep_until(due);
    }
}

} // namespace ritmora::audio

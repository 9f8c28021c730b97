#include "audio/device/null_output.h"

#include "audio/cw_processor.h"

#include <chrono>

namespace ritmora::audio {

NullOutput::NullOutput(double sampleRate, unsigned long framesPerBlock, int channelCount)
    : sampleRate_(sampleRate)
    , frames_(framesPerBlock)
    , buffers_(std::size_t(channelCount), std::vector<float>(framesPerBlock)) {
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
    wake();
    if (thread_.joinable())
        thread_.join();
}

void NullOutput::wake() {
    wakeups_.fetch_add(1, std::memory_order_release);
    wakeups_.notify_one();
}

// The null device's own thread stands in for the sound card's clock: it sleeps until each
// block is due, then renders it; the render itself never waits. Between uses it rests.
void NullOutput::run(CwProcessor& processor) {
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<clock::duration>(
        std::chrono::duration<double>(double(frames_) / sampleRate_));
    auto due = clock::now(); // when the next block is due
    while (running_.load(std::memory_order_relaxed)) {
        std::this_thread::sleep_until(due);
        // Read before the processor looks at its queue: a message sent after that look
        // changes the count, and the wait below returns at once.
        const std::uint32_t seen = wakeups_.load(std::memory_order_acquire);
        processor.process(pointers_.data(), int(pointers_.size()), frames_);
        blocks_.fetch_add(1, std::memory_order_relaxed);
        notifyObserver(pointers_[0], frames_);
        due += period;
        if (!processor.idle())
            continue;
        // A stop that came after `seen` was read changes the count, so the wait returns; one
        // that came before is seen here.
        if (!running_.load(std::memory_order_relaxed))
            break;
        resting_.store(true, std::memory_order_release);
        wakeups_.wait(seen, std::memory_order_acquire);
        resting_.store(false, std::memory_order_release);
        if (!running_.load(std::memory_order_relaxed))
            break;
        // The blocks that fell due while resting were silence: count them without
        // rendering, and render the one due now at once.
        const auto now = clock::now();
        if (now > due) {
            const auto skipped = (now - due) / period;
            processor.skipSilence(std::uint64_t(skipped) * frames_);
            due += skipped * period;
        }
    }
}

} // namespace ritmora::audio

#pragma once
// An audio output that runs the render processor on its own real-time thread: the PortAudio
// stream, or the silent null device when no sound device opens.

#include <atomic>
#include <string>

namespace ritmora::audio {

class CwProcessor;

// Sees each block right after the processor filled it, on the audio thread: must be
// wait-free (atomics only). For measurements and device tests.
class BlockObserver {
public:
    virtual ~BlockObserver() = default;
    virtual void blockRendered(const float* channel0, unsigned long frames) = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual double sampleRate() const = 0;
    virtual int channelCount() const = 0;
    // Any thread. The frames of the blocks the device hands over: the largest seen so far
    // where the device varies them. A sound device knows it from its first block on (0
    // before).
    virtual unsigned long framesPerBlock() const = 0;
    // True for the null device: keying and marks work, nothing is heard.
    virtual bool isSilent() const = 0;
    virtual std::string description() const = 0;

    // Interface thread. Starts calling `processor.process` block by block on the audio
    // thread; the processor must outlive the output (or `stop`).
    virtual bool start(CwProcessor& processor, std::string& error) = 0;
    virtual void stop() = 0;
    // The stream was started but the system stopped it; `resume` starts it again.
    virtual bool isSuspended() const = 0;
    virtual void resume() = 0;
    // Interface thread, after each message queued for the processor: an output that rests
    // while the processor is idle starts calling it again. A sound card never rests.
    virtual void wake() {}

    // Interface thread, while the processor is idle: lets go of the device altogether (on JACK
    // even a stopped stream keeps its client's thread waking every period), so that the
    // program costs nothing at rest. `endRest` takes it again at the same rate and goes on
    // calling the same processor; false with `error` when the device no longer opens. The null
    // device rests by itself and ignores both.
    virtual void rest() {}
    virtual bool endRest(std::string& /*error*/) { return true; }
    virtual bool isAtRest() const { return false; }

    // Any thread; the audio thread picks it up at its next block.
    void setBlockObserver(BlockObserver* observer) { observer_.store(observer); }

protected:
    void notifyObserver(const float* channel0, unsigned long frames) {
        if (BlockObserver* o = observer_.load(std::memory_order_acquire))
            o->blockRendered(channel0, frames);
    }

private:
    std::atomic<BlockObserver*> observer_{nullptr};
};

} // namespace ritmora::audio

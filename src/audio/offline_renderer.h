#pragma once
// Runs the processor block by block on the calling thread, with no device and no clock:
// for tests and for exporting audio. Messages from the processor are collected in order.

#include "audio/cw_processor.h"
#include "audio/message_channel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ritmora::audio {

class OfflineRenderer {
public:
    explicit OfflineRenderer(double sampleRate = 48000, int channelCount = 2,
                             unsigned long blockFrames = 128);

    void post(const EngineMessage& m);
    // Renders whole blocks until at least `frames` samples more are made; returns channel 0
    // of them all (possibly a little more than asked, up to the end of the last block).
    std::vector<float> render(std::uint64_t frames);
    // One block of `frames` samples into the renderer's buffers; the other channels are
    // readable through `channel`.
    void renderBlock(unsigned long frames);
    const std::vector<float>& channel(int c) const { return buffers_[std::size_t(c)]; }

    // Every message received so far, in the order the processor sent them.
    const std::vector<ProcessorMessage>& messages() const { return messages_; }
    void clearMessages() { messages_.clear(); }

    CwProcessor& processor() { return processor_; }
    std::uint64_t dropped() const { return channel_.dropped.load(); }

private:
    void collect();

    MessageChannel channel_;
    CwProcessor processor_;
    unsigned long blockFrames_;
    std::vector<std::vector<float>> buffers_;
    std::vector<float*> pointers_;
    std::vector<ProcessorMessage> messages_;
};

// Renders one segment list with the given tone settings until the processor reports it
// done: channel 0, exactly the samples before the "done" (the final gap included), handed
// to `sink` block by block.
void renderSegments(const std::vector<morse::Segment>& segments, const CwConfig& config,
                    double sampleRate, const std::function<void(std::span<const float>)>& sink);

std::vector<float> renderSegments(const std::vector<morse::Segment>& segments,
                                  const CwConfig& config, double sampleRate);

} // namespace ritmora::audio

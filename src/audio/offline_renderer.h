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

// What a played text goes through besides the tone settings: the band conditions and the
// second station's segments (sent over and over while the text plays; none when empty).
struct BandSetup {
    BandConditions conditions;
    std::vector<morse::Segment> interference;
};

// Renders one segment list with the given tone settings until the processor reports it
// done: channel 0, exactly the samples before the "done" (the final gap included), handed
// to `sink` block by block.
void renderSegments(const std::vector<morse::Segment>& segments, const CwConfig& config,
                    double sampleRate, const std::function<void(std::span<const float>)>& sink,
                    const BandSetup& band = {});

std::vector<float> renderSegments(const std::vector<morse::Segment>& segments,
                                  const CwConfig& config, double sampleRate,
                                  const BandSetup& band = {});

// The number of samples the processor plays for the segments: each segment rounded to whole
// samples on its own, as the player does.
std::uint64_t sampleCount(std::span<const morse::Segment> segments, double sampleRate);

// Renders a long text's segments handed over list by list, as one continuous sound: the
// samples are exactly those of `renderSegments` of all the lists joined, since one
// processor keeps its phase and envelope, and each list follows the previous one on the very
// next sample. Memory stays that of one list.
class SegmentStreamRenderer {
public:
    // `sink` receives the samples block by block and returns false to stop.
    using Sink = std::function<bool(std::span<const float>)>;
    SegmentStreamRenderer(const CwConfig& config, double sampleRate, Sink sink,
                          const BandSetup& band = {});

    // Renders all the samples of `segments` before it returns; false once the sink has
    // asked to stop.
    bool add(std::vector<morse::Segment> segments);

    std::uint64_t samplesRendered() const { return rendered_; }

private:
    static constexpr unsigned long block_ = 4096;
    double sampleRate_;
    Sink sink_;
    OfflineRenderer renderer_;
    // The list being played and the one before it: the processor lets go of a list only
    // when it starts the next one, at the first sample of the next block.
    std::unique_ptr<PlayList> current_, previous_;
    std::unique_ptr<PlayList> interference_; // held for the whole text
    int nextId_ = 1;
    std::uint64_t rendered_ = 0;
    bool stopped_ = false;
};

} // namespace ritmora::audio

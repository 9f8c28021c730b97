/*
 * Feeds messages into the processor's inbound queue, runs the processor block by block into plain
 * float buffers and drains its replies after each block. The one-shot renderSegments posts the
 * tone settings and band conditions ahead of the play, runs until that play's Done and cuts the
 * last block at its sample. SegmentStreamRenderer instead works out each list's length beforehand
 * with sampleCount, and ends its last block exactly with the list. Lists are handed over by
 * pointer, so they must stay alive until the processor has moved on.
 */
#include "audio/offline_renderer.h"

#include <algorithm>
#include <cmath>

namespace ritmora::audio {

OfflineRenderer::OfflineRenderer(double sampleRate, int channelCount, unsigned long blockFrames)
    : processor_(sampleRate, channel_)
    , blockFrames_(blockFrames)
    , buffers_(std::size_t(channelCount), std::vector<float>(blockFrames)) {
    // The processor takes raw channel pointers; they stay valid only while the inner vectors keep
    // their storage, which is why renderBlock refreshes them after a resize.
    for (auto& b : buffers_)
        pointers_.push_back(b.data());
    messages_.reserve(1024);
}

void OfflineRenderer::post(const EngineMessage& m) {
    // Unlike try_enqueue, enqueue allocates when the queue is full, so a message is not refused;
    // that is acceptable here because no audio device is waiting.
    channel_.toProcessor.enqueue(m);
}

void OfflineRenderer::collect() {
    ProcessorMessage m;
    while (channel_.fromProcessor.try_dequeue(m))
        messages_.push_back(m);
}

void OfflineRenderer::renderBlock(unsigned long frames) {
    // Buffers grow but do not shrink: after a shorter block only the first `frames` samples are
    // new, and the rest is left from earlier.
    if (frames > buffers_[0].size()) {
        for (std::size_t c = 0; c < buffers_.size(); ++c) {
            buffers_[c].resize(frames);
            pointers_[c] = buffers_[c].data();
        }
    }
    processor_.process(pointers_.data(), int(pointers_.size()), frames);
    collect();
}

std::vector<float> OfflineRenderer::render(std::uint64_t frames) {
    std::vector<float> out;
    out.reserve(frames + blockFrames_);
    // Whole blocks only: asking for 300 frames with blocks of 128 renders three and returns 384.
    while (out.size() < frames) {
        renderBlock(blockFrames_);
        out.insert(out.end(), buffers_[0].begin(),
                   buffers_[0].begin() + std::ptrdiff_t(blockFrames_));
    }
    return out;
}

void renderSegments(const std::vector<morse::Segment>& segments, const CwConfig& config,
                    double sampleRate, const std::function<void(std::span<const float>)>& sink,
                    const BandSetup& band) {
    constexpr unsigned long block = 4096;
    OfflineRenderer renderer(sampleRate, 1, block);
    // The processor gets only the addresses of these two lists, so they live in this frame for the
    // whole loop. Their different ids let isDone ignore a Done for the interference list.
    PlayList list{1, segments, true};
    PlayList other{2, band.interference};
    renderer.post(EngineMessage::configure(config));
    renderer.post(EngineMessage::conditionsOf(band.conditions));
    if (!other.segments.empty())
        renderer.post(EngineMessage::interference(&other));
    renderer.post(EngineMessage::start(&list));
    const auto isDone = [](const ProcessorMessage& m) {
        return m.type == ProcessorMessageType::Done && m.id == 1;
    };
    std::uint64_t written = 0;
    for (;;) {
        renderer.renderBlock(block);
        const auto& messages = renderer.messages();
        const auto done = std::find_if(messages.begin(), messages.end(), isDone);
        const float* samples = renderer.channel(0).data();
        if (done == messages.end()) {
            sink({samples, block});
            written += block;
            // Clearing keeps the search to the messages of the current block and stops them piling
            // up over a long text.
            renderer.clearMessages();
            continue;
        }
        // The Done's sample counts from the start of the rendering. At 10000, two full blocks have
        // already gone out (8192), so 1808 samples of the third remain.
        sink({samples, std::size_t(done->sample - written)});
        return;
    }
}

std::vector<float> renderSegments(const std::vector<morse::Segment>& segments,
                                  const CwConfig& config, double sampleRate,
                                  const BandSetup& band) {
    std::vector<float> out;
    renderSegments(
        segments, config, sampleRate,
        [&](std::span<const float> s) { out.insert(out.end(), s.begin(), s.end()); }, band);
    return out;
}

std::uint64_t sampleCount(std::span<const morse::Segment> segments, double sampleRate) {
    std::uint64_t total = 0;
    // Rounding per segment matters: two segments of 0.48 samples each give 0, while rounding their
    // sum would give 1. A negative length counts as 0.
    for (const auto& s : segments)
        total += std::uint64_t(std::max(0LL, std::llround(s.seconds * sampleRate)));
    return total;
}

SegmentStreamRenderer::SegmentStreamRenderer(const CwConfig& config, double sampleRate, Sink sink,
                                             const BandSetup& band)
    : sampleRate_(sampleRate)
    , sink_(std::move(sink))
    , renderer_(sampleRate, 1, block_) {
    renderer_.post(EngineMessage::configure(config));
    renderer_.post(EngineMessage::conditionsOf(band.conditions));
    if (!band.interference.empty()) {
        // On the heap and owned by the renderer, since the processor goes on reading it across
        // later calls to add.
        interference_ = std::make_unique<PlayList>();
        interference_->segments = band.interference;
        renderer_.post(EngineMessage::interference(interference_.get()));
    }
}

bool SegmentStreamRenderer::add(std::vector<morse::Segment> segments) {
    if (stopped_)
        return false;
    std::uint64_t left = sampleCount(segments, sampleRate_);
    // An empty list is not posted, because no block would follow for the processor to take it up,
    // and later calls could free it while its message still waits.
    if (left == 0)
        return true;
    previous_ = std::move(current_);
    current_ = std::make_unique<PlayList>();
    current_->id = nextId_++;
    current_->segments = std::move(segments);
    current_->throughBand = true;
    // The list before has just played its last sample: the processor replaces it at the
    // start of the next block, before that block's first sample.
    renderer_.post(EngineMessage::start(current_.get()));
    while (left > 0) {
        // The last block is shortened to end with the list: 10000 samples become 4096, 4096 and
        // 1808.
        const auto frames = static_cast<unsigned long>(std::min<std::uint64_t>(left, block_));
        renderer_.renderBlock(frames);
        renderer_.clearMessages();
        // Only after a block has run has the processor switched lists, so the old one can be freed
        // here and no earlier. On later rounds this does nothing.
        previous_.reset();
        left -= frames;
        rendered_ += frames;
        if (!sink_({renderer_.channel(0).data(), frames})) {
            stopped_ = true;
            return false;
        }
    }
    return true;
}

} // namespace ritmora::audio

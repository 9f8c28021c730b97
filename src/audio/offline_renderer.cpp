#include "audio/offline_renderer.h"

#include <algorithm>

namespace ritmora::audio {

OfflineRenderer::OfflineRenderer(double sampleRate, int channelCount, unsigned long blockFrames)
    : processor_(sampleRate, channel_)
    , blockFrames_(blockFrames)
    , buffers_(std::size_t(channelCount), std::vector<float>(blockFrames)) {
    for (auto& b : buffers_)
        pointers_.push_back(b.data());
    messages_.reserve(1024);
}

void OfflineRenderer::post(const EngineMessage& m) {
    channel_.toProcessor.enqueue(m);
}

void OfflineRenderer::collect() {
    ProcessorMessage m;
    while (channel_.fromProcessor.try_dequeue(m))
        messages_.push_back(m);
}

void OfflineRenderer::renderBlock(unsigned long frames) {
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
    while (out.size() < frames) {
        renderBlock(blockFrames_);
        out.insert(out.end(), buffers_[0].begin(),
                   buffers_[0].begin() + std::ptrdiff_t(blockFrames_));
    }
    return out;
}

void renderSegments(const std::vector<morse::Segment>& segments, const CwConfig& config,
                    double sampleRate, const std::function<void(std::span<const float>)>& sink) {
    constexpr unsigned long block = 4096;
    OfflineRenderer renderer(sampleRate, 1, block);
    PlayList list{1, segments};
    renderer.post(EngineMessage::configure(config));
    renderer.post(EngineMessage::start(&list));
    const auto isDone = [](const ProcessorMessage& m) {
        return m.type == ProcessorMessageType::Done;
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
            renderer.clearMessages();
            continue;
        }
        sink({samples, std::size_t(done->sample - written)});
        return;
    }
}

std::vector<float> renderSegments(const std::vector<morse::Segment>& segments,
                                  const CwConfig& config, double sampleRate) {
    std::vector<float> out;
    renderSegments(segments, config, sampleRate,
                   [&](std::span<const float> s) { out.insert(out.end(), s.begin(), s.end()); });
    return out;
}

} // namespace ritmora::audio

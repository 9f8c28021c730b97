#include "audio/cw_processor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ritmora::audio {

namespace {
constexpr double twoPi = 2 * std::numbers::pi;
// Snaps the linear ramp onto its ends so that rounding in the repeated addition never costs
// an extra sample: at 48000 Hz the ramp takes exactly 240 samples each way.
constexpr double rampSnap = 1e-9;
} // namespace

CwProcessor::CwProcessor(double sampleRate, MessageChannel& channel)
    : sampleRate_(sampleRate)
    , channel_(channel)
    , keyer_(sampleRate, config_)
    , rampStep_(1 / (0.005 * sampleRate)) {}

void CwProcessor::send(const ProcessorMessage& m) {
    if (!channel_.fromProcessor.try_enqueue(m))
        channel_.dropped.fetch_add(1, std::memory_order_relaxed);
}

void CwProcessor::handle(const EngineMessage& m) {
    switch (m.type) {
    case EngineMessageType::Paddle:
        keyer_.setPaddle(m.element, m.down);
        break;
    case EngineMessageType::Config:
        config_ = m.config;
        keyer_.configure(patchOf(m.config));
        break;
    case EngineMessageType::Play:
        if (play_.list)
            finishPlay();
        play_ = {m.play, -1, 0};
        break;
    case EngineMessageType::Stop:
        if (play_.list)
            finishPlay();
        break;
    case EngineMessageType::Reset:
        keyer_.reset();
        break;
    }
}

void CwProcessor::finishPlay() {
    const PlayList* list = play_.list;
    play_ = {};
    ProcessorMessage done;
    done.type = ProcessorMessageType::Done;
    done.id = list->id;
    done.sample = sample_;
    // Once "done" is on its way (in the queue or left in the list), the list belongs to the
    // interface side again, which may free it.
    if (!channel_.fromProcessor.try_enqueue(done)) {
        list->doneSample = sample_;
        list->doneLeft.store(true, std::memory_order_release);
    }
}

bool CwProcessor::quiet() const {
    return !play_.list && !toneOn_ && gain_ == 0 && keyer_.resting();
}

bool CwProcessor::idle() const {
    return quiet() && channel_.toProcessor.peek() == nullptr;
}

void CwProcessor::skipSilence(std::uint64_t frames) {
    sample_ += frames;
    publish();
}

void CwProcessor::publish() {
    channel_.position.store(sample_, std::memory_order_relaxed);
    channel_.quietAfter.store(quiet() ? handled_ : MessageChannel::busy, std::memory_order_release);
}

bool CwProcessor::playerStep() {
    if (!play_.list)
        return false;
    const auto& segments = play_.list->segments;
    while (play_.remaining <= 0) {
        ++play_.index;
        if (play_.index >= long(segments.size())) {
            finishPlay();
            return false;
        }
        const auto& segment = segments[std::size_t(play_.index)];
        // Each segment is rounded on its own: the differences add up over a text.
        play_.remaining = std::llround(segment.seconds * sampleRate_);
        if (segment.mark) {
            ProcessorMessage mark;
            mark.type = ProcessorMessageType::Mark;
            mark.id = play_.list->id;
            mark.index = *segment.mark;
            mark.sample = sample_;
            send(mark);
        }
    }
    --play_.remaining;
    return segments[std::size_t(play_.index)].on;
}

bool CwProcessor::process(float* const* channels, int channelCount, unsigned long frames) {
    EngineMessage incoming;
    while (channel_.toProcessor.try_dequeue(incoming)) {
        handle(incoming);
        ++handled_;
    }

    const double w = twoPi * config_.toneHz / sampleRate_;
    const double a = config_.volume * 0.6;
    float* out = channels[0];
    for (unsigned long i = 0; i < frames; ++i, ++sample_) {
        const bool k = keyer_.tick();
        const bool p = playerStep();
        const bool on = k || p;
        if (on != toneOn_) {
            toneOn_ = on;
            ProcessorMessage tone;
            tone.type = ProcessorMessageType::Tone;
            tone.on = on;
            tone.keyed = on && k;
            tone.sample = sample_;
            send(tone);
        }
        if (on)
            gain_ = gain_ + rampStep_ >= 1 - rampSnap ? 1 : gain_ + rampStep_;
        else
            gain_ = gain_ - rampStep_ <= rampSnap ? 0 : gain_ - rampStep_;
        // Off the ramp the envelope is exactly 0 or 1: no cosine, and no sine for silence.
        const double s = gain_ == 0   ? 0
                         : gain_ == 1 ? 1
                                      : 0.5 - 0.5 * std::cos(std::numbers::pi * gain_);
        phase_ += w;
        if (phase_ > twoPi)
            phase_ -= twoPi;
        out[i] = s == 0 ? 0.0f : float(std::sin(phase_) * s * a);
    }
    for (int c = 1; c < channelCount; ++c)
        std::copy(out, out + frames, channels[c]);

    for (const KeyerEvent& e : keyer_.events()) {
        ProcessorMessage m;
        m.type = ProcessorMessageType::Keyer;
        m.event = e;
        m.sample = sample_;
        send(m);
    }
    keyer_.clearEvents();
    publish();
    return true;
}

} // namespace ritmora::audio

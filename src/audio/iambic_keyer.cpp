#include "audio/iambic_keyer.h"

#include <algorithm>
#include <cmath>

namespace ritmora::audio {

using morse::Element;

IambicKeyer::IambicKeyer(double sampleRate, const CwConfig& settings)
    : sampleRate_(sampleRate)
    , settings_(settings) {
    recompute();
}

void IambicKeyer::configure(const CwConfigPatch& partial) {
    settings_ = merged(settings_, partial);
    recompute();
}

void IambicKeyer::recompute() {
    unitSamples_ = std::max(1, int(std::lround(1.2 / settings_.wpm * sampleRate_)));
}

void IambicKeyer::setPaddle(Element element, bool pressed) {
    const std::size_t e = slot(element);
    if (down_[e] == pressed)
        return;
    down_[e] = pressed;
    if (!pressed)
        return;
    pressedAt_[e] = clock_;
    // Pressing the paddle of the element that is sounding is not remembered; holding it
    // still repeats the element when the gap ends.
    if (!(state_ == State::Tone && current_ == element))
        memory_[e] = true;
}

void IambicKeyer::reset() {
    down_ = {};
    memory_ = {};
    state_ = State::Idle;
    remaining_ = 0;
    charPending_ = false;
    wordPending_ = false;
}

bool IambicKeyer::tick() {
    ++clock_;
    switch (state_) {
    case State::Idle:
        tickIdle();
        break;
    case State::Tone: {
        const std::size_t other = slot(opposite(current_));
        if (settings_.mode == IambicMode::B && down_[other])
            memory_[other] = true;
        if (--remaining_ <= 0) {
            state_ = State::Gap;
            remaining_ = unitSamples_;
        }
        break;
    }
    case State::Gap:
        if (--remaining_ <= 0)
            next();
        break;
    }
    return state_ == State::Tone;
}

void IambicKeyer::tickIdle() {
    const bool dot = down_[0] || memory_[0];
    const bool dash = down_[1] || memory_[1];
    if (dot || dash) {
        // Both owed: the earlier press wins, the dit on a tie.
        if (dot && dash)
            start(pressedAt_[1] < pressedAt_[0] ? Element::Dah : Element::Dit);
        else
            start(dot ? Element::Dit : Element::Dah);
        return;
    }
    ++silence_;
    const double closed = double(silence_ + unitSamples_);
    if (charPending_ && closed >= settings_.charGapUnits * unitSamples_) {
        charPending_ = false;
        raise({KeyerEventType::Char, Element::Dit});
    }
    if (wordPending_ && closed >= settings_.wordGapUnits * unitSamples_) {
        wordPending_ = false;
        raise({KeyerEventType::Word, Element::Dit});
    }
}

void IambicKeyer::next() {
    const Element other = opposite(current_);
    if (memory_[slot(other)] || down_[slot(other)])
        start(other);
    else if (down_[slot(current_)] || memory_[slot(current_)])
        start(current_);
    else {
        state_ = State::Idle;
        silence_ = 0;
    }
}

void IambicKeyer::start(Element element) {
    memory_[slot(element)] = false;
    current_ = element;
    state_ = State::Tone;
    remaining_ = long(unitSamples_) * morse::elementUnits(element);
    charPending_ = true;
    wordPending_ = true;
    raise({KeyerEventType::Element, element});
}

void IambicKeyer::raise(KeyerEvent event) {
    if (eventCount_ < events_.size())
        events_[eventCount_++] = event;
}

} // namespace ritmora::audio

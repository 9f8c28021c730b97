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
    // A straight key starts from the keyer speed until the learner's marks say otherwise.
    handUnit_ = unitSamples_;
}

void IambicKeyer::setPaddle(Element element, bool pressed) {
    const std::size_t e = slot(element);
    if (down_[e] == pressed)
        return;
    down_[e] = pressed;
    if (!pressed)
        return;
    pressedAt_[e] = clock_;
    switch (settings_.style) {
    case KeyerStyle::Straight:
        return; // keyed by hand: nothing to remember
    case KeyerStyle::SingleLever:
        // No memory: only a press at rest is kept, so that a tap shorter than a tick counts.
        if (state_ == State::Idle)
            memory_[e] = true;
        return;
    case KeyerStyle::Bug:
        if (element == Element::Dit && state_ == State::Idle)
            memory_[e] = true;
        return;
    case KeyerStyle::Iambic:
    case KeyerStyle::Ultimatic:
        break;
    }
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
    handOn_ = false;
}

bool IambicKeyer::tick() {
    ++clock_;
    if (settings_.style == KeyerStyle::Straight)
        return tickStraight();
    if (settings_.style == KeyerStyle::Bug && (handOn_ || (down_[1] && state_ != State::Tone)))
        return tickBug();
    switch (state_) {
    case State::Idle:
        tickIdle();
        break;
    case State::Tone: {
        const std::size_t other = slot(opposite(current_));
        if (settings_.style == KeyerStyle::Iambic && settings_.mode == IambicMode::B &&
            down_[other])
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
    // The bug's dash side is keyed by hand (tickBug), never automatically.
    const bool dash = settings_.style != KeyerStyle::Bug && (down_[1] || memory_[1]);
    if (dot || dash) {
        if (dot && dash) {
            // Both owed: the earlier press wins, the dit on a tie; on an Ultimatic keyer the
            // later one does.
            const bool dahFirst = pressedAt_[1] < pressedAt_[0];
            start(settings_.style == KeyerStyle::Ultimatic
                      ? (dahFirst ? Element::Dit : Element::Dah)
                  : dahFirst ? Element::Dah
                             : Element::Dit);
        } else {
            start(dot ? Element::Dit : Element::Dah);
        }
        return;
    }
    ++silence_;
    // The gap after an automatic element already holds one unit of the silence; after a mark
    // keyed by hand the silence is all the learner's.
    tickClosing(double(silence_ + (afterHandMark_ ? 0 : unitSamples_)), unitSamples_);
}

void IambicKeyer::tickClosing(double closedSamples, double unit) {
    if (charPending_ && closedSamples >= settings_.charGapUnits * unit) {
        charPending_ = false;
        raise({KeyerEventType::Char, Element::Dit});
    }
    if (wordPending_ && closedSamples >= settings_.wordGapUnits * unit) {
        wordPending_ = false;
        raise({KeyerEventType::Word, Element::Dit});
    }
}

bool IambicKeyer::tickStraight() {
    if (down_[0]) {
        if (!handOn_) {
            handOn_ = true;
            handStart_ = clock_;
        }
        return true;
    }
    if (handOn_) {
        // The learner's unit follows their marks, a dah counting as three units, within a
        // third and three times the keyer's so that one odd mark cannot run away with it.
        const double length = double(clock_ - handStart_);
        const bool dah = length >= 2 * handUnit_;
        const double measured = dah ? length / 3 : length;
        handUnit_ =
            std::clamp(0.7 * handUnit_ + 0.3 * measured, unitSamples_ / 3.0, unitSamples_ * 3.0);
        endHandMark(dah ? Element::Dah : Element::Dit);
    }
    ++silence_;
    tickClosing(double(silence_), handUnit_);
    return false;
}

bool IambicKeyer::tickBug() {
    // The dash side closes the contact at once, also during the gap after an automatic dit,
    // for as long as it is held.
    if (down_[1]) {
        if (!handOn_) {
            handOn_ = true;
            handStart_ = clock_;
            state_ = State::Idle;
            memory_ = {};
        }
        return true;
    }
    endHandMark(double(clock_ - handStart_) >= 2.0 * unitSamples_ ? Element::Dah : Element::Dit);
    // Silence from the end of the mark, or a dit at once if the dot side is held.
    tickIdle();
    return state_ == State::Tone;
}

void IambicKeyer::endHandMark(Element element) {
    handOn_ = false;
    afterHandMark_ = true;
    silence_ = 0;
    charPending_ = true;
    wordPending_ = true;
    raise({KeyerEventType::Element, element});
}

void IambicKeyer::next() {
    const Element other = opposite(current_);
    const std::size_t o = slot(other);
    const std::size_t c = slot(current_);
    switch (settings_.style) {
    case KeyerStyle::Ultimatic:
        // Both held: the last pressed repeats; a tap of the other during the element still
        // sends it once.
        if (down_[o] && down_[c])
            return start(pressedAt_[o] > pressedAt_[c] ? other : current_);
        if (memory_[o] || down_[o])
            return start(other);
        if (down_[c] || memory_[c])
            return start(current_);
        break;
    case KeyerStyle::SingleLever:
        if (down_[c])
            return start(current_);
        if (down_[o])
            return start(other);
        break;
    case KeyerStyle::Bug:
        if (current_ == Element::Dit && down_[c])
            return start(current_);
        break;
    case KeyerStyle::Iambic:
    case KeyerStyle::Straight:
        if (memory_[o] || down_[o])
            return start(other);
        if (down_[c] || memory_[c])
            return start(current_);
        break;
    }
    state_ = State::Idle;
    silence_ = 0;
}

void IambicKeyer::start(Element element) {
    afterHandMark_ = false;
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

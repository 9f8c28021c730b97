#pragma once
// Turns the two paddle states into timed dits and dahs, counted in samples, and reports
// each element it starts and the ends of characters and words. Besides the iambic keyer it
// keys as an Ultimatic or single-lever keyer, a straight key and a bug (KeyerStyle). A mark
// keyed by hand is reported when it ends, as a dit or a dah by its length; a straight key's
// unit is the learner's own, followed from their marks, and closes characters and words.
//
// Audio thread only: the processor ticks it once per output sample and applies paddle,
// configuration and reset messages between blocks. Nothing here allocates.

#include "audio/cw_config.h"
#include "audio/keyer_event.h"
#include "morse/element.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ritmora::audio {

class IambicKeyer {
public:
    enum class State : unsigned char { Idle, Tone, Gap };

    // Events raised and not yet collected; when a block raises more (only possible with
    // absurd speeds and huge blocks) the newest are dropped.
    static constexpr std::size_t eventCapacity = 1024;

    IambicKeyer(double sampleRate, const CwConfig& settings);

    void configure(const CwConfigPatch& partial);
    void setPaddle(morse::Element element, bool pressed);
    bool isDown(morse::Element element) const { return down_[slot(element)]; }
    bool keyed() const { return state_ == State::Tone || handOn_; }
    // Nothing to do until a paddle is pressed: no element sounding or owed, both paddles up,
    // and the ends of the last character and word already reported.
    bool resting() const {
        return state_ == State::Idle && !handOn_ && !down_[0] && !down_[1] && !memory_[0] &&
               !memory_[1] && !charPending_ && !wordPending_;
    }
    // Both paddles up, memories and owed events cleared, any element cut off at once.
    void reset();
    // One sample; true while the tone must sound.
    bool tick();
    // Exactly `samples` ticks of a resting keyer, which stays resting and silent: its clocks
    // move on and nothing else happens.
    void rest(std::uint64_t samples) {
        clock_ += samples;
        silence_ += long(samples);
    }

    std::span<const KeyerEvent> events() const { return {events_.data(), eventCount_}; }
    void clearEvents() { eventCount_ = 0; }

    const CwConfig& settings() const { return settings_; }
    int unitSamples() const { return unitSamples_; }
    State state() const { return state_; }
    // The straight key's unit as followed from the learner's marks, in samples.
    double handUnitSamples() const { return handUnit_; }
    std::uint64_t clock() const { return clock_; }

private:
    static std::size_t slot(morse::Element e) { return e == morse::Element::Dit ? 0 : 1; }
    static morse::Element opposite(morse::Element e) {
        return e == morse::Element::Dit ? morse::Element::Dah : morse::Element::Dit;
    }
    void recompute();
    void tickIdle();
    void tickClosing(double closedSamples, double unit);
    bool tickStraight();
    bool tickBug();
    void endHandMark(morse::Element element);
    void next();
    void start(morse::Element element);
    void raise(KeyerEvent event);

    double sampleRate_;
    CwConfig settings_;
    int unitSamples_ = 1;
    std::array<bool, 2> down_{};
    std::array<std::uint64_t, 2> pressedAt_{};
    std::array<bool, 2> memory_{};
    State state_ = State::Idle;
    morse::Element current_ = morse::Element::Dit;
    long remaining_ = 0;
    long silence_ = 0;
    bool charPending_ = false;
    bool wordPending_ = false;
    // A mark keyed by hand (the straight key, the bug's dash side): sounding since handStart_.
    bool handOn_ = false;
    std::uint64_t handStart_ = 0;
    double handUnit_ = 1;
    bool afterHandMark_ = false;
    std::uint64_t clock_ = 0;
    std::array<KeyerEvent, eventCapacity> events_{};
    std::size_t eventCount_ = 0;
};

} // namespace ritmora::audio

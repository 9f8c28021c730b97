#pragma once
// The figures of the free practice: how many characters were sent, how many of them were
// keyed and unreadable, the sending rhythm and the time it is measured over, and the pause
// between repetitions of the loop.
//
// Written over any entry type with `ch` and `typed` (the decoder's entries), like
// output_words.h.

#include "morse/timing.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

namespace ritmora::practice {

template <class Entry>
concept FigureEntry = requires(const Entry& entry) {
    { entry.ch } -> std::convertible_to<std::string_view>;
    { entry.typed } -> std::convertible_to<bool>;
};

struct OutputCounts {
    int characters = 0; // every entry but word spaces, keyed and typed
    int keyed = 0;      // of those, the ones keyed on the paddle
    int unreadable = 0; // entries whose pattern is not in the table ("*")
};

template <FigureEntry Entry>
OutputCounts outputCounts(const std::vector<Entry>& output) {
    OutputCounts counts;
    for (const Entry& entry : output) {
        const std::string_view ch(entry.ch);
        if (ch == " ")
            continue;
        ++counts.characters;
        if (!entry.typed)
            ++counts.keyed;
        if (ch == "*")
            ++counts.unreadable;
    }
    return counts;
}

// The silence the loop leaves between repetitions, in all.
inline constexpr double loopPauseMs = 3000;

// Words per minute of keyed characters (five to a word) since the first one was decoded;
// none until more than four were keyed. Less than a second counts as one.
inline std::optional<int> rhythmWpm(int keyedCharacters, double elapsedMs) {
    if (keyedCharacters <= 4)
        return std::nullopt;
    const double minutes = std::max(1.0 / 60.0, elapsedMs / 60000.0);
    return int(std::lround(keyedCharacters / 5.0 / minutes));
}

// The time the rhythm is measured over: from the first keyed entry since the screen opened or
// was cleared, counting only while the screen is on view, so that a visit elsewhere does not
// slow the figure down. Times are milliseconds of one monotonic clock.
class RhythmTime {
public:
    // The first keyed entry; later calls change nothing.
    void start(double nowMs) {
        if (started_)
            return;
        started_ = true;
        banked_ = 0;
        running_ = !paused_;
        since_ = nowMs;
    }
    // The screen went out of view: the time stops counting.
    void pause(double nowMs) {
        if (running_)
            banked_ += nowMs - since_;
        running_ = false;
        paused_ = true;
    }
    // Back on view: the time counts again from now.
    void resume(double nowMs) {
        paused_ = false;
        if (started_ && !running_) {
            running_ = true;
            since_ = nowMs;
        }
    }
    // "Limpar": the next keyed entry starts a new measurement.
    void reset() {
        started_ = false;
        running_ = false;
        banked_ = 0;
    }
    bool started() const { return started_; }
    // Whether the time counts now (and the figure needs refreshing).
    bool running() const { return running_; }
    double elapsedMs(double nowMs) const { return banked_ + (running_ ? nowMs - since_ : 0.0); }

private:
    bool started_ = false;
    bool paused_ = false;
    bool running_ = false;
    double since_ = 0;  // when the time last began counting
    double banked_ = 0; // counted before the last pause
};

// The wait after each repetition of the loop: the played segments already end with one
// character gap, so only the rest of the pause is waited, never less than nothing.
inline double loopWaitMs(double listenWpm, double effectiveWpm) {
    const double charGapMs = morse::timingFor(listenWpm, effectiveWpm).charGap * 1000;
    return std::max(0.0, loopPauseMs - charGapMs);
}

} // namespace ritmora::practice

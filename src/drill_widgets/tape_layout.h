#pragma once
// Where the keying tape draws what was keyed: tone bars and decoded characters moving from the
// present, near the right edge, towards the left as they age. Times are milliseconds of one
// monotonic clock; lengths are pixels.

#include <optional>
#include <string>
#include <vector>

namespace ritmora::drill_widgets {

struct TapeTone {
    double start = 0;
    std::optional<double> end; // none while it still sounds
};

struct TapeLabel {
    double t = 0; // when the character was decoded
    std::string text;
};

// Teal for what reads as a dit, amber for a dah.
enum class TapeTint { Teal, Amber };

// A finished tone is a dah when it lasted more than two dits at the keyer speed; a tone still
// sounding shows as one once it has lasted more than one and a half.
TapeTint toneTint(double lastedMs, bool sounding, double keyerWpm);

struct TapeSize {
    double width = 0;
    double height = 0;
    double seconds = 6; // how far back the tape reaches
};

struct TapeBar {
    double x = 0;
    double width = 0;
    TapeTint tint = TapeTint::Teal;
    bool sounding = false;
};

struct TapeText {
    double x = 0;       // left edge
    double bottom = 0;  // the baseline's height from the top
    double opacity = 1; // 0 to 1
    std::string text;
};

struct TapeFrame {
    double presentX = 0; // the thin line of the present
    double lineY = 0;    // the bars' centre line
    std::vector<TapeBar> bars;
    std::vector<TapeText> texts;

    // Something is on the tape, so it must be drawn again on the next frame.
    bool busy() const { return !bars.empty() || !texts.empty(); }
};

inline constexpr double tapePresentInset = 28;
inline constexpr double tapeBarHeight = 16;
inline constexpr double tapeMinBarWidth = 3;

TapeFrame layTape(const std::vector<TapeTone>& tones, const std::vector<TapeLabel>& labels,
                  double nowMs, const TapeSize& size, double keyerWpm);

} // namespace ritmora::drill_widgets

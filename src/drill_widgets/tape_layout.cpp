/*
 * Turns lists of keyed tones and decoded characters into the bars and texts of one frame. layTape
 * keeps no state between calls: position, tint, fade and settling all follow from the current time
 * and the timestamps passed in, so calling it again with a later time is what moves the tape.
 */
#include "drill_widgets/tape_layout.h"

#include <algorithm>

namespace ritmora::drill_widgets {

namespace {

constexpr double labelLead = 10;  // a character sits this far left of its moment
constexpr double labelRise = 30;  // and this far above the line, once settled
constexpr double labelSettle = 6; // it comes down this far while it settles
constexpr double settleMs = 400;
constexpr double fadeMs = 240;
constexpr double fadeFrom = 0.4;
constexpr double labelOverhang = 20; // how far past the left edge a character is still drawn

// At 20 words per minute a dit is 60 ms, so toneTint turns a sounding tone amber past 90 ms and a
// finished one past 120 ms. The floor of 1 keeps a zero or negative speed from breaking the
// division.
double ditMs(double keyerWpm) {
    return 1200.0 / std::max(keyerWpm, 1.0);
}

} // namespace

TapeTint toneTint(double lastedMs, bool sounding, double keyerWpm) {
    const double dit = ditMs(keyerWpm);
    const bool dah = sounding ? lastedMs > 1.5 * dit : lastedMs > 2 * dit;
    return dah ? TapeTint::Amber : TapeTint::Teal;
}

TapeFrame layTape(const std::vector<TapeTone>& tones, const std::vector<TapeLabel>& labels,
                  double nowMs, const TapeSize& size, double keyerWpm) {
    TapeFrame frame;
    frame.presentX = size.width - tapePresentInset;
    frame.lineY = size.height * 0.6;
    // The floor of 0.1 s keeps the divisor in xAt above zero.
    const double windowMs = std::max(size.seconds, 0.1) * 1000;
    const double span = std::max(size.width - tapePresentInset - 10, 0.0);
    // With a width of 600 and a 6 s window, the present is at 572 and the span is 562, so a moment
    // 3 s old lands at 291.
    const auto xAt = [&](double t) { return frame.presentX - (nowMs - t) / windowMs * span; };

    for (const TapeTone& tone : tones) {
        const bool sounding = !tone.end.has_value();
        const double end = sounding ? nowMs : *tone.end;
        // The end decides, not the start, so a long tone stays until its last part has left the
        // window. A sounding tone ends now and is therefore kept.
        if (nowMs - end > windowMs)
            continue;
        const double left = xAt(tone.start);
        const double right = xAt(end);
        // The minimum width extends the bar to the right, leaving its start in place.
        frame.bars.push_back({left, std::max(right - left, tapeMinBarWidth),
                              toneTint(end - tone.start, sounding, keyerWpm), sounding});
    }
    for (const TapeLabel& label : labels) {
        const double x = xAt(label.t) - labelLead;
        if (x < -labelOverhang)
            continue;
        // A timestamp ahead of the clock counts as age zero.
        const double age = std::max(nowMs - label.t, 0.0);
        const double settled = std::min(age / settleMs, 1.0);
        const double shown = std::min(age / fadeMs, 1.0);
        // At an age of 200 ms the text is half settled, 33 above the line, with an opacity of 0.9.
        frame.texts.push_back({x, frame.lineY - labelRise - labelSettle * (1 - settled),
                               fadeFrom + (1 - fadeFrom) * shown, label.text});
    }
    return frame;
}

} // namespace ritmora::drill_widgets

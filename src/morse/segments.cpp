/*
 * Turns tokens into a timed sequence of tones and silences, and sums its length. SegmentBuilder
 * holds back the gap after the latest character, even between calls of add, until the next
 * character or finish writes it, so finish must follow the last add.
 */
#include "morse/segments.h"

#include "morse/element.h"
#include "morse/morse_table.h"

namespace ritmora::morse {

SegmentBuilder::SegmentBuilder(double charWpm, std::optional<double> effectiveWpm)
    : timing_(timingFor(charWpm, effectiveWpm.value_or(charWpm))) {}

void SegmentBuilder::add(std::span<const Token> tokens, std::vector<Segment>& segments) {
    for (const Token& token : tokens) {
        // Word breaks and unknown tokens take a number too: for A, a word break and B, the marks
        // are 0 and 2.
        const std::int64_t k = index_++;
        if (token == wordBreak) {
            // A word break stretches the character gap before it; it never adds a piece.
            if (held_)
                held_->seconds = timing_.wordGap;
            continue;
        }
        const std::optional<Pattern> pattern = patternOf(token);
        if (!pattern)
            continue;
        if (held_)
            segments.push_back(*held_);
        for (size_t i = 0; i < pattern->size(); ++i) {
            const auto element = Element((*pattern)[i]);
            Segment tone{timing_.unit * elementUnits(element), true, std::nullopt};
            if (i == 0)
                tone.mark = int(k);
            segments.push_back(tone);
            if (i + 1 < pattern->size())
                segments.push_back({timing_.unit, false, std::nullopt});
        }
        held_ = Segment{timing_.charGap, false, std::nullopt};
    }
}

void SegmentBuilder::finish(std::vector<Segment>& segments) {
    if (held_)
        segments.push_back(*held_);
    // Clearing the gap keeps a second finish from writing it again; the token numbering is left as
    // it is.
    held_.reset();
}

std::vector<Segment> buildSegments(std::string_view text, double charWpm,
                                   std::optional<double> effectiveWpm) {
    const std::vector<Token> tokens = tokenize(text);
    std::vector<Segment> segments;
    SegmentBuilder builder(charWpm, effectiveWpm);
    builder.add(tokens, segments);
    builder.finish(segments);
    return segments;
}

double totalSeconds(const std::vector<Segment>& segments) {
    double total = 0;
    for (const auto& s : segments)
        total += s.seconds;
    return total;
}

} // namespace ritmora::morse

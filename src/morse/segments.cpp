#include "morse/segments.h"

#include "morse/element.h"
#include "morse/morse_table.h"
#include "morse/timing.h"
#include "morse/tokens.h"

namespace ritmora::morse {

std::vector<Segment> buildSegments(std::string_view text, double charWpm,
                                   std::optional<double> effectiveWpm) {
    const Timing timing = timingFor(charWpm, effectiveWpm.value_or(charWpm));
    const std::vector<Token> tokens = tokenize(text);
    std::vector<Segment> segments;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k] == wordBreak) {
            // A word break stretches the character gap before it; it never adds a piece.
            if (!segments.empty() && !segments.back().on)
                segments.back().seconds = timing.wordGap;
            continue;
        }
        const std::optional<Pattern> pattern = patternOf(tokens[k]);
        if (!pattern)
            continue;
        for (size_t i = 0; i < pattern->size(); ++i) {
            const auto element = Element((*pattern)[i]);
            Segment tone{timing.unit * elementUnits(element), true, std::nullopt};
            if (i == 0)
                tone.mark = int(k);
            segments.push_back(tone);
            const bool last = i + 1 == pattern->size();
            segments.push_back({last ? timing.charGap : timing.unit, false, std::nullopt});
        }
    }
    return segments;
}

double totalSeconds(const std::vector<Segment>& segments) {
    double total = 0;
    for (const auto& s : segments)
        total += s.seconds;
    return total;
}

} // namespace ritmora::morse

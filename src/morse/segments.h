#pragma once
// Text as a flat list of timed tone and silence pieces, the form the player steps through.

#include "morse/timing.h"
#include "morse/tokens.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ritmora::morse {

struct Segment {
    double seconds = 0;
    bool on = false;
    // Only on the first tone of a character: that character's index in the token list,
    // word breaks counted.
    std::optional<int> mark;

    friend bool operator==(const Segment&, const Segment&) = default;
};

// The effective speed defaults to the character speed (standard spacing).
std::vector<Segment> buildSegments(std::string_view text, double charWpm,
                                   std::optional<double> effectiveWpm = std::nullopt);

// Builds the segments of a long token list piece by piece, with the same segments as
// `buildSegments` of the whole text: the same durations, and marks that count the tokens
// of every piece before.
class SegmentBuilder {
public:
    explicit SegmentBuilder(double charWpm, std::optional<double> effectiveWpm = std::nullopt);

    // Appends the segments of the next tokens. The silence that ends the last character is
    // held back until the next token shows whether a word break stretches it.
    void add(std::span<const Token> tokens, std::vector<Segment>& segments);
    // Appends the held-back silence, if any: the end of the text.
    void finish(std::vector<Segment>& segments);

private:
    Timing timing_;
    std::int64_t index_ = 0; // tokens added so far, word breaks included
    std::optional<Segment> held_;
};

// The sum of the segments' durations.
double totalSeconds(const std::vector<Segment>& segments);

} // namespace ritmora::morse

#pragma once
// Text as a flat list of timed tone and silence pieces, the form the player steps through.

#include <optional>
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

// The sum of the segments' durations.
double totalSeconds(const std::vector<Segment>& segments);

} // namespace ritmora::morse

#pragma once
// The companion characters the lessons point out for a letter or a digit.

#include <optional>
#include <string>
#include <string_view>

namespace ritmora::course {

struct LetterRelatives {
    std::optional<std::string> mirror;  // every dit a dah and every dah a dit
    std::optional<std::string> reverse; // the pattern read backwards; absent when equal to mirror

    friend bool operator==(const LetterRelatives&, const LetterRelatives&) = default;
};

// Only single letters A-Z and single digits have relatives, searched within their own class.
LetterRelatives letterRelatives(std::string_view character);

} // namespace ritmora::course

#pragma once
// One entry of decoded keyed text: a character or prosign, "*" for a pattern not in the code
// table, or " " for a word space.

#include <string>

namespace ritmora::audio {

struct DecodedEntry {
    std::string ch;      // a code table key ("A", "<SK>"), "*" or " "
    std::string pattern; // the elements keyed (or the table's pattern of a typed character)
    bool typed = false;  // added from the keyboard rather than keyed

    friend bool operator==(const DecodedEntry&, const DecodedEntry&) = default;
};

// The error sign: seven or more dits in a row erase the last character.
inline constexpr const char* errorSign = "<HH>";

} // namespace ritmora::audio

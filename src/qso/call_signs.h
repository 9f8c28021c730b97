#pragma once
// Amateur callsigns as the stations on the simulated band have them: Brazilian calls by the
// national prefix rules (PP, PQ, PR, PS, PT, PU, PV, PW, PY and ZV to ZZ, a region digit, a
// suffix of one to three letters) and foreign calls from a table of common prefixes.

#include <span>
#include <string>
#include <string_view>

namespace ritmora::qso {

// The two letters a Brazilian call may start with.
std::span<const std::string_view> brazilianPrefixes();

// A foreign prefix, the country that issues it and a city there.
struct ForeignPrefix {
    std::string_view prefix;
    std::string_view country;
    std::string_view city; // upper case, no accents
};
std::span<const ForeignPrefix> foreignPrefixes();

// Prefix, one region digit 1 to 9, one to three letters.
bool isBrazilianCall(std::string_view call);
// A prefix of the foreign table, one digit, one to three letters.
bool isForeignCall(std::string_view call);
inline bool isValidCall(std::string_view call) {
    return isBrazilianCall(call) || isForeignCall(call);
}

// Whether a keyed word has the shape of a callsign at all: letters and digits, at least one of
// each, ending in a letter, and not a signal report such as "5NN".
bool looksLikeCall(std::string_view word);

// Whether `call` holds the fragment a learner keyed before "?" ("PY3" of "PY3?").
bool matchesPartial(std::string_view call, std::string_view fragment);

} // namespace ritmora::qso

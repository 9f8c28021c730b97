#pragma once
// The Portuguese texts of the free practice screen: its lead, the teleprinter's placeholder,
// what each teleprinter entry says on hover and to a screen reader, and the suggested words
// with the patterns of their characters.

#include <array>
#include <string>
#include <string_view>

namespace ritmora::practice {

// The lead under the title, with the labels of the learner's two paddle keys.
std::string freePracticeLead(std::string_view dotKeyLabel, std::string_view dashKeyLabel);

// Shown while nothing was sent: the suggestion ends with the learner's callsign, or the
// example callsign when there is none.
std::string teleprinterPlaceholder(std::string_view myCall);

// One teleprinter entry: `ch` a table key, "*" for an unreadable pattern; `pattern` its
// elements ("-.-.").
std::string teleprinterTooltip(std::string_view pattern, bool typed);
std::string teleprinterSpoken(std::string_view ch, std::string_view pattern, bool typed);

inline constexpr std::array<std::string_view, 6> suggestedWords{"CQ", "DE",  "73",
                                                                "TU", "5NN", "QTH"};

// The patterns of a word's characters, a blank between them ("-.-. --.-").
std::string wordPatterns(std::string_view word);

} // namespace ritmora::practice

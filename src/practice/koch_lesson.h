#pragma once
// Koch copy practice: which characters a lesson holds, the weighted choice that draws weak
// and new characters more often, and the groups of a copy.

#include "morse/morse_table.h"
#include "text/random_source.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::practice {

// The highest lesson: one fewer than the characters of the Koch order, 40.
inline constexpr int maxKochLesson = morse::maxKochLessonNumber;

// The first min(41, max(2, lesson + 1)) characters of the Koch order, in that order. Lesson 1
// has K and M, each later lesson adds one; the newest character is the last.
std::vector<std::string> kochCharacters(int lesson);

// A character's share of wrong copies, 0 to 1.
using ErrorRate = std::function<double(std::string_view character)>;
// Returns one character per call.
using KochChooser = std::function<std::string()>;

// The weight of each character is 1 + 3 x its error rate (read once, here), plus 1.5 for the
// newest (last) character when there are more than two. Each call of the chooser draws
// random() x (sum of weights) and walks the characters in order subtracting each weight; the
// first at which nothing is left is chosen. Throws std::invalid_argument on no characters.
KochChooser kochPicker(std::vector<std::string> characters, const ErrorRate& errorRate,
                       text::RandomSource random);

// `count` groups of `size` characters, one chooser call per character, joined by single blanks.
std::string kochGroups(const KochChooser& chooser, int count, int size);

} // namespace ritmora::practice

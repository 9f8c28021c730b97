/*
 * Finds the characters whose Morse patterns are the inverse and the reversal of a given one, by
 * comparing both derived patterns with every other character of its class. For D (-..) the inverse
 * .-- is W and the reversal ..- is U.
 */
#include "course/letter_relatives.h"

#include "morse/morse_table.h"

#include <algorithm>

namespace ritmora::course {

LetterRelatives letterRelatives(std::string_view character) {
    if (character.size() != 1)
        return {};
    const std::string_view letters = morse::letterSet;
    const std::string_view digits = morse::digitSet;
    const char c = character[0];
    const std::string_view candidates = letters.find(c) != std::string_view::npos  ? letters
                                        : digits.find(c) != std::string_view::npos ? digits
                                                                                   : "";
    if (candidates.empty())
        return {};

    const morse::Pattern pattern = morse::patternOf(character).value_or("");
    morse::Pattern mirrored = pattern;
    for (char& e : mirrored)
        e = e == '.' ? '-' : '.';
    const morse::Pattern reversed(pattern.rbegin(), pattern.rend());

    LetterRelatives relatives;
    for (char other : candidates) {
        // Skipping the character itself leaves a symmetrical pattern without a reverse: K (-.-)
        // has the mirror R only.
        if (other == c)
            continue;
        const std::string key(1, other);
        const morse::Pattern otherPattern = morse::patternOf(key).value_or("");
        if (!relatives.mirror && otherPattern == mirrored)
            relatives.mirror = key;
        if (!relatives.reverse && otherPattern == reversed)
            relatives.reverse = key;
    }
    // One companion is not named twice: for A (.-) both patterns are -., so N stays as the mirror
    // only.
    if (relatives.reverse == relatives.mirror)
        relatives.reverse.reset();
    return relatives;
}

} // namespace ritmora::course

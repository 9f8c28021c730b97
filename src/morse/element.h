#pragma once

namespace ritmora::morse {

// One Morse element; its value is the character it is written with in a pattern.
enum class Element : char { Dit = '.', Dah = '-' };

// The length of an element in units: a dit is one, a dah three.
constexpr int elementUnits(Element e) {
    return e == Element::Dit ? 1 : 3;
}

} // namespace ritmora::morse

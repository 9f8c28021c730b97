#pragma once
// Small builders that keep the curriculum data files readable. Used only by those files.

#include "course/stage.h"

#include <string>

namespace ritmora::course::content {

// A single character of the letters or numbers stage: meaning and a hint on its sound.
inline StageItem charItem(std::string text, std::string meaning, std::string hint) {
    return StageItem{std::move(text), std::move(meaning), std::move(hint), std::nullopt};
}

// A code or abbreviation: a very short meaning for its card, the meaning and a hint.
inline StageItem codeItem(std::string text, std::string shortMeaning, std::string meaning,
                          std::string hint) {
    return StageItem{std::move(text), std::move(meaning), std::move(hint), std::move(shortMeaning)};
}

} // namespace ritmora::course::content

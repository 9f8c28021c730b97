#pragma once
// The code chart: its four categories of cards and the names shown on them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::practice {

struct ReferenceCategory {
    std::string_view id; // "letras", "numeros", "pontuacao", "prosinais"
    std::string_view label;
    std::vector<std::string_view> characters; // table keys, in card order
};

// The categories in display order.
const std::array<ReferenceCategory, 4>& referenceCategories();

struct PunctuationName {
    std::string_view sign;
    std::string_view name;
};

// The Portuguese names of the eleven punctuation signs, in chart order.
extern const std::array<PunctuationName, 11> punctuationNames;
std::optional<std::string_view> punctuationName(std::string_view sign);

// The name on a card: the spelling-alphabet word for a letter, "Número {digit}" for a digit,
// the sign's label for the special signs and prosigns, else the punctuation name; empty
// for anything else.
std::string referenceName(std::string_view character);

} // namespace ritmora::practice

/*
 * Builds the chart's cards and resolves a sign to its Portuguese name; the two are separate
 * tables, so a card gets its name by its text and not by its category.
 */
#include "practice/reference_tables.h"

#include "morse/morse_table.h"
#include "morse/tokens.h"

namespace ritmora::practice {

namespace {

// Cuts the set into one-byte views, so it suits ASCII sets only. The views point into the set's
// own storage, which must outlive the static categories that keep them.
std::vector<std::string_view> eachCharacter(std::string_view set) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < set.size(); ++i)
        characters.push_back(set.substr(i, 1));
    return characters;
}

} // namespace

const std::array<ReferenceCategory, 4>& referenceCategories() {
    static const std::array<ReferenceCategory, 4> categories{{
        {"letras", "Letras", eachCharacter(morse::letterSet)},
        {"numeros", "Números", eachCharacter(morse::digitSet)},
        {"pontuacao", "Pontuação", {".", ",", "?", "/", "-", "@", "'", ":", ")", "\"", "!"}},
        {"prosinais", "Prosinais", {"=", "+", "<KN>", "<SK>", "<AS>", "<SOS>", "<HH>"}},
    }};
    return categories;
}

// The same signs in the same order as the "pontuacao" cards; a sign added to one table has to be
// added to the other.
const std::array<PunctuationName, 11> punctuationNames{{
    {".", "Ponto"},
    {",", "Vírgula"},
    {"?", "Interrogação"},
    {"/", "Barra"},
    {"-", "Hífen"},
    {"@", "Arroba"},
    {"'", "Apóstrofo"},
    {":", "Dois-pontos"},
    {")", "Fecha parênteses"},
    {"\"", "Aspas"},
    {"!", "Exclamação"},
}};

std::optional<std::string_view> punctuationName(std::string_view sign) {
    for (const auto& entry : punctuationNames)
        if (entry.sign == sign)
            return entry.name;
    return std::nullopt;
}

// The size tests come first because `character[0]` is undefined on an empty view, and they keep
// "<KN>" out of the single-character sets.
std::string referenceName(std::string_view character) {
    if (character.size() == 1 && morse::letterSet.find(character[0]) != std::string_view::npos)
        return morse::phoneticWord(character);
    if (character.size() == 1 && morse::digitSet.find(character[0]) != std::string_view::npos)
        return "Número " + std::string(character);
    if (const auto label = morse::prosignLabel(character))
        return std::string(*label);
    if (const auto name = punctuationName(character))
        return std::string(*name);
    return {};
}

} // namespace ritmora::practice

/*
 * Holds the fixed code tables and answers lookups between keys and patterns in both directions.
 * The tables are compile-time arrays inside accessor functions; the first lookup builds two hash
 * maps from them, which later calls share and only read. Text to pattern goes through the map by
 * key, which also knows the named prosigns; pattern to text goes through the map by pattern, which
 * does not. Prosign labels and spelling words come straight from their arrays.
 */
#include "morse/morse_table.h"

#include "text/unicode_text.h"

#include <unordered_map>

namespace ritmora::morse {

// The count must match the rows: with fewer rows the rest would be empty entries, and an empty
// text would become a key. A key longer than the five characters of "<SOS>" would also need a
// larger longestKey in tokens.cpp.
const std::array<MorseEntry, 54>& morseTable() {
    static constexpr std::array<MorseEntry, 54> table{{
        {"A", ".-"},
        {"B", "-..."},
        {"C", "-.-."},
        {"D", "-.."},
        {"E", "."},
        {"F", "..-."},
        {"G", "--."},
        {"H", "...."},
        {"I", ".."},
        {"J", ".---"},
        {"K", "-.-"},
        {"L", ".-.."},
        {"M", "--"},
        {"N", "-."},
        {"O", "---"},
        {"P", ".--."},
        {"Q", "--.-"},
        {"R", ".-."},
        {"S", "..."},
        {"T", "-"},
        {"U", "..-"},
        {"V", "...-"},
        {"W", ".--"},
        {"X", "-..-"},
        {"Y", "-.--"},
        {"Z", "--.."},
        {"0", "-----"},
        {"1", ".----"},
        {"2", "..---"},
        {"3", "...--"},
        {"4", "....-"},
        {"5", "....."},
        {"6", "-...."},
        {"7", "--..."},
        {"8", "---.."},
        {"9", "----."},
        {".", ".-.-.-"},
        {",", "--..--"},
        {"?", "..--.."},
        {"/", "-..-."},
        {"=", "-...-"},
        {"+", ".-.-."},
        {"-", "-....-"},
        {"@", ".--.-."},
        {"'", ".----."},
        {":", "---..."},
        {"(", "-.--."},
        {")", "-.--.-"},
        {"\"", ".-..-."},
        {"!", "-.-.--"},
        {"<SK>", "...-.-"},
        {"<AS>", ".-..."},
        {"<SOS>", "...---..."},
        {"<HH>", "........"},
    }};
    return table;
}

const std::array<MorseEntry, 1>& namedProsigns() {
    static constexpr std::array<MorseEntry, 1> named{{{"<KN>", "-.--."}}};
    return named;
}

const std::array<ProsignLabel, 7>& prosignLabels() {
    static constexpr std::array<ProsignLabel, 7> labels{{
        {"=", "BT (separador)"},
        {"+", "AR (fim de mensagem)"},
        {"<KN>", "KN (só a estação chamada)"},
        {"<SK>", "SK (fim de contato)"},
        {"<AS>", "AS (aguarde)"},
        {"<SOS>", "SOS"},
        {"<HH>", "Erro (8 pontos)"},
    }};
    return labels;
}

// Two labels are filed under the sign, not a bracketed name: "=" finds the BT label, "<BT>" finds
// none.
std::optional<std::string_view> prosignLabel(std::string_view key) {
    for (const auto& entry : prosignLabels())
        if (entry.key == key)
            return entry.label;
    return std::nullopt;
}

// The order matters: phoneticWord uses the letter's distance from 'A' as the index, so "C" gives
// 2, "Charlie".
const std::array<std::string_view, 26>& phoneticAlphabet() {
    static constexpr std::array<std::string_view, 26> words{
        "Alfa",    "Bravo", "Charlie", "Delta",  "Echo",     "Foxtrot", "Golf",   "Hotel",  "India",
        "Juliett", "Kilo",  "Lima",    "Mike",   "November", "Oscar",   "Papa",   "Quebec", "Romeo",
        "Sierra",  "Tango", "Uniform", "Victor", "Whiskey",  "X-ray",   "Yankee", "Zulu"};
    return words;
}

namespace {

// Both directions of the table, built once.
struct Lookup {
    // The views point into the static arrays, which outlive the maps, so no text is copied.
    std::unordered_map<std::string_view, std::string_view> byKey;
    std::unordered_map<std::string_view, std::string_view> byPattern;
    Lookup() {
        for (const auto& e : morseTable()) {
            byKey.emplace(e.key, e.pattern);
            byPattern.emplace(e.pattern, e.key);
        }
        // Left out of byPattern, so "-.--." reads back as "(" and not "<KN>".
        for (const auto& e : namedProsigns())
            byKey.emplace(e.key, e.pattern);
    }
};

const Lookup& lookup() {
    static const Lookup instance;
    return instance;
}

} // namespace

// Case matters here, so "a" is no key; Tokenizer::feed upper-cases first. Named prosigns count
// too, which lets "<KN>" through as one token.
bool isTableKey(std::string_view text) {
    return lookup().byKey.contains(text);
}

std::optional<Pattern> patternOf(std::string_view text) {
    const auto& byKey = lookup().byKey;
    const std::string upper = text::toUpperFull(text);
    if (auto it = byKey.find(upper); it != byKey.end())
        return Pattern(it->second);
    if (auto it = byKey.find(text); it != byKey.end())
        return Pattern(it->second);
    return std::nullopt;
}

bool sentAlike(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    const auto& byKey = lookup().byKey;
    const auto first = byKey.find(a);
    const auto second = byKey.find(b);
    // Both keys must be found before the patterns are compared, as end() cannot be dereferenced;
    // two different unknown texts are therefore not alike.
    return first != byKey.end() && second != byKey.end() && first->second == second->second;
}

std::optional<std::string> charForPattern(std::string_view pattern) {
    const auto& byPattern = lookup().byPattern;
    if (auto it = byPattern.find(pattern); it != byPattern.end())
        return std::string(it->second);
    return std::nullopt;
}

} // namespace ritmora::morse

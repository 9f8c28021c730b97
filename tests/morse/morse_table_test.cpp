/*
 * Checks the Morse table in both directions: patternOf goes from a key to its dots and dashes,
 * charForPattern goes back. Some tests walk morseTable() to hold rules for the whole table, others
 * pin chosen entries and the inputs that must give nothing. The <KN> test covers a key that shares
 * its pattern with another, and the last test checks the character sets and labels built around
 * the same keys.
 */
#include "morse/morse_table.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace ritmora::morse;

TEST(MorseTable, HasFiftyFourDistinctKeysAndPatterns) {
    std::set<std::string_view> keys, patterns;
    for (const auto& e : morseTable()) {
        // A repeated key or pattern adds nothing to its set, so the sizes below count distinct
        // values and not entries.
        keys.insert(e.key);
        patterns.insert(e.pattern);
        EXPECT_EQ(e.pattern.find_first_not_of(".-"), std::string_view::npos) << e.key;
    }
    EXPECT_EQ(keys.size(), 54u);
    EXPECT_EQ(patterns.size(), 54u);
}

TEST(MorseTable, ItuLettersAndDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"A", ".-"},       {"B", "-..."},    {"Q", "--.-"},          {"Y", "-.--"},
        {"Z", "--.."},     {"0", "-----"},   {"5", "....."},         {"9", "----."},
        {"?", "..--.."},   {"\"", ".-..-."}, {"<SOS>", "...---..."}, {"<HH>", "........"},
        {"<AS>", ".-..."}, {"(", "-.--."}};
    for (auto [key, pattern] : cases)
        EXPECT_EQ(patternOf(key), pattern) << key;
}

TEST(MorseTable, PatternOfUpperCasesFirst) {
    EXPECT_EQ(patternOf("a"), ".-");
    EXPECT_EQ(patternOf("<hh>"), "........");
    EXPECT_EQ(patternOf("<sk>"), "...-.-");
    // A key has to match whole after upper-casing: "AB" is two keys side by side and finds
    // nothing.
    EXPECT_EQ(patternOf("Ç"), std::nullopt);
    EXPECT_EQ(patternOf(""), std::nullopt);
    EXPECT_EQ(patternOf("AB"), std::nullopt);
}

TEST(MorseTable, CharForPatternIsExact) {
    EXPECT_EQ(charForPattern("-.--."), "(");
    EXPECT_EQ(charForPattern("......."), std::nullopt);
    EXPECT_EQ(charForPattern("........"), "<HH>");
    EXPECT_EQ(charForPattern(""), std::nullopt);
    EXPECT_EQ(charForPattern(".-x"), std::nullopt);
    // Each entry must decode to its own key, so <KN>, whose pattern reads as "(", cannot be an
    // entry of morseTable().
    for (const auto& e : morseTable())
        EXPECT_EQ(charForPattern(e.pattern), std::string(e.key));
}

TEST(MorseTable, KnIsNamedAndSentAsTheParenthesis) {
    EXPECT_TRUE(isTableKey("<KN>"));
    EXPECT_EQ(patternOf("<kn>"), "-.--.");
    // Its pattern still reads as the table's sign, so decoding stays one way.
    EXPECT_EQ(charForPattern("-.--."), "(");
    const std::tuple<const char*, const char*, bool> pairs[] = {
        {"<KN>", "(", true},  {"(", "<KN>", true}, {"<KN>", "<KN>", true}, {"<KN>", "<SK>", false},
        {"<KN>", "*", false}, {"*", "*", true},    {"A", "N", false}};
    for (auto [a, b, alike] : pairs)
        EXPECT_EQ(sentAlike(a, b), alike) << a << " " << b;
}

TEST(MorseTable, CourseCharacterSets) {
    EXPECT_EQ(kochOrder.size(), 41u);
    // The last lesson number is one below the 41 characters.
    EXPECT_EQ(maxKochLessonNumber, 40);
    std::set<char> koch(kochOrder.begin(), kochOrder.end());
    EXPECT_EQ(koch.size(), 41u);
    for (char c : letterSet)
        EXPECT_TRUE(koch.count(c)) << c;
    for (char c : digitSet)
        EXPECT_TRUE(koch.count(c)) << c;
    for (char c : std::string_view(".=,/?"))
        EXPECT_TRUE(koch.count(c)) << c;
    // The index counts from A as 0, so 9 is J and 23 is X.
    EXPECT_EQ(phoneticAlphabet()[9], "Juliett");
    EXPECT_EQ(phoneticAlphabet()[23], "X-ray");
    EXPECT_EQ(prosignLabels().size(), 7u);
    EXPECT_EQ(prosignLabel("<KN>"), "KN (só a estação chamada)");
    EXPECT_EQ(prosignLabel("<HH>"), "Erro (8 pontos)");
    EXPECT_EQ(prosignLabel("A"), std::nullopt);
}

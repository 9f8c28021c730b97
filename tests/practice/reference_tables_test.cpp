/*
 * Checks the practice reference chart against the Morse code table and pins the names shown for
 * its characters. The first two tests walk the categories to fix their order, sizes and sign
 * order, while the third compares the punctuation cards with their name list position by position.
 * A parameterised test then looks up sample characters through referenceName, one for each form a
 * name can take.
 */
#include "morse/morse_table.h"
#include "practice/reference_tables.h"

#include <gtest/gtest.h>
#include <set>

using namespace ritmora::practice;

TEST(ReferenceCategories, FourCategoriesCoverTheTableOnceEach) {
    const auto& categories = referenceCategories();
    std::vector<std::string_view> ids;
    // Declared outside the loop so that a character repeated in a different category is caught
    // too, not just one repeated within its own.
    std::set<std::string_view> seen;
    for (const auto& category : categories) {
        ids.push_back(category.id);
        for (const auto ch : category.characters) {
            EXPECT_TRUE(ritmora::morse::isTableKey(ch)) << category.id << ": " << ch;
            EXPECT_TRUE(seen.insert(ch).second) << ch << " is on two cards";
            EXPECT_FALSE(referenceName(ch).empty()) << ch << " has no name";
        }
    }
    // Order matters as well as content: the other tests reach punctuation as index 2 and the
    // prosigns as index 3.
    EXPECT_EQ(ids, (std::vector<std::string_view>{"letras", "numeros", "pontuacao", "prosinais"}));
    EXPECT_EQ(categories[0].characters.size(), 26u);
    EXPECT_EQ(categories[1].characters.size(), 10u);
    // The chart shows every entry of the code table.
    EXPECT_EQ(seen.size(), ritmora::morse::morseTable().size());
}

TEST(ReferenceCategories, CardOrderOfTheSigns) {
    const auto& categories = referenceCategories();
    EXPECT_EQ(categories[2].label, "Pontuação");
    EXPECT_EQ(categories[2].characters, (std::vector<std::string_view>{".", ",", "?", "/", "-", "@",
                                                                       "'", ":", ")", "\"", "!"}));
    // "=" and "+" belong here although they are single characters, so "=" is named "BT
    // (separador)" below.
    EXPECT_EQ(categories[3].characters,
              (std::vector<std::string_view>{"=", "+", "<KN>", "<SK>", "<AS>", "<SOS>", "<HH>"}));
}

// Every punctuation card has its own name, and no name is left over for a sign not charted.
TEST(PunctuationNames, MatchThePunctuationCardsOneToOne) {
    const auto& cards = referenceCategories()[2].characters;
    // ASSERT stops the test on a length mismatch, before the loop can index past the shorter list.
    ASSERT_EQ(punctuationNames.size(), cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(punctuationNames[i].sign, cards[i]);
}

struct NameCase {
    const char* character;
    const char* name;
};

class ReferenceName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ReferenceName, PicksTheRightKindOfName) {
    EXPECT_EQ(referenceName(GetParam().character), GetParam().name);
}

// "#" is on neither sign card and expects an empty name, the same result the first test rejects
// for charted characters.
INSTANTIATE_TEST_SUITE_P(Cases, ReferenceName,
                         ::testing::Values(NameCase{"A", "Alfa"}, NameCase{"X", "X-ray"},
                                           NameCase{"0", "Número 0"}, NameCase{"7", "Número 7"},
                                           NameCase{"=", "BT (separador)"},
                                           NameCase{"<KN>", "KN (só a estação chamada)"},
                                           NameCase{"<HH>", "Erro (8 pontos)"},
                                           NameCase{")", "Fecha parênteses"},
                                           NameCase{"@", "Arroba"}, NameCase{"\"", "Aspas"},
                                           NameCase{"-", "Hífen"}, NameCase{"#", ""}));

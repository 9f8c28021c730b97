/*
 * Decoded entries are grouped into words here and checked against plain text. output() turns a
 * list of characters into entries, outputWords() splits them at the " " entries, and summary()
 * flattens each word back to its text and positions so that a whole result compares with one
 * literal. The parameterised cases feed entries straight to lastOutputWord(), which answers with a
 * string instead of positioned entries.
 */
#include "practice/output_words.h"

#include <gtest/gtest.h>

using namespace ritmora::practice;

namespace {

// Shaped like the decoder's entries.
struct Entry {
    std::string ch;
    std::string pattern;
    bool typed = false;
};

// A word space gets an empty pattern; the other characters share ".", since the tests using this
// helper compare characters, positions and marks, never patterns.
std::vector<Entry> output(std::initializer_list<const char*> chs) {
    std::vector<Entry> entries;
    for (const char* ch : chs)
        entries.push_back({ch, std::string(ch) == " " ? "" : "."});
    return entries;
}

// Each word as its characters run together, with the positions alongside.
std::vector<std::pair<std::string, std::vector<std::size_t>>>
summary(const std::vector<OutputWord<Entry>>& words) {
    std::vector<std::pair<std::string, std::vector<std::size_t>>> result;
    for (const auto& word : words) {
        // emplace_back() returns the new pair by reference, so text and positions write straight
        // into result.
        auto& [text, positions] = result.emplace_back();
        for (const auto& positioned : word) {
            text += positioned.entry.ch;
            positions.push_back(positioned.position);
        }
    }
    return result;
}

using Summary = std::vector<std::pair<std::string, std::vector<std::size_t>>>;

} // namespace

TEST(OutputWords, SplitsAtWordSpacesKeepingPositions) {
    EXPECT_EQ(summary(outputWords(output({}))), Summary{});
    EXPECT_EQ(summary(outputWords(output({"C", "Q", " ", "D", "E", " "}))),
              (Summary{{"CQ", {0, 1}}, {"DE", {3, 4}}}));
    // Unreadable and prosign entries belong to their word; empty words are skipped.
    EXPECT_EQ(summary(outputWords(output({" ", "E", "*", " ", " ", "<SK>"}))),
              (Summary{{"E*", {1, 2}}, {"<SK>", {5}}}));
}

TEST(OutputWords, KeepsTheTypedMark) {
    auto entries = output({"C", "Q"});
    entries[1].typed = true;
    const auto words = outputWords(entries);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_FALSE(words[0][0].entry.typed);
    EXPECT_TRUE(words[0][1].entry.typed);
}

struct LastWordCase {
    std::vector<const char*> chs;
    const char* expected;
};

class LastOutputWord : public ::testing::TestWithParam<LastWordCase> {};

TEST_P(LastOutputWord, TakesTheLastWordWithoutUnreadableMarks) {
    std::vector<Entry> entries;
    for (const char* ch : GetParam().chs)
        entries.push_back({ch, ""});
    EXPECT_EQ(lastOutputWord(entries), GetParam().expected);
}

// A trailing space does not hide the word before it: "DE " still gives DE. A last word made only
// of "*" gives an empty text, with no falling back to CQ.
INSTANTIATE_TEST_SUITE_P(Cases, LastOutputWord,
                         ::testing::Values(LastWordCase{{}, ""}, LastWordCase{{" "}, ""},
                                           LastWordCase{{"C", "Q", " ", "D", "E"}, "DE"},
                                           LastWordCase{{"C", "Q", " ", "D", "E", " "}, "DE"},
                                           LastWordCase{{"C", "*", "Q"}, "CQ"},
                                           LastWordCase{{"C", "Q", " ", "*"}, ""},
                                           LastWordCase{{"T", "U", " ", "<SK>", " "}, "<SK>"}));

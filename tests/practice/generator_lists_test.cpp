#include "morse/tokens.h"
#include "practice/generator_lists.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace ritmora::practice;

namespace {

struct NamedList {
    const char* name;
    std::span<const std::string_view> entries;
};

const std::vector<NamedList> allLists{
    {"practiceAbbreviations", practiceAbbreviations},
    {"englishWords", englishWords},
    {"portugueseWords", portugueseWords},
    {"callsignPrefixes", callsignPrefixes},
    {"qsoNames", qsoNames},
    {"qsoCities", qsoCities},
    {"qsoRigs", qsoRigs},
};

// Upper-case ASCII letters and digits, single blanks inside (only the cities have them).
bool isPlainUpperText(std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c == ' ' && text[i - 1] != ' ');
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// A list written with fewer entries than its declared size is padded with empty texts, and
// a repeated entry would skew the draws; both show up here.
TEST(GeneratorLists, EntriesAreFilledUniqueAndPlainUpperCase) {
    for (const auto& list : allLists) {
        std::set<std::string_view> seen;
        for (const auto entry : list.entries) {
            EXPECT_TRUE(isPlainUpperText(entry)) << list.name << ": \"" << entry << "\"";
            EXPECT_TRUE(seen.insert(entry).second) << list.name << " repeats " << entry;
        }
    }
}

// Every entry must be sendable as it stands: each of its characters is in the code table.
TEST(GeneratorLists, EveryEntryTokenizesWithoutLoss) {
    for (const auto& list : allLists) {
        for (const auto entry : list.entries) {
            std::string joined;
            for (const auto& token : ritmora::morse::tokenize(entry))
                joined += token;
            EXPECT_EQ(joined, entry) << list.name;
        }
    }
}

TEST(GeneratorLists, AbbreviationKnIsTheTwoLettersNotTheProsign) {
    EXPECT_EQ(ritmora::morse::tokenize(practiceAbbreviations[3]),
              (std::vector<std::string>{"K", "N"}));
}

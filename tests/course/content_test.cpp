// Checks of the written content that a machine can make: counts, uniqueness, the form of the
// texts, and every sound written as di, dit and dah against the real code table.

#include "course/curriculum.h"
#include "morse/morse_table.h"
#include "morse/tokens.h"

#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>

namespace ritmora::course {
namespace {

// The tests that loop over this list see a new stage only once it is added here.
std::vector<const Stage*> contentStages() {
    return {&alfabetoStage(), &numerosStage(), &codigosStage(),
            &codigoQStage(),  &sinaisStage(),  &bonusStage()};
}

// Items are copied in block order, so a reference into the result lives only as long as the
// returned vector. findItem gives a pointer into the stage itself.
std::vector<StageItem> allItems(const Stage& stage) {
    std::vector<StageItem> items;
    for (const auto& block : stage.blocks)
        items.insert(items.end(), block.begin(), block.end());
    return items;
}

// A written sound: the patterns of consecutive characters, e.g. "dah-di-dit dit" is {"-..", "."}.
using Sound = std::vector<std::string>;

// One syllable group such as "di-dah-dit": "di" for a dit followed by more elements, "dit" for
// a final dit, "dah" for any dah. Returns the pattern, or none when the word is not a group or
// breaks the convention (a group never ends in "di" and has "dit" only at its end).
std::optional<std::string> groupPattern(const std::string& word, std::string& error) {
    // The whole word must match, so "dits" and "ditado" are ordinary words. Case counts as well:
    // "Dah-dit" is not read as a group.
    static const std::regex shape("(di|dit|dah)(-(di|dit|dah))*");
    if (!std::regex_match(word, shape))
        return std::nullopt;
    // A breach of the convention still returns a pattern, without the misused syllable, and
    // reports itself only through `error`. That string is written on a breach and never cleared
    // here, so callers start with an empty one and look at it after parsing.
    std::string pattern;
    std::size_t start = 0;
    // On the last syllable `end` is the word's size, so `start` moves one past it and the loop
    // stops.
    while (start <= word.size()) {
        const std::size_t end = std::min(word.find('-', start), word.size());
        const std::string syllable = word.substr(start, end - start);
        const bool last = end == word.size();
        // "dah" fits anywhere. For the other two the comparison holds in exactly the valid cases,
        // "dit" at the end and "di" before it: "di-dit" gives "..", while "dit-dah" sets the
        // error.
        if (syllable == "dah")
            pattern += '-';
        else if ((syllable == "dit") == last)
            pattern += '.';
        else
            error = "\"" + word + "\" uses " + syllable + (last ? " at the end" : " inside");
        start = end + 1;
    }
    return pattern;
}

// Every written sound of a text: runs of groups separated by single blanks; punctuation after a
// group ends its run.
std::vector<Sound> soundsIn(const std::string& text, std::string& error) {
    std::vector<Sound> sounds;
    Sound current;
    // Empty runs are not stored, so each sound has at least one pattern and callers may read its
    // first one unchecked.
    auto flush = [&] {
        if (!current.empty())
            sounds.push_back(current);
        current.clear();
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        // Two blanks in a row give an empty word here, which is no group and so ends the run.
        std::string word = text.substr(start, end - start);
        bool closes = false;
        // Several marks can follow one group, as in "di-dah\"." where first the full stop and then
        // the quotation mark are taken off.
        while (!word.empty() && std::string(".,:;!?)\"").find(word.back()) != std::string::npos) {
            word.pop_back();
            closes = true;
        }
        // Opening marks are dropped without ending the run before them.
        while (!word.empty() && (word.front() == '"' || word.front() == '('))
            word.erase(word.begin());
        // A group joins the current run, any other word ends it: "dah-di-dit dit e dah" gives
        // {"-..", "."} and {"-"}.
        if (auto pattern = groupPattern(word, error)) {
            current.push_back(*pattern);
            if (closes)
                flush();
        } else {
            flush();
        }
        start = end + 1;
    }
    // A run that reaches the end of the text has had nothing to close it.
    flush();
    return sounds;
}

// Word breaks are left out, so a written run may cross from one word to the next. A token without
// a pattern becomes "?", which no written sound can equal, and the comparison then fails instead
// of stopping the test.
std::vector<std::string> patternsOf(const std::string& itemText) {
    std::vector<std::string> patterns;
    for (const auto& token : morse::tokenize(itemText))
        if (token != morse::wordBreak)
            patterns.push_back(morse::patternOf(token).value_or("?"));
    return patterns;
}

// A lone "dit" or "dah" names an element ("um dit no fim") unless the item is that element.
bool namesAnElement(const Sound& sound, const std::vector<std::string>& itemPatterns) {
    // In the hint of E, whose pattern is ".", a lone "dit" is the letter's own sound and is
    // checked; in the hint of a longer item it is only the name of an element.
    const bool singleElementItem = itemPatterns.size() == 1 && itemPatterns[0].size() == 1;
    return sound.size() == 1 && sound[0].size() == 1 && !singleElementItem;
}

bool isRunOf(const Sound& sound, const std::vector<std::string>& patterns) {
    if (sound.size() > patterns.size())
        return false;
    // The groups must follow one another as the characters do. For "CQ DE" the sound {"-..", "."}
    // is found at position 2, while {"-.-.", "-.."} skips the Q and is not.
    for (std::size_t start = 0; start + sound.size() <= patterns.size(); ++start)
        if (std::equal(sound.begin(), sound.end(), patterns.begin() + long(start)))
            return true;
    return false;
}

TEST(SoundParser, ReadsGroupsRunsAndConvention) {
    std::string error;
    const auto sounds =
        soundsIn("dah-di-dah-dit dah-dah-di-dah: o CQ. Um dit e \"di-dah\".", error);
    EXPECT_EQ(error, "");
    // The colon splits the first two groups from the rest, "CQ." and "Um" are no groups, and "e"
    // parts "dit" from "di-dah", whose quotation marks are taken off.
    EXPECT_EQ(sounds, (std::vector<Sound>{{"-.-.", "--.-"}, {"."}, {".-"}}));
    soundsIn("di-di", error);
    EXPECT_NE(error, "");
    // The parser leaves an old error standing, so without this the next check would pass on the
    // previous message.
    error.clear();
    soundsIn("dit-dah", error);
    EXPECT_NE(error, "");
    error.clear();
    EXPECT_TRUE(soundsIn("dits e dahs, ditado", error).empty());
}

TEST(Content, EveryWrittenSoundInAHintIsTheItemsOwn) {
    for (const Stage* stage : contentStages())
        for (const StageItem& item : allItems(*stage)) {
            if (!item.hint)
                continue;
            std::string error;
            const auto patterns = patternsOf(item.text);
            // The range is read before `error` is looked at below, so one message covers the whole
            // hint.
            for (const Sound& sound : soundsIn(*item.hint, error)) {
                if (!namesAnElement(sound, patterns)) {
                    EXPECT_TRUE(isRunOf(sound, patterns))
                        << stage->id << " " << item.text << ": " << *item.hint;
                }
            }
            EXPECT_EQ(error, "") << stage->id << " " << item.text;
        }
}

TEST(Content, LetterAndDigitHintsSpellTheWholeSound) {
    for (const Stage* stage : {&alfabetoStage(), &numerosStage()})
        for (const StageItem& item : allItems(*stage)) {
            std::string error;
            const auto sounds = soundsIn(item.hint.value_or(""), error);
            // Each item must be a character in the code table, as its pattern is read without a
            // check. The hint has to give that pattern as a run of its own; next to another group
            // it would not count.
            const Sound whole{*morse::patternOf(item.text)};
            EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), whole) != sounds.end())
                << item.text << ": " << item.hint.value_or("");
        }
}

TEST(Content, CodeHintsSpellPartOfTheCode) {
    for (const Stage* stage : {&codigosStage(), &codigoQStage()})
        for (const StageItem& item : allItems(*stage)) {
            std::string error;
            const auto sounds = soundsIn(item.hint.value_or(""), error);
            // One sound longer than a lone dit or dah is enough. That the sound belongs to the
            // code is left to the test of all hints above.
            EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const Sound& s) {
                return s.size() > 1 || s[0].size() > 1;
            })) << item.text;
        }
}

TEST(Content, SoundsInLessonIdeasAreCharactersOfTheirLesson) {
    for (const Stage* stage : contentStages()) {
        if (!stage->lessons)
            continue;
        // Block b and lesson b belong together by position, so a stage with lessons needs one for
        // each block; the counts test below checks that.
        for (std::size_t b = 0; b < stage->blocks.size(); ++b) {
            std::set<std::string> lessonPatterns;
            for (const StageItem& item : stage->blocks[b])
                for (const auto& p : patternsOf(item.text))
                    lessonPatterns.insert(p);
            std::string error;
            const Lesson& lesson = (*stage->lessons)[b];
            // Unlike in hints, the order of the characters does not matter: each pattern is looked
            // up by itself among those of the block. A lone dit or dah passes as the name of an
            // element.
            for (const Sound& sound : soundsIn(lesson.idea, error))
                for (const auto& pattern : sound)
                    EXPECT_TRUE((sound.size() == 1 && pattern.size() == 1) ||
                                lessonPatterns.contains(pattern))
                        << stage->id << " " << lesson.title;
            EXPECT_EQ(error, "") << lesson.title;
        }
    }
}

TEST(Content, CountsPerStageAndLesson) {
    struct Case {
        const Stage* stage;
        std::vector<std::size_t> blockSizes;
        bool lessons;
    };
    const Case cases[] = {
        {&alfabetoStage(), {2, 4, 4, 4, 4, 4, 4}, true},
        {&numerosStage(), {2, 4, 4}, true},
        {&codigosStage(), {4, 4, 4, 5, 4, 3}, true},
        {&codigoQStage(), {4, 4, 4, 4, 3}, true},
        {&sinaisStage(), {4, 4}, false},
        {&bonusStage(), {8, 8, 8, 8, 8, 8, 8, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7}, true},
    };
    // The stages with lessons add up to 7 + 3 + 6 + 5 + 20 = 41.
    std::size_t lessonCount = 0;
    for (const Case& c : cases) {
        std::vector<std::size_t> sizes;
        for (const auto& block : c.stage->blocks)
            sizes.push_back(block.size());
        EXPECT_EQ(sizes, c.blockSizes) << c.stage->id;
        // Stops the test on a mismatch, because the branch below reads the lessons without asking
        // again.
        ASSERT_EQ(c.stage->lessons.has_value(), c.lessons) << c.stage->id;
        if (c.lessons) {
            EXPECT_EQ(c.stage->lessons->size(), c.stage->blocks.size()) << c.stage->id;
            lessonCount += c.stage->lessons->size();
        }
    }
    EXPECT_EQ(lessonCount, 41u);
    EXPECT_EQ(allItems(bonusStage()).size(), 157u);
}

TEST(Content, TextsAreUniqueAndPlayable) {
    for (const Stage* stage : contentStages()) {
        // The sets start empty for each stage, so two stages may share a text, a hint or a title.
        std::set<std::string> texts, hints, titles;
        for (const StageItem& item : allItems(*stage)) {
            EXPECT_TRUE(texts.insert(item.text).second) << stage->id << " repeats " << item.text;
            if (item.hint) {
                EXPECT_TRUE(hints.insert(*item.hint).second) << stage->id << " " << item.text;
            }
            // The joined tokens equal the text only if the tokenizer dropped and changed nothing,
            // so what the card shows is what is played.
            const auto tokens = morse::tokenize(item.text);
            std::string rejoined;
            for (const auto& token : tokens)
                rejoined += token;
            EXPECT_EQ(rejoined, item.text) << "not playable as written: " << item.text;
            EXPECT_FALSE(item.meaning.empty()) << item.text;
        }
        if (stage->lessons)
            for (const Lesson& lesson : *stage->lessons) {
                EXPECT_TRUE(titles.insert(lesson.title).second) << lesson.title;
                EXPECT_FALSE(lesson.idea.empty()) << lesson.title;
            }
        if (stage->practice) {
            // A repeated entry enters the set once and makes it smaller than the pool.
            std::set<std::string> entries(stage->practice->pool.begin(),
                                          stage->practice->pool.end());
            EXPECT_EQ(entries.size(), stage->practice->pool.size()) << stage->id;
        }
    }
    // These sizes are exact: adding or removing a practice entry means changing the number here
    // too.
    EXPECT_EQ(alfabetoStage().practice->pool.size(), 166u);
    EXPECT_EQ(numerosStage().practice->pool.size(), 65u);
    EXPECT_EQ(codigosStage().practice->pool.size(), 63u);
    EXPECT_EQ(codigoQStage().practice->pool.size(), 60u);
}

TEST(Content, HintsAndShortMeaningsWhereTheCardsNeedThem) {
    for (const Stage* stage : contentStages())
        for (const StageItem& item : allItems(*stage)) {
            // The test works in both directions: the "sinais" stage must have no hints, and the
            // other stages must have one on each item.
            const bool signs = stage->id == "sinais";
            EXPECT_EQ(item.hint.has_value(), !signs) << stage->id << " " << item.text;
            if (item.hint) {
                EXPECT_EQ(item.hint->back(), '.') << item.text << ": " << *item.hint;
                // An odd count means that a quotation was opened and not closed.
                EXPECT_EQ(std::count(item.hint->begin(), item.hint->end(), '"') % 2, 0)
                    << item.text;
            }
            // Items of more than one token show their short meaning in place of a glyph.
            const bool codes = stage->id == "codigos" || stage->id == "codigo-q" || stage->bonus;
            EXPECT_EQ(item.shortMeaning.has_value(), codes) << stage->id << " " << item.text;
            // Where short meanings are not allowed, this also means that each item is a single
            // token.
            if (morse::tokenize(item.text).size() > 1) {
                EXPECT_TRUE(item.shortMeaning.has_value()) << item.text;
            }
        }
}

TEST(Content, LettersAndDigitsAreNamedAndCoverTheirSets) {
    std::string letters, digits;
    for (const StageItem& item : allItems(alfabetoStage())) {
        EXPECT_EQ(item.meaning, morse::phoneticWord(item.text));
        letters += item.text;
    }
    for (const StageItem& item : allItems(numerosStage())) {
        EXPECT_EQ(item.meaning, "Número " + item.text);
        digits += item.text;
    }
    // Sorting makes the comparison independent of the teaching order. A missing, repeated or
    // foreign character changes the string; the sets themselves have to be in ascending order.
    std::sort(letters.begin(), letters.end());
    std::sort(digits.begin(), digits.end());
    EXPECT_EQ(letters, morse::letterSet);
    EXPECT_EQ(digits, morse::digitSet);
}

// Gives the first match, or null for an unknown text. The table of facts below reads the result at
// once, so the items it names must exist.
const StageItem* findItem(const Stage& stage, std::string_view text) {
    for (const auto& block : stage.blocks)
        for (const StageItem& item : block)
            if (item.text == text)
                return &item;
    return nullptr;
}

// The lesson that introduces the item's block.
const Lesson* lessonOf(const Stage& stage, std::string_view text) {
    // Null has two meanings here: no block holds the text, or the stage has no lessons.
    for (std::size_t b = 0; b < stage.blocks.size(); ++b)
        for (const StageItem& item : stage.blocks[b])
            if (item.text == text && stage.lessons)
                return &(*stage.lessons)[b];
    return nullptr;
}

// Statements a reader may take as fact: what they must say, and what they once said wrongly.
TEST(Content, FactsAreStatedAsTheyAre) {
    const struct {
        const char* where;
        std::string text;
        const char* says;
        const char* mustNotSay;
    } cases[] = {
        // Three dits with their two gaps last five units; a dah lasts three.
        {"first letter lesson", (*alfabetoStage().lessons)[0].idea,
         "o dah, que dura três vezes o dit", "o mesmo que três dits"},
        // In Portuguese text A is more frequent than E.
        {"hint of E", findItem(alfabetoStage(), "E")->hint.value_or(""),
         "É também uma das letras mais usadas do português.", "a letra mais usada"},
        {"GX", findItem(bonusStage(), "GX")->meaning, "Terra", "sentido varia"},
        {"CTL", findItem(bonusStage(), "CTL")->meaning, "Controle", "sentido varia"},
        {"SNR", findItem(bonusStage(), "SNR")->meaning, "Relação entre o sinal e o ruído",
         "sentido varia"},
        {"44", findItem(bonusStage(), "44")->meaning, "Responda logo, pelo telégrafo",
         "sentido varia"},
    };
    for (const auto& c : cases) {
        // Both searches compare bytes, so a phrase has to match in case, accents and punctuation.
        // Rewording a lesson or meaning may need the same change in the table.
        EXPECT_NE(c.text.find(c.says), std::string::npos) << c.where << ": " << c.text;
        EXPECT_EQ(c.text.find(c.mustNotSay), std::string::npos) << c.where << ": " << c.text;
    }
}

// Abbreviations without one meaning that operators agree on say so, on the card and in their
// lesson, instead of offering a guess.
TEST(Content, AbbreviationsWithoutAnAgreedMeaningSaySo) {
    for (const char* text : {"NX", "ZX", "VX", "MH", "77"}) {
        SCOPED_TRACE(text);
        const StageItem* item = findItem(bonusStage(), text);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->meaning, "Uso raro; sentido varia");
        EXPECT_EQ(item->shortMeaning, "uso raro");
        const Lesson* lesson = lessonOf(bonusStage(), text);
        ASSERT_TRUE(lesson);
        const std::string idea = lesson->idea;
        // The blanks on both sides keep a short text such as "77" from matching inside a longer
        // word. They also require the lesson to write it without punctuation next to it.
        const std::size_t named = idea.find(std::string(" ") + text + " ");
        // The position is used as an offset below, so the test cannot go on without it.
        ASSERT_NE(named, std::string::npos) << idea;
        // Named in a sentence that says it has no fixed meaning.
        const std::size_t sentenceEnd = idea.find('.', named);
        // The words must come after the abbreviation and before the next full stop. If there is
        // none, substr takes the rest of the idea.
        EXPECT_NE(idea.substr(named, sentenceEnd - named).find("sem sentido fixo"),
                  std::string::npos)
            << idea;
    }
}

TEST(Content, EnglishOriginsAreWrittenInOneForm) {
    // "Do inglês" is always followed by the English words in quotation marks.
    const std::regex origin("Do inglês(?! \")");
    // The pattern finds the phrase only where a blank and a quotation mark do not follow, so a
    // hint without the phrase passes. Each bonus item needs a hint, which the test of hints and
    // short meanings checks.
    for (const StageItem& item : allItems(bonusStage()))
        EXPECT_FALSE(std::regex_search(*item.hint, origin)) << item.text << ": " << *item.hint;
}

} // namespace
} // namespace ritmora::course

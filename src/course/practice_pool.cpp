/*
 * Filters a stage's practice pool for one block. Repeats are removed first, then each entry is
 * tested in one of two ways: phrase pools compare whole words with the stage's items, other pools
 * compare single characters. Both tests refuse material from later blocks and demand something
 * from the chosen block.
 */
#include "course/practice_pool.h"

#include <set>
#include <string_view>

namespace ritmora::course {

namespace {

// The views point into the entry's own text, so they are valid only while that text lives. Two
// blanks in a row give an empty word between them.
std::vector<std::string_view> words(std::string_view entry) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // After the last word start becomes size + 1, which ends the loop; an empty entry still gives
    // one empty word.
    while (start <= entry.size()) {
        const std::size_t end = std::min(entry.find(' ', start), entry.size());
        out.push_back(entry.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Words that are no item of the stage pass. With CQ in block 0 and DE in block 1, block 0 keeps
// "CQ TEST" but refuses "CQ DE".
bool keepPhrase(std::string_view entry, const std::set<std::string, std::less<>>& all,
                const std::set<std::string, std::less<>>& learned,
                const std::set<std::string, std::less<>>& current) {
    bool usesCurrent = false;
    for (std::string_view word : words(entry)) {
        if (all.contains(word) && !learned.contains(word))
            return false;
        usesCurrent = usesCurrent || current.contains(word);
    }
    return usesCurrent;
}

// Stricter than keepPhrase: a character found nowhere in known rejects the entry, blanks included.
// With known KMR and current R, KR stays, while KM lacks R and KS has an unknown S.
bool keepCharacters(std::string_view entry, std::string_view known, std::string_view current) {
    bool usesCurrent = false;
    for (char c : entry) {
        if (known.find(c) == std::string_view::npos)
            return false;
        usesCurrent = usesCurrent || current.find(c) != std::string_view::npos;
    }
    return usesCurrent;
}

} // namespace

std::vector<std::string> practicePool(const Stage& stage, std::size_t blockIndex) {
    if (!stage.practice || blockIndex >= stage.blocks.size())
        return {};
    const StagePractice& practice = *stage.practice;

    std::vector<std::string> entries;
    // The set only detects repeats; the vector keeps the pool order, which a set would lose.
    std::set<std::string, std::less<>> seen;
    for (const std::string& entry : practice.pool)
        if (seen.insert(entry).second)
            entries.push_back(entry);

    std::vector<std::string> kept;
    if (practice.phrases) {
        std::set<std::string, std::less<>> all, learned, current;
        // This loop runs past blockIndex on purpose: keepPhrase needs the later items to recognise
        // words that are still to come.
        for (std::size_t b = 0; b < stage.blocks.size(); ++b)
            for (const StageItem& item : stage.blocks[b]) {
                all.insert(item.text);
                if (b <= blockIndex)
                    learned.insert(item.text);
                if (b == blockIndex)
                    current.insert(item.text);
            }
        for (const std::string& entry : entries)
            if (keepPhrase(entry, all, learned, current))
                kept.push_back(entry);
        return kept;
    }

    // Characters known before this stage come first, and the items up to the block are added. The
    // string serves as a set, so repeated characters do no harm.
    std::string known = practice.known.value_or("");
    std::string current;
    for (std::size_t b = 0; b <= blockIndex; ++b)
        for (const StageItem& item : stage.blocks[b]) {
            known += item.text;
            if (b == blockIndex)
                current += item.text;
        }
    for (const std::string& entry : entries)
        if (keepCharacters(entry, known, current))
            kept.push_back(entry);
    return kept;
}

} // namespace ritmora::course

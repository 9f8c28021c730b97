#pragma once
// How the free practice reads the decoder's output: as words for the teleprinter, and the
// last word for playing back what was typed.
//
// Written over any entry type with a `ch` text (the decoder's entries: a table key, "*" for
// an unreadable pattern, or " " for a word space), so it does not depend on the decoder.

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::practice {

template <class Entry>
concept OutputEntry = requires(const Entry& entry) {
    { entry.ch } -> std::convertible_to<std::string_view>;
};

template <class Entry>
struct PositionedEntry {
    Entry entry;
    std::size_t position; // index in the whole output
};

template <class Entry>
using OutputWord = std::vector<PositionedEntry<Entry>>;

// The output split at its word spaces; empty words are skipped.
template <OutputEntry Entry>
std::vector<OutputWord<Entry>> outputWords(const std::vector<Entry>& output) {
    std::vector<OutputWord<Entry>> words;
    OutputWord<Entry> word;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (std::string_view(output[i].ch) == " ") {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back({output[i], i});
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

// The text after the last blank once trailing blanks are removed, with every "*" dropped.
template <OutputEntry Entry>
std::string lastOutputWord(const std::vector<Entry>& output) {
    std::string text;
    for (const auto& entry : output)
        text += std::string_view(entry.ch);
    const auto end = text.find_last_not_of(' ');
    if (end == std::string::npos)
        return {};
    text.erase(end + 1);
    const auto blank = text.rfind(' ');
    std::string word = blank == std::string::npos ? text : text.substr(blank + 1);
    std::erase(word, '*');
    return word;
}

} // namespace ritmora::practice

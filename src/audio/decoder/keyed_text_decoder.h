#pragma once
// Turns the keyer's events back into text: collects the elements of the character being keyed,
// looks the finished pattern up, erases on the error sign and inserts word spaces. Also takes
// typed characters, so that a screen can mix keyed and typed input.
//
// The exam decodes as keyed instead: each closed pattern is one entry, looked up as it is, so
// the error sign is one more (wrong) character and a word gap adds nothing.

#include "audio/decoder/decoded_entry.h"
#include "audio/keyer_event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::audio {

enum class DecodeMode {
    // Seven or more dits erase the last character; a word gap adds a space.
    Corrected,
    // Every closed pattern is one entry, as keyed: no erasing, no spaces.
    AsKeyed,
};

class KeyedTextDecoder {
public:
    explicit KeyedTextDecoder(DecodeMode mode = DecodeMode::Corrected)
        : mode_(mode) {}

    // An element extends the pending pattern and returns nothing; a "char" closes it and
    // returns its entry (the error sign's too, although that one is not stored); a "word"
    // returns the space it appended, if a space may follow.
    std::optional<DecodedEntry> push(const KeyerEvent& event);

    // A blank adds a word space where a "word" would; a character of the code table is
    // appended upper-cased with its pattern. Anything else adds nothing.
    std::optional<DecodedEntry> type(std::string_view text);

    // Removes the last entry; the pending pattern stays.
    void erase();
    void clear();

    const std::string& pending() const { return pattern_; }
    const std::vector<DecodedEntry>& output() const { return output_; }
    // Every entry's `ch` run together (prosigns with their brackets).
    std::string text() const;

private:
    std::optional<DecodedEntry> addSpace(bool typed);

    DecodeMode mode_;
    std::string pattern_;
    std::vector<DecodedEntry> output_;
};

} // namespace ritmora::audio

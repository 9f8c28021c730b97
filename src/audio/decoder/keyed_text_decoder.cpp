/*
 * Builds text from keyer events in two stages: elements gather in a pending pattern, and a
 * character close turns that pattern into an entry through the code table. Typed text skips the
 * pending pattern and goes straight to the stored entries. Word spaces from either source pass
 * through one helper.
 */
#include "audio/decoder/keyed_text_decoder.h"

#include "morse/morse_table.h"
#include "text/unicode_text.h"

#include <algorithm>

namespace ritmora::audio {

namespace {

bool isErrorRun(std::string_view pattern) {
    return pattern.size() >= 7 &&
           std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '.'; });
}

} // namespace

std::optional<DecodedEntry> KeyedTextDecoder::addSpace(bool typed) {
    // No space leads the text or follows another, so a word gap after a typed blank adds nothing.
    if (output_.empty() || output_.back().ch == " ")
        return std::nullopt;
    output_.push_back(DecodedEntry{" ", "", typed});
    return output_.back();
}

std::optional<DecodedEntry> KeyedTextDecoder::push(const KeyerEvent& event) {
    switch (event.type) {
    case KeyerEventType::Element:
        pattern_ += char(event.element);
        return std::nullopt;
    case KeyerEventType::Char: {
        // A close with nothing keyed since the last one yields no entry.
        if (pattern_.empty())
            return std::nullopt;
        const bool corrects = mode_ == DecodeMode::Corrected;
        std::string ch;
        // Tested before the table, so that seven dits and nine alike become the error sign.
        if (corrects && isErrorRun(pattern_))
            ch = errorSign;
        else
            ch = morse::charForPattern(pattern_).value_or("*");
        DecodedEntry entry{std::move(ch), std::move(pattern_), false};
        // A moved-from string has unspecified contents, so it is emptied explicitly before the
        // next character.
        pattern_.clear();
        if (corrects && entry.ch == errorSign) {
            // A trailing space goes along with the character before it: "A", "B", " " becomes "A".
            // With nothing stored, the sign erases nothing but is still returned.
            if (!output_.empty() && output_.back().ch == " ")
                output_.pop_back();
            if (!output_.empty())
                output_.pop_back();
        } else {
            output_.push_back(entry);
        }
        return entry;
    }
    case KeyerEventType::Word:
        if (mode_ == DecodeMode::AsKeyed)
            return std::nullopt;
        return addSpace(false);
    }
    return std::nullopt;
}

std::optional<DecodedEntry> KeyedTextDecoder::type(std::string_view text) {
    if (text == " ")
        return addSpace(true);
    const auto pattern = morse::patternOf(text);
    if (!pattern)
        return std::nullopt;
    output_.push_back(DecodedEntry{text::toUpperFull(text), *pattern, true});
    return output_.back();
}

void KeyedTextDecoder::erase() {
    if (!output_.empty())
        output_.pop_back();
}

void KeyedTextDecoder::clear() {
    pattern_.clear();
    output_.clear();
}

std::string KeyedTextDecoder::text() const {
    std::string out;
    for (const DecodedEntry& entry : output_)
        out += entry.ch;
    return out;
}

} // namespace ritmora::audio

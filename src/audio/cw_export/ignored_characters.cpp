/*
 * Counts every reported character, repeats included, and keeps each different one once, the set
 * filtering repeats so that the vector holds first-appearance order for the message.
 */
#include "audio/cw_export/ignored_characters.h"

#include "text/unicode_text.h"

#include <cstdio>

namespace ritmora::audio {

namespace {
// A text in another script could list thousands; a few tell the user enough.
constexpr std::size_t listed = 20;
} // namespace

void IgnoredCharacters::add(char32_t c) {
    ++count_;
    if (seen_.insert(c).second)
        distinct_.push_back(c);
}

std::string IgnoredCharacters::message() const {
    if (count_ == 0)
        return {};
    std::string line = std::to_string(count_);
    line += count_ == 1 ? " caractere sem código Morse foi ignorado:"
                        : " caracteres sem código Morse foram ignorados:";
    // With 25 different characters, 20 are printed and the ellipsis follows; with exactly 20, no
    // ellipsis.
    for (std::size_t i = 0; i < distinct_.size() && i < listed; ++i) {
        const char32_t c = distinct_[i];
        line += ' ';
        if (text::isVisible(c)) {
            line += text::encodeUtf8(c);
        } else {
            // Room for "U+", the eight hex digits a 32-bit value can need, and the terminator: 11
            // bytes.
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
            line += code;
        }
    }
    if (distinct_.size() > listed)
        line += " …";
    return line;
}

} // namespace ritmora::audio

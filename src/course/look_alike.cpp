#include "course/look_alike.h"

#include "morse/morse_table.h"

#include <stdexcept>

namespace ritmora::course {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string lookAlikeText(std::string_view text, const RandomSource& random) {
    if (text.find_first_not_of('/') == std::string_view::npos)
        throw std::invalid_argument("lookAlikeText needs a character other than '/'");
    const std::string_view letters = morse::letterSet;
    const std::string_view digits = morse::digitSet;

    // A fair source ends within a few draws; the bound only keeps a stuck source (one that
    // keeps giving the same number) from spinning forever.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::size_t position = uniformIndex(text.size() - 1, random);
        if (text[position] == '/')
            continue;
        const std::string_view pool = isDigit(text[position]) ? digits : letters;
        std::string changed(text);
        changed[position] = pool[uniformIndex(pool.size() - 1, random)];
        if (changed != text)
            return changed;
    }
    // Stuck source: change the first replaceable character to its successor in its class.
    std::string changed(text);
    const std::size_t position = changed.find_first_not_of('/');
    const std::string_view pool = isDigit(changed[position]) ? digits : letters;
    const std::size_t at = pool.find(changed[position]);
    changed[position] = pool[at == std::string_view::npos ? 0 : (at + 1) % pool.size()];
    return changed;
}

} // namespace ritmora::course

#pragma once
// The characters of a text that have no Morse code even with their accents removed, and
// the one line that tells the user about them.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace ritmora::audio {

class IgnoredCharacters {
public:
    void add(char32_t c);

    std::uint64_t count() const { return count_; }
    // In the order they first appeared.
    const std::vector<char32_t>& distinct() const { return distinct_; }

    // "3 caracteres sem código Morse foram ignorados: « » €", or the singular "1 caractere
    // sem código Morse foi ignorado: €"; each different character once, invisible ones as
    // U+XXXX, and the first twenty of them only. Empty when nothing was ignored.
    std::string message() const;

private:
    std::uint64_t count_ = 0;
    std::vector<char32_t> distinct_;
    std::unordered_set<char32_t> seen_;
};

} // namespace ritmora::audio

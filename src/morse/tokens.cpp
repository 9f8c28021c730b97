#include "morse/tokens.h"

#include "morse/morse_table.h"
#include "text/unicode_text.h"

namespace ritmora::morse {

std::vector<Token> tokenize(std::string_view input) {
    const std::u32string upper = text::decodeUtf8(text::toUpperFull(input));
    std::vector<Token> tokens;
    for (size_t i = 0; i < upper.size(); ++i) {
        const char32_t c = upper[i];
        if (c == U'<') {
            if (size_t close = upper.find(U'>', i); close != std::u32string::npos) {
                std::string candidate =
                    text::encodeUtf8(std::u32string_view(upper).substr(i, close - i + 1));
                if (isTableKey(candidate)) {
                    tokens.push_back(std::move(candidate));
                    i = close;
                    continue;
                }
            }
        }
        if (text::isWhiteSpace(c)) {
            if (!tokens.empty() && tokens.back() != wordBreak)
                tokens.emplace_back(wordBreak);
            continue;
        }
        std::string single = text::encodeUtf8(c);
        if (isTableKey(single))
            tokens.push_back(std::move(single));
    }
    // Leading spaces never enter the list; only one trailing break can be left.
    while (!tokens.empty() && tokens.back() == wordBreak)
        tokens.pop_back();
    return tokens;
}

std::string displayPattern(std::string_view pattern) {
    std::string out;
    out.reserve(pattern.size() * 3);
    for (char c : pattern) {
        if (c == '.')
            out += "\u00B7";
        else if (c == '-')
            out += "\u2212";
        else
            out += c;
    }
    return out;
}

std::string spokenPattern(std::string_view pattern) {
    std::string out;
    for (char c : pattern) {
        if (c == '.')
            out += "ponto ";
        else if (c == '-')
            out += "traço ";
    }
    return out;
}

std::string displayToken(std::string_view token) {
    if (token.size() > 2 && token.front() == '<' && token.back() == '>')
        return std::string(token.substr(1, token.size() - 2));
    return std::string(token);
}

std::string phoneticWord(std::string_view letter) {
    const std::string upper = text::toUpperFull(letter);
    if (upper.size() == 1 && upper[0] >= 'A' && upper[0] <= 'Z')
        return std::string(phoneticAlphabet()[size_t(upper[0] - 'A')]);
    return {};
}

} // namespace ritmora::morse

#include "morse/tokens.h"

#include "morse/morse_table.h"
#include "text/unicode_text.h"

namespace ritmora::morse {

namespace {

// The longest key of the table, "<SOS>", in characters.
constexpr std::size_t longestKey = 5;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

void Tokenizer::feed(std::string_view piece, std::vector<Token>& tokens,
                     std::vector<char32_t>* dropped) {
    const auto give = [&](Token t) {
        if (pendingBreak_)
            tokens.emplace_back(wordBreak);
        pendingBreak_ = false;
        started_ = true;
        tokens.push_back(std::move(t));
    };
    const std::u32string upper = text::decodeUtf8(text::toUpperFull(text::toNfc(piece)));
    for (size_t i = 0; i < upper.size(); ++i) {
        const char32_t c = upper[i];
        if (c == U'<') {
            // Only the first ">" counts, and a key is never longer than five characters.
            const std::u32string_view window = std::u32string_view(upper).substr(i, longestKey);
            if (size_t close = window.find(U'>'); close != std::u32string_view::npos) {
                std::string candidate = text::encodeUtf8(window.substr(0, close + 1));
                if (isTableKey(candidate)) {
                    give(std::move(candidate));
                    i += close;
                    continue;
                }
            }
        }
        if (text::isWhiteSpace(c)) {
            // Leading white space never becomes a break, and a run of it is one break.
            pendingBreak_ = started_;
            continue;
        }
        std::string single = text::encodeUtf8(c);
        if (isTableKey(single))
            give(std::move(single));
        else if (dropped)
            dropped->push_back(c);
    }
}

std::vector<Token> tokenize(std::string_view input) {
    std::vector<Token> tokens;
    Tokenizer().feed(input, tokens);
    return tokens;
}

std::size_t tokenizeCut(std::string_view text) {
    // The character that starts at `at`, and where the one before it starts. Ill-formed bytes
    // read as U+FFFD, as the tokeniser reads them.
    const auto charAt = [&](std::size_t at) {
        std::size_t end = at + 1;
        while (end < text.size() && end - at < 4 && isContinuationByte(text[end]))
            ++end;
        const std::u32string c = text::decodeUtf8(text.substr(at, end - at));
        return c.empty() ? U'\uFFFD' : c[0];
    };
    const auto previousStart = [&](std::size_t at) {
        std::size_t before = at - 1;
        while (before > 0 && at - before < 4 && isContinuationByte(text[before]))
            --before;
        return before;
    };
    // A "<" opens a prosign only when its ">" comes within the next four characters. Marks
    // U+0300..U+036F may vanish (text::stripCombiningMarks) and every other character stays
    // at least one character, or becomes one that no key holds; so a cut before `at` cannot
    // split a prosign when the four lasting characters before it hold no "<". Nor when a "<"
    // starts at `at`: a key holds no second "<".
    const auto prosignSafe = [&](std::size_t at) {
        if (text[at] == '<')
            return true;
        int lasting = 0;
        for (std::size_t i = at; i > 0 && lasting < 4;) {
            i = previousStart(i);
            const char32_t c = charAt(i);
            if (c == U'<')
                return false;
            if (c < 0x0300 || c > 0x036F)
                ++lasting;
        }
        return true;
    };
    if (text.empty())
        return 0;
    // The final character may still be incomplete: it always stays with the rest.
    std::size_t final = text.size() - 1;
    while (final > 0 && isContinuationByte(text[final]))
        --final;
    for (std::size_t at = final; at-- > 1;) {
        if (isContinuationByte(text[at]))
            continue;
        if (text::isNormalizationBoundaryBefore(charAt(at)) && prosignSafe(at))
            return at;
    }
    return 0;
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

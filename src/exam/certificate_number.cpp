#include "exam/certificate_number.h"

#include "text/unicode_text.h"

namespace ritmora::exam {

namespace {

// Digits 2-9 and A-Z without I, L and O: nothing that reads as another character.
constexpr std::string_view codeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// Four base-31 digits, least significant first; higher digits are dropped.
void appendCode(std::string& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) {
        out.push_back(codeAlphabet[v % codeAlphabet.size()]);
        v /= std::uint32_t(codeAlphabet.size());
    }
}

} // namespace

std::string certificateNumber(std::string_view name, std::string_view callsign,
                              std::string_view issueDate) {
    std::string s;
    s.append(name).append("|").append(callsign).append("|").append(issueDate);

    std::uint32_t h1 = 0x811c9dc5; // 32-bit FNV-1a
    std::uint32_t h2 = certificateHashSeed;
    for (char32_t c : text::decodeUtf8(s)) {
        h1 = (h1 ^ std::uint32_t(c)) * 16777619u;
        h2 = ((h2 + std::uint32_t(c)) * certificateHashMultiplier) ^ (h2 >> 13);
    }

    const std::u32string date = text::decodeUtf8(issueDate);
    std::string number = "RMR-";
    number += text::encodeUtf8(std::u32string_view(date).substr(0, 4));
    number += '-';
    appendCode(number, h1);
    number += '-';
    appendCode(number, h2);
    return number;
}

} // namespace ritmora::exam

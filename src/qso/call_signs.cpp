/*
 * Judges text against two prefix tables and a digit-and-letters rule. The Brazilian and foreign
 * checks split off a known prefix and hand the remainder to isDigitAndSuffix, while looksLikeCall
 * ignores the tables and tests the shape alone, so a call with an unlisted prefix still passes it.
 * The comparisons know upper case only, so lower-case input fails.
 */
#include "qso/call_signs.h"

#include <algorithm>
#include <array>

namespace ritmora::qso {

namespace {

constexpr std::array<std::string_view, 14> brazilian{"PP", "PQ", "PR", "PS", "PT", "PU", "PV",
                                                     "PW", "PY", "ZV", "ZW", "ZX", "ZY", "ZZ"};

constexpr std::array<ForeignPrefix, 24> foreign{{
    {"K", "Estados Unidos", "DALLAS"}, {"W", "Estados Unidos", "BOSTON"},
    {"N", "Estados Unidos", "MIAMI"},  {"VE", "Canada", "MONTREAL"},
    {"XE", "Mexico", "GUADALAJARA"},   {"LU", "Argentina", "BUENOS AIRES"},
    {"CX", "Uruguai", "MONTEVIDEO"},   {"CE", "Chile", "SANTIAGO"},
    {"ZP", "Paraguai", "ASUNCION"},    {"OA", "Peru", "LIMA"},
    {"HK", "Colombia", "BOGOTA"},      {"YV", "Venezuela", "CARACAS"},
    {"CT", "Portugal", "LISBOA"},      {"EA", "Espanha", "MADRID"},
    {"F", "Franca", "PARIS"},          {"I", "Italia", "ROMA"},
    {"DL", "Alemanha", "BERLIN"},      {"G", "Inglaterra", "LONDON"},
    {"ON", "Belgica", "BRUXELAS"},     {"PA", "Holanda", "AMSTERDAM"},
    {"SM", "Suecia", "ESTOCOLMO"},     {"JA", "Japao", "TOKYO"},
    {"VK", "Australia", "SYDNEY"},     {"ZS", "Africa do Sul", "CAPE TOWN"},
}};

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// After the prefix: one digit (1 to 9 when `regionDigit`), then one to three letters.
bool isDigitAndSuffix(std::string_view rest, bool regionDigit) {
    // One digit and one to three letters make two to four characters: "2ABC" passes, "2" and
    // "2ABCD" don't.
    if (rest.size() < 2 || rest.size() > 4 || !isDigit(rest[0]))
        return false;
    if (regionDigit && rest[0] == '0')
        return false;
    return std::all_of(rest.begin() + 1, rest.end(), isLetter);
}

} // namespace

// The span points into a constant array of literals, so it stays valid for the whole run.
std::span<const std::string_view> brazilianPrefixes() {
    return brazilian;
}

std::span<const ForeignPrefix> foreignPrefixes() {
    return foreign;
}

bool isBrazilianCall(std::string_view call) {
    if (call.size() < 2)
        return false;
    // "PY2ABC" splits into "PY" and "2ABC".
    const std::string_view prefix = call.substr(0, 2);
    return std::find(brazilian.begin(), brazilian.end(), prefix) != brazilian.end() &&
           isDigitAndSuffix(call.substr(2), true);
}

bool isForeignCall(std::string_view call) {
    // A prefix that matches the start isn't enough, so the search goes on until the remainder fits
    // too: "K" starts "KN4AB", but "N4AB" doesn't begin with a digit.
    return std::any_of(foreign.begin(), foreign.end(), [call](const ForeignPrefix& p) {
        return call.starts_with(p.prefix) && isDigitAndSuffix(call.substr(p.prefix.size()), false);
    });
}

bool looksLikeCall(std::string_view word) {
    if (word.size() < 3 || word.size() > 10)
        return false;
    bool letter = false;
    bool digit = false;
    for (char c : word) {
        if (isLetter(c))
            letter = true;
        else if (isDigit(c))
            digit = true;
        else if (c != '/')
            return false;
    }
    // The closing letter already turns away "599" and other plain numbers. "5NN" gets past this
    // test, hence the report check below.
    if (!letter || !digit || !isLetter(word.back()))
        return false;
    // "5NN", "599" cut to "5NN": a report, not a call.
    const bool report = word.size() == 3 && word[0] >= '1' && word[0] <= '5' &&
                        (isDigit(word[1]) || word[1] == 'N') &&
                        (isDigit(word[2]) || word[2] == 'N');
    return !report;
}

bool matchesPartial(std::string_view call, std::string_view fragment) {
    // An empty fragment would be found at position 0 of any call, so it is refused first.
    return !fragment.empty() && call.find(fragment) != std::string_view::npos;
}

} // namespace ritmora::qso

/*
 * Puts together the Portuguese texts of the free practice screen from key labels, callsigns and
 * Morse patterns. The functions keep no state; the wording is here, while the form of characters
 * and patterns comes from the morse helpers.
 */
#include "practice/free_practice_texts.h"

#include "morse/morse_table.h"
#include "morse/tokens.h"
#include "practice/text_generators.h"

namespace ritmora::practice {

std::string freePracticeLead(std::string_view dotKeyLabel, std::string_view dashKeyLabel) {
    return "Seu paddle (" + std::string(dotKeyLabel) + " ponto, " + std::string(dashKeyLabel) +
           " traço) é decodificado ao vivo. Oito pontos apagam a última letra.";
}

std::string teleprinterPlaceholder(std::string_view myCall) {
    return "Comece a manipular, ou digite no campo abaixo. Tente CQ CQ DE " +
           std::string(myCall.empty() ? defaultOwnCall : myCall);
}

std::string teleprinterTooltip(std::string_view pattern, bool typed) {
    return std::string(typed ? "Digitado: " : "Manipulado: ") + morse::displayPattern(pattern) +
           ". Clique para ouvir.";
}

std::string teleprinterSpoken(std::string_view ch, std::string_view pattern, bool typed) {
    // "*" is replaced by a word, since the sign itself would tell a listener nothing. The pattern
    // goes through spokenPattern here, where the tooltip uses displayPattern.
    return (ch == "*" ? std::string("ilegível") : morse::displayToken(ch)) + ", " +
           (typed ? "digitado" : "manipulado") + ", " + morse::spokenPattern(pattern);
}

std::string wordPatterns(std::string_view word) {
    std::string patterns;
    for (const morse::Token& token : morse::tokenize(word)) {
        const auto pattern = morse::patternOf(token);
        // Skipping a token without a pattern before the blank is added keeps double blanks out.
        if (!pattern)
            continue;
        if (!patterns.empty())
            patterns += ' ';
        patterns += morse::displayPattern(*pattern);
    }
    return patterns;
}

} // namespace ritmora::practice

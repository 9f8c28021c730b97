/*
 * Maps each practice source to its screen identifier and label, and produces the next text for it.
 * The table serves both directions: from source to option and from identifier to source.
 * sendingText then picks the generator for the source, with the settings supplying group size,
 * Koch lesson and callsign.
 */
#include "practice/sending_text.h"

#include "morse/morse_table.h"
#include "practice/generator_lists.h"
#include "practice/koch_lesson.h"
#include "practice/text_generators.h"
#include "text/unicode_text.h"

#include <stdexcept>

namespace ritmora::practice {

// Every SendingSource needs an entry here: one left out could not be chosen by its value, and
// sendingSourceOption would throw for it.
const std::array<SendingSourceOption, 9> sendingSources{{
    {SendingSource::Radio, "radio", "Abreviações"},
    {SendingSource::Indicativos, "indicativos", "Indicativos"},
    {SendingSource::Qso, "qso", "QSO"},
    {SendingSource::Portugues, "portugues", "Português"},
    {SendingSource::Ingles, "ingles", "Inglês"},
    {SendingSource::Koch, "koch", "Koch"},
    {SendingSource::Letras, "letras", "Letras"},
    {SendingSource::Numeros, "numeros", "Números"},
    {SendingSource::Livre, "livre", "Meu texto"},
}};

// The reference points into the static table, so it can be kept.
const SendingSourceOption& sendingSourceOption(SendingSource source) {
    for (const auto& option : sendingSources)
        if (option.source == source)
            return option;
    throw std::invalid_argument("sendingSourceOption: unknown source");
}

// An unknown identifier is an ordinary outcome here, not an error: choose relies on the empty
// result to leave the current source alone.
std::optional<SendingSource> sendingSourceFromValue(std::string_view value) {
    for (const auto& option : sendingSources)
        if (option.value == value)
            return option.source;
    return std::nullopt;
}

// Trimming comes before the test, so a callsign of blanks alone also gets the default.
std::string ownCallOrDefault(std::string_view myCall) {
    std::string call = text::trimWhiteSpace(myCall);
    return call.empty() ? std::string(defaultOwnCall) : call;
}

std::string initialOwnText(std::string_view myCall) {
    return "CQ CQ DE " + ownCallOrDefault(myCall) + " K";
}

std::string sendingText(SendingSource source, std::string_view ownText,
                        const state::Settings& settings, const text::RandomSource& random) {
    switch (source) {
    // Joins the lesson's characters into one string for randomGroup, which draws single code
    // points from it. A table key of several characters would therefore be drawn in pieces.
    case SendingSource::Koch: {
        std::string characters;
        for (const auto& c : kochCharacters(settings.kochLesson))
            characters += c;
        return randomGroup(characters, settings.groupSize, random);
    }
    case SendingSource::Letras:
        return randomGroup(morse::letterSet, settings.groupSize, random);
    case SendingSource::Numeros:
        return randomGroup(morse::digitSet, settings.groupSize, random);
    case SendingSource::Radio:
        return randomWords(practiceAbbreviations, 2, random);
    case SendingSource::Ingles:
        return randomWords(englishWords, 2, random);
    case SendingSource::Portugues:
        return randomWords(portugueseWords, 1, random);
    case SendingSource::Indicativos:
        return randomCallsign(random);
    case SendingSource::Qso:
        return randomQsoLine(random, ownCallOrDefault(settings.myCall));
    // Works on the text as passed in, so trimming and upper-casing hold even if the caller did
    // neither.
    case SendingSource::Livre: {
        const std::string own = text::trimWhiteSpace(text::toUpperFull(ownText));
        return own.empty() ? std::string("CQ") : own;
    }
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets
    // compilers warn when a new source has no case.
    throw std::invalid_argument("sendingText: unknown source");
}

} // namespace ritmora::practice

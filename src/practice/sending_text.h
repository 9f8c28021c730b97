#pragma once
// The sources of the sending practice and the next text each one gives.

#include "state/settings.h"
#include "text/random_source.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::practice {

enum class SendingSource {
    Radio,
    Indicativos,
    Qso,
    Portugues,
    Ingles,
    Koch,
    Letras,
    Numeros,
    Livre,
};

struct SendingSourceOption {
    SendingSource source;
    std::string_view value; // the identifier the screen uses, e.g. "radio"
    std::string_view label; // shown on the source choice
};

// The sources in display order.
extern const std::array<SendingSourceOption, 9> sendingSources;

const SendingSourceOption& sendingSourceOption(SendingSource source);
std::optional<SendingSource> sendingSourceFromValue(std::string_view value);

// The learner's callsign without surrounding blanks, or QQ4ZTK when there is none.
std::string ownCallOrDefault(std::string_view myCall);

// The own text the screen starts with: "CQ CQ DE {callsign} K".
std::string initialOwnText(std::string_view myCall);

// The next text to send from `source`, reading the settings as they are now: random groups
// of `groupSize` characters for koch, letras and numeros; two abbreviations, two English
// words or one Portuguese word; a callsign; a contact line with the learner's callsign; or,
// for livre, `ownText` trimmed and upper-cased ("CQ" when that is empty).
std::string sendingText(SendingSource source, std::string_view ownText,
                        const state::Settings& settings, const text::RandomSource& random);

} // namespace ritmora::practice

/*
 * Composes the trail's Portuguese phrases from plain values. The summary detects personal stages
 * by their identifiers in the list it is given, so those must match the identifiers the stages are
 * built with.
 */
#include "course/trail_texts.h"

#include <algorithm>
#include <array>

namespace ritmora::course {

std::string dayGreeting(int localHour) {
    if (localHour < 5)
        return "Boa madrugada";
    if (localHour < 12)
        return "Bom dia";
    if (localHour < 18)
        return "Boa tarde";
    return "Boa noite";
}

std::string stageCountWords(int count) {
    static constexpr std::array<const char*, 11> words{
        "zero", "uma", "duas", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez"};
    // The range is checked before the cast, since a negative count would become a huge index; it
    // is written in digits instead.
    if (count >= 0 && count <= 10)
        return words[std::size_t(count)];
    return std::to_string(count);
}

std::string trailSummary(const std::vector<Stage>& stages) {
    auto has = [&](const char* id) {
        return std::any_of(stages.begin(), stages.end(),
                           [&](const Stage& stage) { return stage.id == id; });
    };
    std::string personal;
    if (has("indicativo"))
        personal = "ao seu indicativo";
    if (has("nome"))
        personal += personal.empty() ? "ao seu nome" : ", ao seu nome";

    // Every count word starts with an ASCII letter, so upper-casing one byte is enough.
    std::string count = stageCountWords(int(stages.size()));
    if (!count.empty() && count[0] >= 'a' && count[0] <= 'z')
        count[0] = char(count[0] - 'a' + 'A');

    // With both personal stages this reads "Sete etapas, das primeiras letras ao seu indicativo,
    // ao seu nome e aos prosinais".
    std::string text = count + " etapas, das primeiras letras ";
    if (!personal.empty())
        text += personal + " e ";
    text += "aos prosinais, e uma prova final com certificado. Cada etapa em blocos curtos: "
            "conhecer, ouvir e transmitir com o paddle.";
    return text;
}

} // namespace ritmora::course

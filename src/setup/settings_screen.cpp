/*
 * Turns the settings fields' values into what is shown or stored: rounding, the choice of save
 * button, trimming and Portuguese texts. The functions keep no state.
 */
#include "setup/settings_screen.h"

#include "course/personal_stages.h"
#include "text/pt_br_numbers.h"
#include "text/unicode_text.h"

#include <cmath>

namespace ritmora::setup {

int volumePercent(double volume) {
    // Rounding also absorbs binary error: 29 is stored as 0.29, and 0.29 * 100 gives
    // 28.999999999999996, which plain truncation would show as 28.
    return int(std::floor(volume * 100 + 0.5));
}

double volumeFromPercent(int percent) {
    return percent / 100.0;
}

CallsignSave callsignSave(std::string_view typed, std::string_view myCall) {
    // This test comes before the one for empty: with no callsign stored, an empty field equals it
    // and offers no button instead of StayWithout.
    if (typed == myCall)
        return CallsignSave::None;
    if (typed.empty())
        return CallsignSave::StayWithout;
    return course::isValidCallsign(typed) ? CallsignSave::Save : CallsignSave::None;
}

std::string callsignSaveLabel(CallsignSave save) {
    switch (save) {
    case CallsignSave::Save:
        return "Salvar";
    case CallsignSave::StayWithout:
        return "Ficar sem indicativo";
    case CallsignSave::None:
        break;
    }
    return {};
}

std::string nameToStore(std::string_view typed) {
    return text::trimWhiteSpace(typed);
}

std::string formatCharGapUnits(double units) {
    return text::formatDecimal(units, 2, 2);
}

std::string formatWordGapUnits(double units) {
    return text::formatDecimal(units, 1, 1);
}

std::string callsignFieldHint() {
    return "Ainda não tem indicativo? Deixe em branco: a trilha usa o seu nome. Quando sair o "
           "indicativo, coloque aqui e a etapa \"" +
           course::callsignStage("").title + "\" aparece na trilha.";
}

std::string nameFieldHint() {
    return "O primeiro nome vira a etapa \"" + course::nameStage("").title +
           "\" da trilha, como em OP OLAVO.";
}

} // namespace ritmora::setup

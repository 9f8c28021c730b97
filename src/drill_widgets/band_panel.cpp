/*
 * Turns band settings into Portuguese text for the learner and converts fading depth between a
 * fraction and a percentage. bandSummary rounds the stored values before choosing its words, so
 * the line agrees with the whole numbers shown.
 */
#include "drill_widgets/band_panel.h"

#include <cmath>
#include <cstdlib>

namespace ritmora::drill_widgets {

std::string snrDifficulty(int snrDb) {
    if (snrDb >= 12)
        return "Confortável: o sinal se destaca bem do ruído.";
    if (snrDb >= 6)
        return "Moderado: o ruído já pede atenção.";
    if (snrDb >= 0)
        return "Difícil: o sinal se mistura ao ruído.";
    return "Muito difícil: o sinal fica abaixo do ruído.";
}

std::string formatSnrDb(int snrDb) {
    if (snrDb > 0)
        return "+" + std::to_string(snrDb);
    if (snrDb < 0)
        return "\u2212" + std::to_string(-snrDb);
    return "0";
}

// An SNR of 0.4 rounds to 0 and reads as level with the noise, while -0.5 rounds away from zero to
// "1 dB abaixo". A depth of 0.004 rounds to 0% and is left out.
std::string bandSummary(const state::Settings& settings) {
    if (!settings.bandOn)
        return "Desligadas: o sinal chega limpo.";
    const int snr = int(std::lround(settings.bandSnrDb));
    std::string line = snr > 0   ? "Sinal " + std::to_string(snr) + " dB acima do ruído"
                       : snr < 0 ? "Sinal " + std::to_string(-snr) + " dB abaixo do ruído"
                                 : "Sinal no nível do ruído";
    const int depth = qsbPercent(settings.bandQsbDepth);
    if (depth > 0)
        line += " · QSB de " + std::to_string(depth) + "% a cada " +
                std::to_string(int(std::lround(settings.bandQsbPeriod))) + " s";
    if (settings.bandQrm)
        line += " · QRM";
    if (settings.bandChirp)
        line += " · chirp leve";
    return line;
}

// Rounds, since 0.29 * 100 falls just under 29 and a plain cast would give 28.
int qsbPercent(double depth) {
    return int(std::lround(depth * 100));
}

double qsbDepthFromPercent(int percent) {
    return percent / 100.0;
}

} // namespace ritmora::drill_widgets

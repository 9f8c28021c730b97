#pragma once
// The words of the band conditions panel: how hard a signal-to-noise ratio is to copy, the
// ratio as the slider shows it, and the one line that sums the chosen conditions up.

#include "state/settings.h"

#include <string>

namespace ritmora::drill_widgets {

// "Moderado: o ruído já pede atenção." for 6 to 11 dB, and so on for the other bands of the
// slider (12 and up, 0 to 5, below 0).
std::string snrDifficulty(int snrDb);

// "+10", "0", "−3" (with a true minus sign).
std::string formatSnrDb(int snrDb);

// "Sinal 10 dB acima do ruído · QSB de 40% a cada 8 s · QRM · chirp leve", or the line for
// conditions turned off.
std::string bandSummary(const state::Settings& settings);

// The stored fading depth (0 to 1) as the slider's whole percentage, and back.
int qsbPercent(double depth);
double qsbDepthFromPercent(int percent);

} // namespace ritmora::drill_widgets

#pragma once
// Texts of the trail map: the greeting, the summary line and the count words.

#include "course/stage.h"

#include <string>
#include <vector>

namespace ritmora::course {

// From the local hour 0-23: "Boa madrugada" before 5, "Bom dia" before 12, "Boa tarde"
// before 18, else "Boa noite".
std::string dayGreeting(int localHour);

// The feminine number word for 0 to 10 ("zero", "uma", "duas" ...), digits beyond ten.
std::string stageCountWords(int count);

// "Cinco etapas, das primeiras letras aos prosinais, ..." naming the personal stages present.
std::string trailSummary(const std::vector<Stage>& stages);

} // namespace ritmora::course

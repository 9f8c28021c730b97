#pragma once
// The course trail: the fixed stages, the personal stages built from the learner's callsign
// and name, and the bonus stage of abbreviations.

#include "course/stage.h"

#include <string>
#include <string_view>
#include <vector>

namespace ritmora::course {

// The ordered trail for this learner: alfabeto, numeros, then indicativo (valid callsign only)
// and nome (non-empty name word only), then codigos, codigo-q, sinais.
std::vector<Stage> buildStages(std::string_view callsign, std::string_view name = "");

// The always-open stage of 157 abbreviations; not part of the built trail.
const Stage& bonusStage();

// The fixed stages of the trail, in trail order.
const Stage& alfabetoStage();
const Stage& numerosStage();
const Stage& codigosStage();
const Stage& codigoQStage();
const Stage& sinaisStage();

} // namespace ritmora::course

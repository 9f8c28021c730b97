#pragma once
// What the simulator says of each change on the air, for the status line and a screen reader:
// who calls, who answers, who asks for a repeat, what was logged, and what the learner does
// next. The stations' own words are never in them: copying those is the exercise.

#include "qso/qso_flow.h"

#include <string>

namespace ritmora::qso {

// "Uma estação chama CQ.", "3 estações respondem ao seu CQ." ...
std::string eventAnnouncement(const FlowStep& step);

// What the learner keys next in this phase: "Responda com o seu indicativo." ...
std::string phasePrompt(FlowPhase phase, QsoMode mode);

} // namespace ritmora::qso

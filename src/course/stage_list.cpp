/*
 * Builds the trail in a fixed order, slotting the callsign and name stages in after the numbers
 * only when the learner's data yields them, so it holds five to seven stages.
 */
#include "course/curriculum.h"
#include "course/personal_stages.h"
#include "text/unicode_text.h"

namespace ritmora::course {

std::vector<Stage> buildStages(std::string_view callsign, std::string_view name) {
    std::vector<Stage> stages{alfabetoStage(), numerosStage()};
    if (isValidCallsign(callsign))
        stages.push_back(callsignStage(text::toUpperFull(callsign)));
    if (const std::string word = nameWord(name); !word.empty())
        stages.push_back(nameStage(word));
    stages.push_back(codigosStage());
    stages.push_back(codigoQStage());
    stages.push_back(sinaisStage());
    return stages;
}

} // namespace ritmora::course

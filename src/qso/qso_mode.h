#pragma once
// The simulator's three ways of going on the air.

#include <optional>
#include <string_view>

namespace ritmora::qso {

enum class QsoMode {
    AnswerCq, // a station calls CQ, the learner answers
    CallCq,   // the learner calls CQ and picks one of a pileup
    Contest,  // a short contest: "5NN" and a serial number, as many as the minutes allow
};

// "responder", "chamar", "concurso": the value the screen and the record name a mode by.
std::string_view modeValue(QsoMode mode);
std::optional<QsoMode> modeFromValue(std::string_view value);
// "Responder a um CQ", "Chamar CQ", "Concurso".
std::string_view modeLabel(QsoMode mode);

} // namespace ritmora::qso

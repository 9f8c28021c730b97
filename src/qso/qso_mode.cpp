/*
 * Maps each way of going on the air to its two strings and back, all from one table.
 */
#include "qso/qso_mode.h"

#include <array>

namespace ritmora::qso {

namespace {

struct ModeNames {
    QsoMode mode;
    std::string_view value;
    std::string_view label;
};

// Rows stand in the order of the enumerators, because modeValue and modeLabel index by the enum's
// number; modeFromValue searches instead.
constexpr std::array<ModeNames, 3> modes{{
    {QsoMode::AnswerCq, "responder", "Responder a um CQ"},
    {QsoMode::CallCq, "chamar", "Chamar CQ"},
    {QsoMode::Contest, "concurso", "Concurso"},
}};

} // namespace

std::string_view modeValue(QsoMode mode) {
    return modes[std::size_t(mode)].value;
}

std::optional<QsoMode> modeFromValue(std::string_view value) {
    for (const ModeNames& names : modes)
        if (names.value == value)
            return names.mode;
    return std::nullopt;
}

std::string_view modeLabel(QsoMode mode) {
    return modes[std::size_t(mode)].label;
}

} // namespace ritmora::qso

#pragma once
// The stage screen's phases as QML names them (`StagePhase.Ouvir`), in the order of the
// course's own StagePhase, and the two ways between them.

#include "course/stage_advance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::course::stage_phase {
Q_NAMESPACE
QML_NAMED_ELEMENT(StagePhase)

enum Value { Conhecer, Ouvir, Transmitir, Palavras };
Q_ENUM_NS(Value)

static_assert(Conhecer == int(StagePhase::Conhecer) && Ouvir == int(StagePhase::Ouvir) &&
              Transmitir == int(StagePhase::Transmitir) && Palavras == int(StagePhase::Palavras));

constexpr Value toQml(StagePhase phase) {
    return Value(int(phase));
}
constexpr StagePhase fromQml(Value phase) {
    return StagePhase(int(phase));
}

} // namespace ritmora::course::stage_phase

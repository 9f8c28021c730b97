#pragma once
// The phases of a personal stage, as QML names them (`PersonalPhase.Escada`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::personal::personal_phase {
Q_NAMESPACE
QML_NAMED_ELEMENT(PersonalPhase)

// Conhecer: getting to know the item. Escada: the speed ladder. Reconhecer: telling it from
// its near misses by ear. Transmitir: sending it.
enum Value { Conhecer, Escada, Reconhecer, Transmitir };
Q_ENUM_NS(Value)

} // namespace ritmora::personal::personal_phase

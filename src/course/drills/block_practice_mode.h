#pragma once
// The two ways of block practice, as QML names them (`BlockPracticeMode.Transmitir`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drills::block_practice_mode {
Q_NAMESPACE
QML_NAMED_ELEMENT(BlockPracticeMode)

// Copiar: an entry is played and the learner types it. Transmitir: the learner sends it.
enum Value { Copiar, Transmitir };
Q_ENUM_NS(Value)

} // namespace ritmora::drills::block_practice_mode

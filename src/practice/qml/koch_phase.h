#pragma once
// Where the Koch practice stands, as QML names it (`KochPhase.Playing`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::practice::koch_phase {
Q_NAMESPACE
QML_NAMED_ELEMENT(KochPhase)

// Ready: the lesson shown, nothing played. Playing: the groups playing, or waiting for the
// copy. Result: the correction shown.
enum Value { Ready, Playing, Result };
Q_ENUM_NS(Value)

} // namespace ritmora::practice::koch_phase

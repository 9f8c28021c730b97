#pragma once
// Where one answer button of the listening quiz stands, as QML names it (`ChoiceState.Right`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drills::choice_state {
Q_NAMESPACE
QML_NAMED_ELEMENT(ChoiceState)

// Open: nothing picked yet. Right: the answer that was played. Wrong: the learner's pick when
// it was not the answer. Faded: any other choice once an answer is in.
enum Value { Open, Right, Wrong, Faded };
Q_ENUM_NS(Value)

} // namespace ritmora::drills::choice_state

#pragma once
// The trail map's step states and node marks as QML names them (`TrailStepState.Current`,
// `TrailNode.Lock`), in the order of the course's own enums.

#include "course/trail_map.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::course::step_state {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrailStepState)

enum Value { Done, Current, Open, Locked };
Q_ENUM_NS(Value)

static_assert(Done == int(TrailStepState::Done) && Current == int(TrailStepState::Current) &&
              Open == int(TrailStepState::Open) && Locked == int(TrailStepState::Locked));

} // namespace ritmora::course::step_state

namespace ritmora::course::step_node {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrailNode)

enum Value { Check, Number, Lock, Exam, Bonus };
Q_ENUM_NS(Value)

static_assert(Check == int(TrailNode::Check) && Number == int(TrailNode::Number) &&
              Lock == int(TrailNode::Lock) && Exam == int(TrailNode::Exam) &&
              Bonus == int(TrailNode::Bonus));

} // namespace ritmora::course::step_node

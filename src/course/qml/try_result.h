#pragma once
// How the last attempt at a repeat strip went, as QML names it (`TryResult.Right`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::course::try_result {
Q_NAMESPACE
QML_NAMED_ELEMENT(TryResult)

// None: no attempt judged since the strip last opened. Right and Wrong: the last attempt.
enum Value { None, Right, Wrong };
Q_ENUM_NS(Value)

} // namespace ritmora::course::try_result

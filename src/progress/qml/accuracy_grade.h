#pragma once
// How good a session's accuracy was, as QML names it (`AccuracyGrade.Good`), in the order of
// the report's Grade.

#include "progress/progress_report.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::progress::accuracy_grade {
Q_NAMESPACE
QML_NAMED_ELEMENT(AccuracyGrade)

// Good: 90 % or more. Mid: 70 % or more. Bad: below.
enum Value { Good, Mid, Bad };
Q_ENUM_NS(Value)

static_assert(Good == int(Grade::Good) && Mid == int(Grade::Mid) && Bad == int(Grade::Bad));

constexpr Value toQml(Grade grade) {
    return Value(int(grade));
}

} // namespace ritmora::progress::accuracy_grade

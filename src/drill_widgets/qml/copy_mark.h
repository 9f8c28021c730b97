#pragma once
// How a position of a corrected copy came out, as QML names it (`CopyMark.Missing`), in the
// order of the course's alignment marks.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drill_widgets::copy_mark {
Q_NAMESPACE
QML_NAMED_ELEMENT(CopyMark)

// Ok: as expected. Wrong: another character typed in its place. Missing: not typed. Extra:
// typed where nothing was expected.
enum Value { Ok, Wrong, Missing, Extra };
Q_ENUM_NS(Value)

} // namespace ritmora::drill_widgets::copy_mark

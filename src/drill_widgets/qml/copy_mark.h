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

// The value of an alignment mark of the course (course::AlignMark), which has the same four in
// the same order; a template, as this area comes before the course's.
template <typename AlignMark>
constexpr Value fromAlignMark(AlignMark mark) {
    static_assert(int(AlignMark::Ok) == Ok && int(AlignMark::Wrong) == Wrong &&
                  int(AlignMark::Missing) == Missing && int(AlignMark::Extra) == Extra);
    return Value(int(mark));
}

} // namespace ritmora::drill_widgets::copy_mark

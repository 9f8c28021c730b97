#pragma once
// Where a position of the send target stands, as QML names it (`SendCellState.Current`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drill_widgets::send_cell_state {
Q_NAMESPACE
QML_NAMED_ELEMENT(SendCellState)

// Waiting: not reached yet. Current: the next to send. Right and Wrong: as it was sent.
enum Value { Waiting, Current, Right, Wrong };
Q_ENUM_NS(Value)

} // namespace ritmora::drill_widgets::send_cell_state

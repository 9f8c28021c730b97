#pragma once
// Where the program's self-update stands, as QML names it (`UpdateStatus.Available`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::about::update_status {
Q_NAMESPACE
QML_NAMED_ELEMENT(UpdateStatus)

// Idle: not checked yet. Unsupported: no host to update through. Checking, Available (a newer
// version), Current (none newer), Downloading, Installing, Error (the last step failed).
enum Value { Idle, Unsupported, Checking, Available, Current, Downloading, Installing, Error };
Q_ENUM_NS(Value)

} // namespace ritmora::about::update_status

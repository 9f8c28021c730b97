#pragma once
// The medals of the ranking's first three places, as QML names them (`Medal.Gold`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::online::medal {
Q_NAMESPACE
QML_NAMED_ELEMENT(Medal)

// None for the fourth place and below.
enum Value { None, Gold, Silver, Bronze };
Q_ENUM_NS(Value)

} // namespace ritmora::online::medal

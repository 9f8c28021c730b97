#pragma once
// What the support panel copied last and still marks, as QML names it (`CopiedItem.Key`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::about::copied_item {
Q_NAMESPACE
QML_NAMED_ELEMENT(CopiedItem)

// Nothing: no mark. Payload: the PIX copy-and-paste code. Key: the PIX key.
enum Value { Nothing, Payload, Key };
Q_ENUM_NS(Value)

} // namespace ritmora::about::copied_item

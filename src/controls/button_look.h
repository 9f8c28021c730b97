#pragma once
// The looks of an AppButton, as QML names them (`ButtonLook.Secondary`).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::controls::button_look {
Q_NAMESPACE
QML_NAMED_ELEMENT(ButtonLook)

// Primary: amber, the screen's main action. Secondary: outlined. Ghost: text only. Danger: an
// action that destroys something.
enum Value { Primary, Secondary, Ghost, Danger };
Q_ENUM_NS(Value)

} // namespace ritmora::controls::button_look

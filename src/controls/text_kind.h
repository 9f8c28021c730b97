#pragma once
// The kinds of text AppText shows, as QML names them (`TextKind.Heading`): each is one step
// of the type scale with its own family, size, weight and colour.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::controls::text_kind {
Q_NAMESPACE
QML_NAMED_ELEMENT(TextKind)

// Display: the largest title. Title: a screen's title. Heading: a panel's title. Eyebrow: the
// small capitals above a title. Lead: the paragraph under a title. Body: the default. Label: a
// control's label. Caption: small muted notes. Mono: codes, callsigns and key names.
enum Value { Display, Title, Heading, Eyebrow, Lead, Body, Label, Caption, Mono };
Q_ENUM_NS(Value)

} // namespace ritmora::controls::text_kind

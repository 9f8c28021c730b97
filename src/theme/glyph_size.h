#pragma once
// The sizes a Morse pattern is drawn in, as QML names them (`GlyphSize.Large`); the theme
// gives each its pixels per Morse unit.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::theme {
Q_NAMESPACE
QML_NAMED_ELEMENT(GlyphSize)

enum Size { ExtraSmall, Small, Medium, Large, ExtraLarge };
Q_ENUM_NS(Size)

} // namespace ritmora::theme

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ritmora::controls {

// The line icons of the program's family, drawn on a 24-unit grid: the SVG document of one,
// stroked in white (width 1.9, round caps and joins, no fill), to be tinted where it is shown;
// empty for an unknown name.
QByteArray iconDocument(const QString& name);

// Every icon's name, in the order the gallery shows them.
QStringList iconNames();

} // namespace ritmora::controls

#pragma once

#include <QStringList>

namespace ritmora {

// Registers every embedded font with the application's font database and returns the
// families that became available. Call after the QGuiApplication exists.
QStringList registerEmbeddedFonts();

} // namespace ritmora

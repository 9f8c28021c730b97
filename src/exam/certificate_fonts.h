#pragma once
// The faces the certificate is drawn with: Playfair Display, Inter and JetBrains Mono, from
// the font files embedded in the program.

#include "exam/certificate_layout.h"

#include <QFont>
#include <QStringList>

class QPaintDevice;

namespace ritmora::exam {

// Registers every embedded face the certificate uses that the font database does not hold
// yet (the program registers them all at start; tests and tools may not have), ignoring a
// file that fails. Returns the faces that are still missing, e.g. "Playfair Display 800",
// empty when all are there. Font registration is synchronous in Qt, so once this returns the
// first drawing uses the right faces. Call it on the interface thread before drawing
// elsewhere; drawing on a QImage in a worker thread is then safe.
QStringList loadCertificateFonts();

// The font at its size in page units for a device: Qt sizes fonts in points against the
// device's resolution, so the point size is worked out from it. Hinting is off, so that
// measured widths do not depend on the scale the page is drawn at.
QFont certificateFont(const CertificateFont& font, const QPaintDevice& device);

} // namespace ritmora::exam

#pragma once

#include <QImage>
#include <QString>

namespace ritmora::controls {

// The icons drawn once per shape and size as white masks, to be tinted in any colour. Each
// drawing is parsed once, each size rasterised once, and kept for the program's run. Only the
// GUI thread asks.
class IconMasks {
public:
    // The mask of `name` at `side` by `side` pixels (premultiplied ARGB, white with the drawing's
    // coverage as alpha); null for an unknown name or an empty side.
    static QImage mask(const QString& name, int side);

    // The mask of `name` at `side` pixels, tinted in `colour` (its alpha included).
    static QImage tinted(const QString& name, int side, const QColor& colour);
};

} // namespace ritmora::controls

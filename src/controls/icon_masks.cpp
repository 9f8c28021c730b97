/*
 * Turns an icon's SVG into pixels in two cached stages: a parsed renderer per name, then a white
 * mask per name and size. Tinting works on a copy of the mask and is not cached. The caches have
 * no lock and are never trimmed.
 */
#include "controls/icon_masks.h"

#include "controls/icon_drawings.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <utility>

namespace ritmora::controls {
namespace {

// Null for an unknown name; a name is looked up once.
QSvgRenderer* rendererOf(const QString& name) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    const auto found = renderers.constFind(name);
    if (found != renderers.constEnd())
        return found->get();
    const QByteArray document = iconDocument(name);
    auto renderer = document.isEmpty() ? nullptr : std::make_shared<QSvgRenderer>(document);
    if (renderer && !renderer->isValid())
        renderer.reset();
    // A failed lookup or parse is stored as null too, so it is not tried again.
    renderers.insert(name, renderer);
    return renderer.get();
}

} // namespace

QImage IconMasks::mask(const QString& name, int side) {
    if (side <= 0)
        return {};
    static QHash<std::pair<QString, int>, QImage> masks;
    const std::pair key{name, side};
    const auto found = masks.constFind(key);
    if (found != masks.constEnd())
        return *found;
    QImage image;
    if (QSvgRenderer* renderer = rendererOf(name)) {
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and the renderer only draws over them.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer->render(&painter, QRectF(0, 0, side, side));
    }
    masks.insert(key, image);
    return image;
}

QImage IconMasks::tinted(const QString& name, int side, const QColor& colour) {
    QImage image = mask(name, side);
    if (image.isNull())
        return image;
    // The image still shares its pixels with the cached mask, which the tint must not reach.
    image.detach();
    QPainter painter(&image);
    // SourceIn scales the colour by the mask's alpha: half coverage under a half-transparent
    // colour gives a quarter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

} // namespace ritmora::controls

/*
 * Setters, resizes and window changes only request a polish; updatePolish then rebuilds the tinted
 * picture once before the next frame, however many changes came in, and schedules the repaint that
 * paint serves.
 */
#include "controls/icon_picture.h"

#include "controls/icon_drawings.h"
#include "controls/icon_masks.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace ritmora::controls {

IconPicture::IconPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void IconPicture::setName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    polish();
    emit nameChanged();
}

void IconPicture::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    polish();
    emit colorChanged();
}

bool IconPicture::known() const {
    return !iconDocument(name_).isEmpty();
}

void IconPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void IconPicture::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // Another window may have another pixel ratio.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

void IconPicture::updatePolish() {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The shorter side sets the square, rounded up to whole pixels: 20 by 24 at ratio 1.25 gives
    // 25 pixels. An empty item gives 0, hence a null picture that paint skips.
    const int side = int(std::ceil(std::min(width(), height()) * ratio));
    picture_ = IconMasks::tinted(name_, side, color_);
    picture_.setDevicePixelRatio(ratio);
    update();
}

void IconPicture::paint(QPainter* painter) {
    if (picture_.isNull())
        return;
    // Back in item units, those 25 pixels measure 20, so the picture is centred with 2 units above
    // and below.
    const QSizeF size = picture_.deviceIndependentSize();
    painter->drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                       picture_);
}

} // namespace ritmora::controls

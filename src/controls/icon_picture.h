#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::controls {

// What Icon shows: its drawing's mask at the size shown, tinted in `color`. The tinted picture
// is made on the GUI thread when the name, the colour or the size change; painting only copies
// it.
class IconPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Whether the name is one of the family's, so that something is drawn.
    Q_PROPERTY(bool known READ known NOTIFY nameChanged)

public:
    explicit IconPicture(QQuickItem* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool known() const;

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    QString name_;
    QColor color_{Qt::white};
    QImage picture_;
};

} // namespace ritmora::controls

#pragma once
// The drawing of the keying tape: the timeline's tones as bars and the keyed characters above
// them, moving left as they age. `advance` lays the tape out again at the timeline's present
// and asks for a repaint; the tape's QML calls it every display frame while `busy`, and the
// timeline's changes call it too. Interface thread only (painting aside).

#include "audio/decoder/qml/keying_timeline_model.h"
#include "drill_widgets/tape_layout.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace ritmora::drill_widgets {

class KeyingTapeCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::audio::KeyingTimelineModel* timeline READ timeline WRITE setTimeline NOTIFY
                   timelineChanged)
    Q_PROPERTY(double keyerWpm READ keyerWpm WRITE setKeyerWpm NOTIFY layoutChanged)
    Q_PROPERTY(double seconds READ seconds WRITE setSeconds NOTIFY layoutChanged)
    // Something is on the tape: it moves, so it must be drawn again every frame.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit KeyingTapeCanvas(QQuickItem* parent = nullptr);

    audio::KeyingTimelineModel* timeline() const { return timeline_; }
    void setTimeline(audio::KeyingTimelineModel* timeline);
    double keyerWpm() const { return keyerWpm_; }
    void setKeyerWpm(double wpm);
    double seconds() const { return seconds_; }
    void setSeconds(double seconds);
    bool busy() const { return frame_.busy(); }

    Q_INVOKABLE void advance();

    void paint(QPainter* painter) override;

signals:
    void timelineChanged();
    void layoutChanged();
    void busyChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QPointer<audio::KeyingTimelineModel> timeline_;
    QMetaObject::Connection timelineConnection_;
    double keyerWpm_ = 20;
    double seconds_ = 6;
    TapeFrame frame_;
};

} // namespace ritmora::drill_widgets

/*
 * Draws the keying tape in two stages. advance() copies the timeline's tones and labels into plain
 * lists, has layTape turn them into a frame of positions, and schedules a repaint; paint() then
 * draws that stored frame without consulting the timeline. A change of timeline, speed, time span
 * or size goes through advance(), so the frame matches its inputs. busyChanged tells QML when to
 * start or stop calling advance() on each display frame.
 */
#include "drill_widgets/qml/keying_tape_canvas.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace ritmora::drill_widgets {

namespace {

const QColor teal(0x5e, 0xea, 0xd4);
const QColor amber(0xff, 0xb5, 0x47);
const QColor ink(0xe8, 0xed, 0xf5);

} // namespace

KeyingTapeCanvas::KeyingTapeCanvas(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The item fills no background, so what lies behind it must show through.
    setOpaquePainting(false);
}

void KeyingTapeCanvas::setTimeline(audio::KeyingTimelineModel* timeline) {
    if (timeline == timeline_)
        return;
    // Without this the previous timeline would still trigger layouts of the new one.
    disconnect(timelineConnection_);
    timeline_ = timeline;
    if (timeline)
        timelineConnection_ = connect(timeline, &audio::KeyingTimelineModel::changed, this,
                                      &KeyingTapeCanvas::advance);
    emit timelineChanged();
    // Lays out at once, so a null timeline clears the old bars without waiting for a signal.
    advance();
}

void KeyingTapeCanvas::setKeyerWpm(double wpm) {
    if (wpm == keyerWpm_)
        return;
    keyerWpm_ = wpm;
    emit layoutChanged();
    advance();
}

void KeyingTapeCanvas::setSeconds(double seconds) {
    if (seconds == seconds_)
        return;
    seconds_ = seconds;
    emit layoutChanged();
    advance();
}

// The layout depends on width and height, so a resize needs a new frame. The base class must
// handle the change first.
void KeyingTapeCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    advance();
}

void KeyingTapeCanvas::advance() {
    // Read before frame_ is replaced, as it is the only record of the earlier state.
    const bool wasBusy = frame_.busy();
    std::vector<TapeTone> tones;
    std::vector<TapeLabel> labels;
    // With no timeline the time stays 0 and both lists stay empty, yet the layout still runs to
    // replace the old frame.
    double now = 0;
    if (timeline_) {
        now = timeline_->now();
        const audio::KeyingTimeline& line = timeline_->timeline();
        tones.reserve(line.tones().size());
        for (const audio::ToneInterval& tone : line.tones())
            tones.push_back({tone.start, tone.end});
        for (const audio::TimelineLabel& label : line.labels())
            labels.push_back({label.t, label.ch});
    }
    frame_ = layTape(tones, labels, now, {width(), height(), seconds_}, keyerWpm_);
    update();
    // Sent only on a change and after the new frame is stored, so a handler reading busy gets the
    // new value. A tone arriving on an idle tape thus restarts the frame calls.
    if (frame_.busy() != wasBusy)
        emit busyChanged();
}

void KeyingTapeCanvas::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    // Glows reach beyond their bars, so drawing is held inside the item.
    painter->setClipRect(QRectF(0, 0, width(), height()));

    // The track the bars run on.
    QColor track = ink;
    track.setAlphaF(0.07);
    painter->setPen(QPen(track, 1));
    painter->drawLine(QPointF(0, frame_.lineY), QPointF(width(), frame_.lineY));

    // Centres the bars on the track line.
    const double top = frame_.lineY - tapeBarHeight / 2;
    for (const TapeBar& bar : frame_.bars) {
        const QColor tint = bar.tint == TapeTint::Amber ? amber : teal;
        const QRectF body(bar.x, top, bar.width, tapeBarHeight);
        // A soft glow around each bar, stronger while the tone still sounds.
        for (int ring = 3; ring >= 1; --ring) {
            QColor glow = tint;
            // The outermost ring is painted first and is the faintest. For a sounding bar, ring 3
            // has alpha 0.16 * 1 / 3, about 0.05, and grows 9 pixels; ring 1 has the full 0.16 and
            // grows 3. The rings overlap, so the glow builds up towards the bar.
            glow.setAlphaF((bar.sounding ? 0.16 : 0.06) * (4 - ring) / 3.0);
            const double grow = ring * (bar.sounding ? 3.0 : 2.0);
            painter->setPen(Qt::NoPen);
            painter->setBrush(glow);
            const QRectF halo = body.adjusted(-grow, -grow, grow, grow);
            painter->drawRoundedRect(halo, halo.height() / 2, halo.height() / 2);
        }
        // The pen is still NoPen from the glow loop, so the bar gets no outline.
        painter->setBrush(tint);
        painter->drawRoundedRect(body, tapeBarHeight / 2, tapeBarHeight / 2);
    }

    QFont font(QStringLiteral("JetBrains Mono"));
    font.setPixelSize(20);
    font.setWeight(QFont::DemiBold);
    painter->setFont(font);
    for (const TapeText& text : frame_.texts) {
        QColor colour = ink;
        colour.setAlphaF(text.opacity);
        painter->setPen(colour);
        // drawText takes the point as the left end of the baseline, so descenders fall below
        // text.bottom.
        painter->drawText(QPointF(text.x, text.bottom), QString::fromStdString(text.text));
    }

    // The present: a thin amber line.
    QColor present = amber;
    present.setAlphaF(0.8);
    painter->setPen(QPen(present, 1.5));
    // Drawn last so that it stays visible over bars and text.
    painter->drawLine(QPointF(frame_.presentX, 10), QPointF(frame_.presentX, height() - 10));
}

} // namespace ritmora::drill_widgets

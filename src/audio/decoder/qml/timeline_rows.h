#pragma once
// The rows of the keying timeline as QML reads them: value types `toneInterval` (a tone from
// `start` to `end`; `sounding` while it has not ended, when `end` means nothing) and
// `timelineLabel` (character `ch` decoded at `t`). Times are milliseconds of the timeline's
// monotonic clock.

#include "audio/decoder/keying_timeline.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::audio {

class ToneIntervalRow {
    Q_GADGET
    QML_VALUE_TYPE(toneInterval)
    Q_PROPERTY(double start MEMBER start CONSTANT)
    Q_PROPERTY(double end MEMBER end CONSTANT)
    Q_PROPERTY(bool sounding MEMBER sounding CONSTANT)

public:
    ToneIntervalRow() = default;
    explicit ToneIntervalRow(const ToneInterval& tone)
        : start(double(tone.start))
        , end(tone.end ? double(*tone.end) : 0)
        , sounding(!tone.end) {}

    double start = 0;
    double end = 0;
    bool sounding = false;
};

class TimelineLabelRow {
    Q_GADGET
    QML_VALUE_TYPE(timelineLabel)
    Q_PROPERTY(double t MEMBER t CONSTANT)
    Q_PROPERTY(QString ch MEMBER ch CONSTANT)

public:
    TimelineLabelRow() = default;
    explicit TimelineLabelRow(const TimelineLabel& label)
        : t(double(label.t))
        , ch(QString::fromStdString(label.ch)) {}

    double t = 0;
    QString ch;
};

} // namespace ritmora::audio

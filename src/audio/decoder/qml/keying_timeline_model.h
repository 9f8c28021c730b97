#pragma once
// The interface-wide keying timeline as QML sees it (`KeyingTimeline`, one for the whole
// interface, made by the composition root): the tone intervals and the decoded characters of
// the last 15 seconds, for the moving keying tape. Fed by the composition root with every
// engine message; times are milliseconds of the monotonic clock that `now()` reads. Interface
// thread only.

#include "audio/decoder/keying_timeline.h"
#include "audio/decoder/qml/timeline_rows.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::audio {

class KeyingTimelineModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyingTimeline)
    QML_UNCREATABLE("made by the composition root, one for the whole interface")
    Q_PROPERTY(QList<ritmora::audio::ToneIntervalRow> tones READ tones NOTIFY changed)
    Q_PROPERTY(QList<ritmora::audio::TimelineLabelRow> labels READ labels NOTIFY changed)

public:
    explicit KeyingTimelineModel(QObject* parent = nullptr);

    // Milliseconds of the monotonic clock the timeline is kept in.
    Q_INVOKABLE double now() const;

    // A "tone" message (keyed by the learner or played) and a "keyer" message of the engine,
    // at `ms` on that clock.
    void tone(bool on, double ms, bool keyed = false);
    void keyer(const KeyerEvent& event, double ms);

    const KeyingTimeline& timeline() const { return timeline_; }
    QList<ToneIntervalRow> tones() const;
    QList<TimelineLabelRow> labels() const;

signals:
    void changed();

private:
    KeyingTimeline timeline_;
};

} // namespace ritmora::audio

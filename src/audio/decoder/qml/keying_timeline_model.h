#pragma once
// The interface-wide keying timeline as QML sees it (singleton `KeyingTimeline`): the tone
// intervals and the decoded characters of the last 15 seconds, for the moving keying tape.
// Fed by the composition root with every engine message, each at the time of the sample it
// belongs to; times are milliseconds of the monotonic clock that `now()` reads. Interface
// thread only.

#include "audio/decoder/keying_timeline.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ritmora::audio {

class KeyingTimelineModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyingTimeline)
    QML_SINGLETON
    // Each interval as {start, end}; `end` is null while the tone sounds.
    Q_PROPERTY(QVariantList tones READ tones NOTIFY changed)
    // Each label as {t, ch}.
    Q_PROPERTY(QVariantList labels READ labels NOTIFY changed)

public:
    explicit KeyingTimelineModel(QObject* parent = nullptr);

    // Milliseconds of the monotonic clock the timeline is kept in.
    Q_INVOKABLE double now() const;

    // A "tone" message and a "keyer" message of the engine, at `ms` on that clock.
    void tone(bool on, double ms);
    void keyer(const KeyerEvent& event, double ms);

    const KeyingTimeline& timeline() const { return timeline_; }
    QVariantList tones() const;
    QVariantList labels() const;

    void publish(QQmlEngine& engine);
    static KeyingTimelineModel* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

signals:
    void changed();

private:
    KeyingTimeline timeline_;
};

} // namespace ritmora::audio

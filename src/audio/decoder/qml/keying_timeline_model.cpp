/*
 * Passes tone and keyer messages to the timeline, signals the changes and copies its contents into
 * rows for QML.
 */
#include "audio/decoder/qml/keying_timeline_model.h"

#include "audio/facade/interface_clock.h"

namespace ritmora::audio {

KeyingTimelineModel::KeyingTimelineModel(QObject* parent)
    : QObject(parent) {}

double KeyingTimelineModel::now() const {
    return interfaceMilliseconds();
}

void KeyingTimelineModel::tone(bool on, double ms, bool keyed) {
    timeline_.tone(on, ms, keyed);
    // Unconditional, as a tone message opens or closes an interval.
    emit changed();
}

void KeyingTimelineModel::keyer(const KeyerEvent& event, double ms) {
    // Taken before the event is applied: an element that completes no character leaves the labels
    // alone and needs no redraw.
    const std::size_t labels = timeline_.labels().size();
    timeline_.keyer(event, ms);
    if (timeline_.labels().size() != labels)
        emit changed();
}

QList<ToneIntervalRow> KeyingTimelineModel::tones() const {
    // Built anew on each read, so a list already handed out does not follow later messages.
    QList<ToneIntervalRow> rows;
    for (const ToneInterval& tone : timeline_.tones())
        rows.append(ToneIntervalRow(tone));
    return rows;
}

QList<TimelineLabelRow> KeyingTimelineModel::labels() const {
    QList<TimelineLabelRow> rows;
    for (const TimelineLabel& label : timeline_.labels())
        rows.append(TimelineLabelRow(label));
    return rows;
}

} // namespace ritmora::audio

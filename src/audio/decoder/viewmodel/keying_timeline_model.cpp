/*
 * Stamps tone and keyer events with a monotonic clock on arrival, records them in one timeline,
 * and copies that timeline out as rows to be read again after `changed`.
 */
#include "audio/decoder/viewmodel/keying_timeline_model.h"

#include <chrono>

namespace ritmora::audio {

KeyingTimelineModel::KeyingTimelineModel(QObject* parent)
    : QObject(parent) {}

std::int64_t KeyingTimelineModel::nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Shares its clock with the event stamps, so the two can be subtracted; neither is a time of day.
double KeyingTimelineModel::now() const {
    return double(nowMs());
}

void KeyingTimelineModel::tone(bool on) {
    timeline_.tone(on, nowMs());
    emit changed();
}

void KeyingTimelineModel::keyer(const KeyerEvent& event) {
    // Must be read before the event is applied, or the comparison below would never see a
    // difference.
    const std::size_t labels = timeline_.labels().size();
    timeline_.keyer(event, nowMs());
    if (timeline_.labels().size() != labels)
        emit changed();
}

QList<ToneIntervalRow> KeyingTimelineModel::tones() const {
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

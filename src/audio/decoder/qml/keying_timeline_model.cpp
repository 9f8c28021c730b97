#include "audio/decoder/qml/keying_timeline_model.h"

#include <QQmlEngine>
#include <chrono>

namespace ritmora::audio {

namespace {
constexpr const char* timelineProperty = "_ritmoraKeyingTimeline";
}

KeyingTimelineModel::KeyingTimelineModel(QObject* parent)
    : QObject(parent) {}

std::int64_t KeyingTimelineModel::nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double KeyingTimelineModel::now() const {
    return double(nowMs());
}

void KeyingTimelineModel::tone(bool on) {
    timeline_.tone(on, nowMs());
    emit changed();
}

void KeyingTimelineModel::keyer(const KeyerEvent& event) {
    const std::size_t labels = timeline_.labels().size();
    timeline_.keyer(event, nowMs());
    if (timeline_.labels().size() != labels)
        emit changed();
}

QVariantList KeyingTimelineModel::tones() const {
    QVariantList list;
    for (const ToneInterval& tone : timeline_.tones())
        list.append(QVariantMap{
            {QStringLiteral("start"), double(tone.start)},
            {QStringLiteral("end"), tone.end ? QVariant(double(*tone.end)) : QVariant()}});
    return list;
}

QVariantList KeyingTimelineModel::labels() const {
    QVariantList list;
    for (const TimelineLabel& label : timeline_.labels())
        list.append(QVariantMap{{QStringLiteral("t"), double(label.t)},
                                {QStringLiteral("ch"), QString::fromStdString(label.ch)}});
    return list;
}

void KeyingTimelineModel::publish(QQmlEngine& engine) {
    engine.setProperty(timelineProperty, QVariant::fromValue<QObject*>(this));
}

KeyingTimelineModel* KeyingTimelineModel::create(QQmlEngine* qmlEngine, QJSEngine*) {
    auto* model = qmlEngine ? qobject_cast<KeyingTimelineModel*>(
                                  qmlEngine->property(timelineProperty).value<QObject*>())
                            : nullptr;
    if (model)
        QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    return model;
}

} // namespace ritmora::audio

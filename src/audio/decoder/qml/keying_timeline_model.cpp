/*
 * Offers the keying timeline to QML as lists of maps that are rebuilt on each read. Messages go
 * into the timeline, and the changed signal makes bindings read the lists again. One instance is
 * published on the QML engine and the singleton factory looks it up there, so publishing has to
 * come before QML first uses the singleton.
 */
#include "audio/decoder/qml/keying_timeline_model.h"

#include "audio/qml/interface_clock.h"

#include <QQmlEngine>

namespace ritmora::audio {

namespace {
constexpr const char* timelineProperty = "_ritmoraKeyingTimeline";
}

KeyingTimelineModel::KeyingTimelineModel(QObject* parent)
    : QObject(parent) {}

double KeyingTimelineModel::now() const {
    return interfaceMilliseconds();
}

void KeyingTimelineModel::tone(bool on, double ms) {
    timeline_.tone(on, ms);
    emit changed();
}

void KeyingTimelineModel::keyer(const KeyerEvent& event, double ms) {
    // The timeline drops no labels while handling a keyer event, so an equal count means there is
    // nothing new to show.
    const std::size_t labels = timeline_.labels().size();
    timeline_.keyer(event, ms);
    if (timeline_.labels().size() != labels)
        emit changed();
}

QVariantList KeyingTimelineModel::tones() const {
    QVariantList list;
    for (const ToneInterval& tone : timeline_.tones())
        list.append(
            QVariantMap{{QStringLiteral("start"), tone.start},
                        {QStringLiteral("end"), tone.end ? QVariant(*tone.end) : QVariant()}});
    return list;
}

QVariantList KeyingTimelineModel::labels() const {
    QVariantList list;
    for (const TimelineLabel& label : timeline_.labels())
        list.append(QVariantMap{{QStringLiteral("t"), label.t},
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
    // QML takes ownership of what a singleton factory returns unless told otherwise, and would
    // delete the published object along with the engine.
    if (model)
        QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
    return model;
}

} // namespace ritmora::audio

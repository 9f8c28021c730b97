/*
 * Keeps a pointer to the services in a dynamic property of the QML engine; a lookup made before
 * publishing, or with no engine, gives null.
 */
#include "audio/decoder/qml/decoder_services.h"

#include <QQmlEngine>

namespace ritmora::audio {

namespace {
constexpr const char* servicesProperty = "_ritmoraDecoderServices";
}

void DecoderServices::publish(QQmlEngine& engine) {
    engine.setProperty(servicesProperty, QVariant::fromValue<QObject*>(this));
}

DecoderServices* DecoderServices::of(QQmlEngine* engine) {
    if (!engine)
        return nullptr;
    return qobject_cast<DecoderServices*>(engine->property(servicesProperty).value<QObject*>());
}

} // namespace ritmora::audio

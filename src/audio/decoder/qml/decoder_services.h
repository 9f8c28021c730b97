#pragma once
// Hands the engine's keyer to the decoder's QML types: the composition root publishes it on the
// QML engine, and each `KeyedTextSession` picks it up when it is created.

#include "audio/decoder/keyer_feed.h"

#include <QObject>

class QQmlEngine;

namespace ritmora::audio {

class DecoderServices : public QObject {
    Q_OBJECT
public:
    explicit DecoderServices(KeyerFeed& feed, QObject* parent = nullptr)
        : QObject(parent)
        , feed_(feed) {}

    KeyerFeed& feed() { return feed_; }

    void publish(QQmlEngine& engine);
    static DecoderServices* of(QQmlEngine* engine);

private:
    KeyerFeed& feed_;
};

} // namespace ritmora::audio

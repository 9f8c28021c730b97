/*
 * Wraps a decoding session for QML, turning its strings into QString and its entries into maps.
 * The session opens once QML has finished building the item, if services were published on its
 * engine, or earlier through a direct call to open. Until then the getters return empty values and
 * the actions do nothing.
 */
#include "audio/decoder/qml/keyed_text_session_model.h"

#include "audio/decoder/qml/decoder_services.h"

#include <QQmlEngine>

namespace ritmora::audio {

namespace {

QVariantMap toMap(const DecodedEntry& entry) {
    return {{QStringLiteral("ch"), QString::fromStdString(entry.ch)},
            {QStringLiteral("pattern"), QString::fromStdString(entry.pattern)},
            {QStringLiteral("typed"), entry.typed}};
}

} // namespace

KeyedTextSessionModel::KeyedTextSessionModel(QObject* parent)
    : QObject(parent) {}

KeyedTextSessionModel::~KeyedTextSessionModel() = default;

void KeyedTextSessionModel::componentComplete() {
    // A session opened by hand before completion is kept, along with whatever it has decoded.
    if (session_)
        return;
    if (DecoderServices* services = DecoderServices::of(qmlEngine(this)))
        open(services->feed());
}

void KeyedTextSessionModel::open(KeyerFeed& feed) {
    session_ = std::make_unique<KeyedTextSession>(feed, [this] { emit changed(); });
    session_->setEntryCallback([this](const DecodedEntry& entry, const std::string& text) {
        emit entryDecoded(toMap(entry), QString::fromStdString(text));
    });
    // Both signals are needed: active has its own notifier, and bindings may already have read
    // empty text, pending and output.
    emit activeChanged();
    emit changed();
}

QString KeyedTextSessionModel::text() const {
    return session_ ? QString::fromStdString(session_->text()) : QString();
}

QString KeyedTextSessionModel::pending() const {
    return session_ ? QString::fromStdString(session_->pending()) : QString();
}

QVariantList KeyedTextSessionModel::output() const {
    QVariantList list;
    if (session_)
        for (const DecodedEntry& entry : session_->output())
            list.append(toMap(entry));
    return list;
}

void KeyedTextSessionModel::clear() {
    if (session_)
        session_->clear();
}

void KeyedTextSessionModel::erase() {
    if (session_)
        session_->erase();
}

QVariant KeyedTextSessionModel::type(const QString& text) {
    if (!session_)
        return {};
    // The result is an invalid QVariant both without a session and when the session adds no entry.
    const auto entry = session_->type(text.toStdString());
    return entry ? QVariant(toMap(*entry)) : QVariant();
}

} // namespace ritmora::audio

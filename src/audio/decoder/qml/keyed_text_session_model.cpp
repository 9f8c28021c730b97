/*
 * Wraps one keyed-text session per engine and turns its callbacks into signals. Without an engine
 * there is no session: the readers give empty values and the editing calls do nothing.
 */
#include "audio/decoder/qml/keyed_text_session_model.h"

namespace ritmora::audio {

KeyedTextSessionModel::KeyedTextSessionModel(QObject* parent)
    : QObject(parent) {}

KeyedTextSessionModel::~KeyedTextSessionModel() = default;

void KeyedTextSessionModel::setEngine(AudioEngine* engine) {
    if (engine == engine_)
        return;
    // The old session unsubscribes here, before the new one resets its keyer and subscribes.
    session_.reset();
    feed_.reset();
    engine_ = engine;
    if (engine) {
        feed_ = std::make_unique<EngineKeyerFeed>(*engine);
        session_ = std::make_unique<KeyedTextSession>(*feed_, [this] { emit changed(); });
        // `changed` has already been emitted for the same event, so `text` and `output` are up to
        // date when this signal arrives.
        session_->setEntryCallback([this](const DecodedEntry& entry, const std::string& text) {
            emit entryDecoded(DecodedEntryRow(entry), QString::fromStdString(text));
        });
    }
    emit engineChanged();
    // Text, pending pattern and entries are all read through the session, so replacing it changes
    // them as well.
    emit changed();
}

QString KeyedTextSessionModel::text() const {
    return session_ ? QString::fromStdString(session_->text()) : QString();
}

QString KeyedTextSessionModel::pending() const {
    return session_ ? QString::fromStdString(session_->pending()) : QString();
}

QList<DecodedEntryRow> KeyedTextSessionModel::output() const {
    QList<DecodedEntryRow> rows;
    if (session_)
        for (const DecodedEntry& entry : session_->output())
            rows.append(DecodedEntryRow(entry));
    return rows;
}

void KeyedTextSessionModel::clear() {
    if (session_)
        session_->clear();
}

void KeyedTextSessionModel::erase() {
    if (session_)
        session_->erase();
}

bool KeyedTextSessionModel::type(const QString& text) {
    // Also false without a session, and for a blank that adds no space, such as a second one in a
    // row.
    return session_ && session_->type(text.toStdString()).has_value();
}

} // namespace ritmora::audio

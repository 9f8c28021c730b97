/*
 * Keeps a keyed-text session alive only while the listener is both open and given an engine.
 * Changing either one goes through attach and detach, which build and drop the feed and session
 * together. Decoded entries go straight to the owner, while a copy of the pending pattern is kept
 * to tell real changes from repeats.
 */
#include "audio/decoder/qml/keyed_entry_listener.h"

namespace ritmora::audio {

KeyedEntryListener::KeyedEntryListener(EntryCallback onEntry, PendingCallback onPending)
    : onEntry_(std::move(onEntry))
    , onPending_(std::move(onPending)) {}

KeyedEntryListener::~KeyedEntryListener() = default;

void KeyedEntryListener::setEngine(AudioEngine* engine) {
    if (engine == engine_)
        return;
    // Runs while `engine_` still names the old engine, so its session ends before another begins.
    detach();
    engine_ = engine;
    if (open_)
        attach();
}

void KeyedEntryListener::setOpen(bool open) {
    if (open == open_)
        return;
    open_ = open;
    if (open_)
        attach();
    else
        detach();
}

QString KeyedEntryListener::pending() const {
    return QString::fromStdString(pending_);
}

void KeyedEntryListener::attach() {
    // The device runs while the learner may key here, so the first element is prompt.
    soundHold_.follow(engine_, true);
    if (!engine_)
        return;
    feed_ = std::make_unique<EngineKeyerFeed>(*engine_);
    session_ = std::make_unique<KeyedTextSession>(*feed_, [this] { sessionChanged(); });
    session_->setEntryCallback([this](const DecodedEntry& entry, const std::string&) {
        // Copied first: clearing the session drops the entry it refers to.
        const DecodedEntry decoded = entry;
        session_->clear();
        if (onEntry_)
            onEntry_(decoded);
    });
}

void KeyedEntryListener::detach() {
    soundHold_.release();
    // The session ends its subscription as it is destroyed, so it goes before the feed that it was
    // made on.
    session_.reset();
    feed_.reset();
    if (!pending_.empty()) {
        pending_.clear();
        if (onPending_)
            onPending_();
    }
}

void KeyedEntryListener::sessionChanged() {
    // The session reports every event, and clearing too; only a different pattern is passed on. By
    // the time an entry is handed over, the empty pattern has already been announced.
    if (!session_ || session_->pending() == pending_)
        return;
    pending_ = session_->pending();
    if (onPending_)
        onPending_();
}

} // namespace ritmora::audio

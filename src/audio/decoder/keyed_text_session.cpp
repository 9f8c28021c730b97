/*
 * Joins a decoder to a keyer feed for the object's lifetime, passing each event through the
 * decoder and then on to the callbacks.
 */
#include "audio/decoder/keyed_text_session.h"

namespace ritmora::audio {

KeyedTextSession::KeyedTextSession(KeyerFeed& feed, ChangeCallback changed, DecodeMode mode)
    : decoder_(mode)
    , changed_(std::move(changed)) {
    feed.resetKeyer();
    unsubscribe_ = feed.onKeyer([this](const KeyerEvent& event) { onEvent(event); });
}

KeyedTextSession::~KeyedTextSession() {
    // The listener captures `this`, so it must be gone before the members are.
    if (unsubscribe_)
        unsubscribe_();
}

void KeyedTextSession::changed() {
    if (changed_)
        changed_();
}

void KeyedTextSession::onEvent(const KeyerEvent& event) {
    const auto entry = decoder_.push(event);
    // Told for events without an entry too, since an element changes the pending pattern; the
    // entry callback comes after.
    changed();
    if (entry && entryCallback_)
        entryCallback_(*entry, decoder_.text());
}

void KeyedTextSession::clear() {
    decoder_.clear();
    changed();
}

void KeyedTextSession::erase() {
    decoder_.erase();
    changed();
}

std::optional<DecodedEntry> KeyedTextSession::type(std::string_view text) {
    auto entry = decoder_.type(text);
    if (entry)
        changed();
    return entry;
}

} // namespace ritmora::audio

#pragma once
// What a view model that judges keyed text listens to: the entries decoded from the paddle on
// `engine`, for as long as it is open. Opening makes a fresh keyed-text session (the keyer is
// reset); closing detaches it from the keyer, so a hidden screen hears nothing. Each entry is
// handed over as it is decoded and then dropped, so that nothing piles up over a long run.
// Interface thread only.

#include "audio/decoder/decoded_entry.h"
#include "audio/decoder/keyed_text_session.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/facade/audio_engine.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace ritmora::audio {

class KeyedEntryListener {
public:
    using EntryCallback = std::function<void(const DecodedEntry&)>;
    // Told when the pattern being keyed changes.
    using PendingCallback = std::function<void()>;

    KeyedEntryListener(EntryCallback onEntry, PendingCallback onPending);
    ~KeyedEntryListener();
    KeyedEntryListener(const KeyedEntryListener&) = delete;
    KeyedEntryListener& operator=(const KeyedEntryListener&) = delete;

    AudioEngine* engine() const { return engine_; }
    // Listens to the new engine at once when open.
    void setEngine(AudioEngine* engine);
    bool open() const { return open_; }
    void setOpen(bool open);
    // Whether a session is attached to a keyer now.
    bool listening() const { return session_ != nullptr; }
    // The pattern being keyed ("" when none, or when closed).
    QString pending() const;

private:
    void attach();
    void detach();
    void sessionChanged();

    EntryCallback onEntry_;
    PendingCallback onPending_;
    QPointer<AudioEngine> engine_;
    bool open_ = false;
    std::unique_ptr<EngineKeyerFeed> feed_;
    std::unique_ptr<KeyedTextSession> session_;
    std::string pending_;
    SoundHold soundHold_;
};

} // namespace ritmora::audio

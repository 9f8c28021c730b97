#pragma once
// A fresh decoder attached to the keyer for as long as a screen is open: made, with the keyer
// reset, when the screen opens; detached when it closes. Interface thread only.

#include "audio/decoder/keyed_text_decoder.h"
#include "audio/decoder/keyer_feed.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::audio {

class KeyedTextSession {
public:
    // Receives each entry that a keyer event produced and the decoded text after it.
    using EntryCallback = std::function<void(const DecodedEntry&, const std::string& text)>;
    // Told after every change, so that the screen redraws.
    using ChangeCallback = std::function<void()>;

    KeyedTextSession(KeyerFeed& feed, ChangeCallback changed = {},
                     DecodeMode mode = DecodeMode::Corrected);
    ~KeyedTextSession();
    KeyedTextSession(const KeyedTextSession&) = delete;
    KeyedTextSession& operator=(const KeyedTextSession&) = delete;

    // The callback in force is always the one given last.
    void setEntryCallback(EntryCallback callback) { entryCallback_ = std::move(callback); }

    std::string text() const { return decoder_.text(); }
    const std::string& pending() const { return decoder_.pending(); }
    const std::vector<DecodedEntry>& output() const { return decoder_.output(); }

    void clear();
    void erase();
    // An event from elsewhere than the keyer, taken as the keyer's (the exam's direct-entry
    // keys: an element, or the close of the character, without a tone).
    void push(const KeyerEvent& event) { onEvent(event); }
    // Redraws only when an entry was added.
    std::optional<DecodedEntry> type(std::string_view text);

private:
    void onEvent(const KeyerEvent& event);
    void changed();

    KeyedTextDecoder decoder_;
    ChangeCallback changed_;
    EntryCallback entryCallback_;
    std::function<void()> unsubscribe_;
};

} // namespace ritmora::audio

#pragma once
// The engine's keyer for a screen that is kept while hidden: its session hears the keyer only
// while the feed is attached, so that what is keyed on another screen never reaches it. The
// session subscribes once; attaching and detaching only connect and cut the engine's side.
// Interface thread only.

#include "audio/decoder/keyer_feed.h"
#include "audio/facade/audio_engine.h"

#include <functional>
#include <utility>

namespace ritmora::practice {

class AttachableKeyerFeed final : public audio::KeyerFeed {
public:
    explicit AttachableKeyerFeed(audio::AudioEngine& engine)
        : engine_(engine) {}
    ~AttachableKeyerFeed() override { cut(); }
    AttachableKeyerFeed(const AttachableKeyerFeed&) = delete;
    AttachableKeyerFeed& operator=(const AttachableKeyerFeed&) = delete;

    void resetKeyer() override { engine_.resetKeyer(); }
    std::function<void()> onKeyer(KeyerListener listener) override {
        cut();
        listener_ = std::move(listener);
        connect();
        return [this] {
            cut();
            listener_ = {};
        };
    }

    // The screen shows: the keyer starts afresh (a letter begun elsewhere is not this
    // screen's) and its events reach the session again.
    void attach() {
        if (attached_)
            return;
        attached_ = true;
        engine_.resetKeyer();
        connect();
    }
    void detach() {
        attached_ = false;
        cut();
    }
    bool attached() const { return attached_; }
    // Hands the session an event as the keyer would have sent it.
    void deliver(const audio::KeyerEvent& event) const {
        if (listener_)
            listener_(event);
    }

private:
    void connect() {
        if (attached_ && listener_ && !unsubscribe_)
            unsubscribe_ = engine_.onKeyer([this](const audio::KeyerEvent& e) { deliver(e); });
    }
    void cut() {
        if (unsubscribe_)
            std::exchange(unsubscribe_, {})();
    }

    audio::AudioEngine& engine_;
    KeyerListener listener_;
    std::function<void()> unsubscribe_;
    bool attached_ = true;
};

} // namespace ritmora::practice

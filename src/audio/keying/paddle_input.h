#pragma once
// The state of the two paddles and the rules that turn key presses anywhere in the window into
// paddle presses and releases. Interface thread only.

#include "audio/keying/paddle_binding.h"
#include "audio/keying/paddle_keys.h"
#include "audio/keying/paddle_sink.h"
#include "morse/element.h"
#include "util/subscriber_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ritmora::audio {

struct PaddleState {
    bool dot = false;
    bool dash = false;

    friend bool operator==(const PaddleState&, const PaddleState&) = default;
};

// A paddle and the binding that keys it.
struct BoundPaddle {
    morse::Element element;
    PaddleBinding binding;
};

// One key event as the paddle rules need it.
struct KeyStroke {
    std::string_view code; // W3C key code; empty when the key is not known
    ModifierSet held;      // the modifiers held, the key's own included when it is one
    bool autoRepeat = false;
    bool toTextEntry = false; // aimed at a text field, a drop-down choice or editable text
};

class PaddleInput {
public:
    using Listener = util::SubscriberList<PaddleState>::Listener;
    using Unsubscribe = util::SubscriberList<PaddleState>::Unsubscribe;

    explicit PaddleInput(PaddleSink& sink, const PaddleKeys& keys = {});

    // New bindings from the learner's settings, parsed here once rather than at every key
    // event; they apply from the next key event on.
    void setKeys(const PaddleKeys& keys);

    const PaddleState& paddleState() const { return state_; }
    // Called on every change of the paddle state; the returned function ends the subscription
    // and is harmless after the paddle input is gone.
    Unsubscribe subscribe(Listener listener);

    // Changes one paddle, tells the subscribers and forwards the change to the engine; a
    // paddle already in that state changes nothing.
    void setPaddleDown(morse::Element element, bool down);
    void releasePaddles();
    // While suspended key presses do not key; suspending releases both paddles.
    void suspendPaddles(bool suspended);
    bool paddlesSuspended() const { return suspended_; }

    // The bindings of `dotKey` then `dashKey`; the first keys the dit unless the paddles are
    // swapped.
    const std::array<BoundPaddle, 2>& activeBindings() const { return bindings_; }

    // The paddle that a key press would key, if any: what `keyDown` acts on.
    std::optional<morse::Element> paddleOfKeyDown(const KeyStroke& key) const;
    // A key press. True when it belongs to a paddle: it must then reach nothing else.
    bool keyDown(const KeyStroke& key) { return keyDown(paddleOfKeyDown(key), key.autoRepeat); }
    // A key press whose paddle `paddleOfKeyDown` has already found (none: not a paddle key),
    // so that a key event seen twice is resolved once.
    bool keyDown(std::optional<morse::Element> paddle, bool autoRepeat);
    // A key release. True when it let a paddle go. Releases are handled even while suspended
    // or aimed at a text field, so that a paddle can always be let go. An automatic repeat
    // (X11 sends a release before each repeated press) keeps the paddle down.
    bool keyUp(const KeyStroke& key);

private:
    bool isDown(morse::Element element) const;

    PaddleSink& sink_;
    std::array<BoundPaddle, 2> bindings_;
    PaddleState state_;
    bool suspended_ = false;
    util::SubscriberList<PaddleState> listeners_;
};

} // namespace ritmora::audio

#pragma once
// The part of the engine that a keyed-text session needs: a keyer reset and the keyer's
// events, delivered on the interface thread.

#include "audio/keyer_event.h"

#include <functional>

namespace ritmora::audio {

class KeyerFeed {
public:
    using KeyerListener = std::function<void(const KeyerEvent&)>;

    virtual ~KeyerFeed() = default;
    virtual void resetKeyer() = 0;
    // Returns the function that ends the subscription.
    virtual std::function<void()> onKeyer(KeyerListener listener) = 0;
};

} // namespace ritmora::audio

/*
 * Turns a new binding for one paddle into a full pair of texts, reading the store once and writing
 * both fields back together.
 */
#include "audio/keying/paddle_keys.h"

#include <utility>

namespace ritmora::audio {

PaddleKeys withPaddleKey(PaddleKeys keys, PaddleKey which, std::string_view text) {
    std::string& target = which == PaddleKey::DotKey ? keys.dotKey : keys.dashKey;
    std::string& other = which == PaddleKey::DotKey ? keys.dashKey : keys.dotKey;
    // Must run before target is overwritten: setting the dot to KeyC in KeyA/KeyC gives KeyC/KeyA.
    if (other == text)
        other = target;
    target = std::string(text);
    return keys;
}

void assignPaddleKey(PaddleKeysStore& store, PaddleKey which, std::string_view text) {
    PaddleKeys keys = withPaddleKey(store.paddleKeys(), which, text);
    store.setPaddleKeys(std::move(keys.dotKey), std::move(keys.dashKey));
}

} // namespace ritmora::audio

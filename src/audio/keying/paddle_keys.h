#pragma once
// The learner's paddle keys as the key handling sees the settings: two binding texts and the
// swap switch. The paddle input parses them again whenever the settings change.

#include <string>
#include <string_view>

namespace ritmora::audio {

struct PaddleKeys {
    std::string dotKey = "KeyA";
    std::string dashKey = "KeyC";
    bool swapPaddles = false;

    friend bool operator==(const PaddleKeys&, const PaddleKeys&) = default;
};

// The settings fields that hold a binding.
enum class PaddleKey { DotKey, DashKey };

class PaddleKeysStore {
public:
    virtual ~PaddleKeysStore() = default;
    virtual PaddleKeys paddleKeys() const = 0;
    // Replaces both binding texts in one settings update.
    virtual void setPaddleKeys(std::string dotKey, std::string dashKey) = 0;
};

// The keys after giving `which` the binding `text`: when the other field holds exactly that
// text, the two paddles exchange keys instead of both keying the same element.
PaddleKeys withPaddleKey(PaddleKeys keys, PaddleKey which, std::string_view text);

// Stores `withPaddleKey` of the current keys, as one update.
void assignPaddleKey(PaddleKeysStore& store, PaddleKey which, std::string_view text);

} // namespace ritmora::audio

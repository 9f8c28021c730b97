#pragma once
// Capturing a new paddle binding from the keyboard: a key, a key with modifiers, or a modifier
// key pressed and released alone. Interface thread only.

#include "audio/keying/paddle_input.h"

#include <optional>
#include <string>

namespace ritmora::audio {

class KeyCapture {
public:
    enum class Step {
        Listening, // keep listening (the prompt may have changed)
        Captured,  // `captured()` holds the new binding text; listening has stopped
        Cancelled, // Escape: listening has stopped without a change
    };

    void start();
    void stop();
    bool listening() const { return listening_; }

    Step keyDown(const KeyStroke& key);
    Step keyUp(const KeyStroke& key);

    // The binding text of the last capture.
    const std::string& captured() const { return captured_; }
    // What the control shows while listening: the held modifiers ("Ctrl + …") or the request
    // to press a key.
    const std::string& prompt() const { return prompt_; }

private:
    void showHeld(ModifierSet held);

    bool listening_ = false;
    std::optional<std::string> rememberedModifier_;
    std::string captured_;
    std::string prompt_;
};

} // namespace ritmora::audio

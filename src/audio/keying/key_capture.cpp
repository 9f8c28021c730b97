/*
 * Listens to key events between start and stop and turns them into the text of one binding. A key
 * that is no modifier completes the capture as it goes down, together with the modifiers held; a
 * modifier alone completes it only when released, since until then it may be the start of a
 * combination.
 */
#include "audio/keying/key_capture.h"

namespace ritmora::audio {

namespace {
constexpr const char* askForKey = "Pressione a tecla ou combinação…";
}

void KeyCapture::start() {
    listening_ = true;
    rememberedModifier_.reset();
    prompt_ = askForKey;
}

void KeyCapture::stop() {
    listening_ = false;
    rememberedModifier_.reset();
    prompt_.clear();
}

void KeyCapture::showHeld(ModifierSet held) {
    if (held.empty()) {
        prompt_ = askForKey;
        return;
    }
    prompt_.clear();
    for (std::string_view name : held.names()) {
        if (!prompt_.empty())
            prompt_ += '+';
        prompt_ += name;
    }
    prompt_ += " + …";
}

KeyCapture::Step KeyCapture::keyDown(const KeyStroke& key) {
    if (!listening_ || key.code.empty() || key.autoRepeat)
        return Step::Listening;
    if (key.code == "Escape") {
        stop();
        return Step::Cancelled;
    }
    if (modifierOfCode(key.code)) {
        // Only the first modifier pressed is remembered. After ControlLeft then ShiftLeft,
        // releasing ShiftLeft just updates the prompt, and releasing ControlLeft captures
        // "ControlLeft".
        if (!rememberedModifier_)
            rememberedModifier_ = std::string(key.code);
        showHeld(key.held);
        return Step::Listening;
    }
    captured_ = formatBinding(PaddleBinding{std::string(key.code), key.held});
    stop();
    return Step::Captured;
}

KeyCapture::Step KeyCapture::keyUp(const KeyStroke& key) {
    if (!listening_ || key.code.empty() || key.autoRepeat)
        return Step::Listening;
    if (rememberedModifier_ && key.code == *rememberedModifier_) {
        // Copied before stop(), which clears the remembered modifier.
        captured_ = *rememberedModifier_;
        stop();
        return Step::Captured;
    }
    if (modifierOfCode(key.code))
        showHeld(key.held);
    return Step::Listening;
}

} // namespace ritmora::audio

/*
 * Resolves key strokes against two parsed bindings and keeps which paddles are down. A press is
 * matched by paddleOfKeyDown and a release by keyUp, and both change state through setPaddleDown,
 * which passes real changes to the subscribers and then to the sink. The current state feeds back
 * into matching: a paddle already down makes its own modifiers ignorable for the other.
 */
#include "audio/keying/paddle_input.h"

#include <algorithm>

namespace ritmora::audio {

using morse::Element;

namespace {

// Swapping changes only the elements; the dot key's binding stays first, and so it is tried first
// when both bindings match a press.
std::array<BoundPaddle, 2> bindingsOf(const PaddleKeys& keys) {
    const Element ofDotKey = keys.swapPaddles ? Element::Dah : Element::Dit;
    const Element ofDashKey = keys.swapPaddles ? Element::Dit : Element::Dah;
    return {BoundPaddle{ofDotKey, parseBinding(keys.dotKey)},
            BoundPaddle{ofDashKey, parseBinding(keys.dashKey)}};
}

} // namespace

PaddleInput::PaddleInput(PaddleSink& sink, const PaddleKeys& keys)
    : sink_(sink)
    , bindings_(bindingsOf(keys)) {}

void PaddleInput::setKeys(const PaddleKeys& keys) {
    bindings_ = bindingsOf(keys);
}

PaddleInput::Unsubscribe PaddleInput::subscribe(Listener listener) {
    return listeners_.subscribe(std::move(listener));
}

bool PaddleInput::isDown(Element element) const {
    return element == Element::Dit ? state_.dot : state_.dash;
}

void PaddleInput::setPaddleDown(Element element, bool down) {
    if (isDown(element) == down)
        return;
    PaddleState next = state_;
    (element == Element::Dit ? next.dot : next.dash) = down;
    // Stored before anyone is told, so a subscriber that reads paddleState() sees the new state.
    state_ = next;
    listeners_.notify(state_);
    sink_.paddle(element, down);
}

void PaddleInput::releasePaddles() {
    setPaddleDown(Element::Dit, false);
    setPaddleDown(Element::Dah, false);
}

void PaddleInput::suspendPaddles(bool suspended) {
    suspended_ = suspended;
    if (suspended)
        releasePaddles();
}

std::optional<Element> PaddleInput::paddleOfKeyDown(const KeyStroke& key) const {
    if (suspended_ || key.toTextEntry || key.code.empty())
        return std::nullopt;
    const auto& pairs = bindings_;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // A held paddle's modifiers may be reported with the other paddle's key: squeezing
        // ShiftLeft and C still keys the C paddle.
        ModifierSet ignorable;
        for (std::size_t j = 0; j < pairs.size(); ++j) {
            if (j == i || !isDown(pairs[j].element))
                continue;
            // With ShiftLeft and KeyC bound and ShiftLeft down, `ignorable` becomes {Shift}.
            // Pressing C with {Shift} held then compares as the empty set and matches.
            ignorable = ignorable | pairs[j].binding.mods;
            if (const auto own = modifierOfCode(pairs[j].binding.code))
                ignorable.add(*own);
        }
        if (matchesKeyDown(pairs[i].binding, key.code, key.held, ignorable))
            return pairs[i].element;
    }
    return std::nullopt;
}

bool PaddleInput::keyDown(std::optional<Element> paddle, bool autoRepeat) {
    if (!paddle)
        return false;
    // A repeat is still claimed by returning true, but leaves the paddle as it is.
    if (!autoRepeat)
        setPaddleDown(*paddle, true);
    return true;
}

bool PaddleInput::keyUp(const KeyStroke& key) {
    if (key.code.empty())
        return false;
    bool handled = false;
    // The loop goes on after a match because one key can end both presses: with "Ctrl+KeyA" and
    // "Ctrl+KeyC" down, releasing Ctrl lets both paddles go.
    for (const BoundPaddle& pair : bindings_) {
        if (!isDown(pair.element) || !matchesKeyUp(pair.binding, key.code))
            continue;
        handled = true;
        if (!key.autoRepeat)
            setPaddleDown(pair.element, false);
    }
    return handled;
}

} // namespace ritmora::audio

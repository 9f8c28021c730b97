/*
 * Feeds hand-made key strokes to the paddle input and to key capture, with no window or event
 * loop. A stroke is matched against the bindings, changes the paddle state, and reaches the sink
 * as text in the order it happened; the returned bool tells whether the stroke was taken or passes
 * on. The capture tests build on the same fixture and end with writes to the in-memory store. That
 * store and the paddle input are not connected, so new bindings have to be handed to both.
 */
#include "audio/keying/key_capture.h"
#include "audio/keying/paddle_input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ritmora::audio {
namespace {

using M = Modifier;
using morse::Element;

// The settings' paddle fields, held in memory.
class KeysInMemory : public PaddleKeysStore {
public:
    // Tests that set no bindings rely on the defaults, KeyA for the dit and KeyC for the dah.
    PaddleKeys keys;
    // Lets a test show that exchanging two keys is one write, not two.
    int updates = 0;
    PaddleKeys paddleKeys() const override { return keys; }
    void setPaddleKeys(std::string dotKey, std::string dashKey) override {
        keys.dotKey = std::move(dotKey);
        keys.dashKey = std::move(dashKey);
        ++updates;
    }
};

// Records what reaches the engine, as "+." / "-." text.
class RecordingSink : public PaddleSink {
public:
    std::vector<std::string> calls;
    void paddle(Element element, bool down) override {
        // The cast works because the element's value is its own character, "." or "-".
        calls.push_back(std::string(down ? "+" : "-") + char(element));
    }
};

// Each test gets a fresh fixture, so no paddle stays down from one test to the next. `sink` has to
// come before `input`, which is constructed from it.
struct PaddleInputTest : ::testing::Test {
    KeysInMemory keys;
    RecordingSink sink;
    PaddleInput input{sink};

    // The bindings as the settings would store them, handed to the paddle input.
    void bind(const PaddleKeys& bound) {
        keys.keys = bound;
        input.setKeys(bound);
    }

    // `text` is true when the stroke goes to a place where text is typed.
    bool press(std::string_view code, ModifierSet held = {}, bool repeat = false,
               bool text = false) {
        return input.keyDown(KeyStroke{code, held, repeat, text});
    }
    bool release(std::string_view code, ModifierSet held = {}, bool repeat = false) {
        return input.keyUp(KeyStroke{code, held, repeat, false});
    }
    using Calls = std::vector<std::string>;
};

TEST_F(PaddleInputTest, PlainKeyPressRepeatAndRelease) {
    EXPECT_FALSE(press("KeyA", {M::Ctrl})); // Ctrl+A is not the A paddle
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_TRUE(press("KeyA"));
    EXPECT_TRUE(input.paddleState().dot);
    // X11 repeats a held letter as a release and a press, both flagged as repeats.
    EXPECT_TRUE(release("KeyA", {}, true));
    EXPECT_TRUE(press("KeyA", {}, true));
    // Even a press not flagged as a repeat is taken without keying again while the paddle is down,
    // so the sink still holds one "+.".
    EXPECT_TRUE(press("KeyA"));
    EXPECT_EQ(sink.calls, Calls{"+."});
    EXPECT_TRUE(release("KeyA"));
    EXPECT_FALSE(input.paddleState().dot);
    EXPECT_EQ(sink.calls, (Calls{"+.", "-."}));
    EXPECT_FALSE(release("KeyA")); // nothing is down any more: the release passes on
    EXPECT_FALSE(press("KeyB"));
}

TEST_F(PaddleInputTest, ReleasingCtrlBeforeCReleasesACtrlCDit) {
    bind({"Ctrl+KeyC", "KeyX", false});
    EXPECT_FALSE(press("KeyC")); // without Ctrl
    EXPECT_TRUE(press("KeyC", {M::Ctrl}));
    // The event still reports Ctrl as held, so the release is recognised by its key code. Either
    // Ctrl key will do, since the binding names only the modifier.
    EXPECT_TRUE(release("ControlRight", {M::Ctrl}));
    EXPECT_EQ(sink.calls, (Calls{"+.", "-."}));
    // The dit has already ended, so the late release of C finds nothing down and passes on.
    EXPECT_FALSE(release("KeyC"));
}

TEST_F(PaddleInputTest, TextEntryAndSuspensionDoNotKeyButAlwaysRelease) {
    // Returning false lets the character through to the text field.
    EXPECT_FALSE(press("KeyA", {}, false, true));
    EXPECT_TRUE(sink.calls.empty());

    EXPECT_TRUE(press("KeyC"));
    // The dah is down when the focus moves into a text field: its release still lets it go.
    EXPECT_TRUE(input.keyUp(KeyStroke{"KeyC", {}, false, true}));
    EXPECT_EQ(sink.calls, (Calls{"+-", "--"}));

    EXPECT_TRUE(press("KeyA"));
    input.suspendPaddles(true); // suspending releases
    EXPECT_EQ(input.paddleState(), PaddleState{});
    // While suspended the key is not taken at all, and it leaves no state behind: after the
    // suspension it takes a new press to key.
    EXPECT_FALSE(press("KeyA"));
    EXPECT_FALSE(input.paddleState().dot);
    input.suspendPaddles(false);
    EXPECT_TRUE(press("KeyA"));
    EXPECT_EQ(sink.calls, (Calls{"+-", "--", "+.", "-.", "+."}));
    // A key without a code matches no binding.
    EXPECT_FALSE(press("", {}));
}

TEST_F(PaddleInputTest, ModifierKeyAloneAndSqueeze) {
    bind({"ShiftLeft", "KeyC", false});
    EXPECT_FALSE(press("ShiftRight", {M::Shift}));
    // The stroke reports Shift because the key is Shift itself; that modifier is left out of the
    // comparison, otherwise a lone modifier key could never match.
    EXPECT_TRUE(press("ShiftLeft", {M::Shift}));
    // Shift is reported with C while the Shift dit is held; the dah still keys.
    EXPECT_TRUE(press("KeyC", {M::Shift}));
    EXPECT_EQ(input.paddleState(), (PaddleState{true, true}));
    EXPECT_TRUE(release("ShiftLeft", {M::Shift}));
    EXPECT_TRUE(release("KeyC"));
    EXPECT_EQ(sink.calls, (Calls{"+.", "+-", "-.", "--"}));
    // Without the dit held, Shift+C is not the dah.
    EXPECT_FALSE(press("KeyC", {M::Shift}));
}

TEST_F(PaddleInputTest, SquareWithTwoCtrlKeys) {
    // A USB paddle adapter sending left and right Ctrl.
    bind({"ControlLeft", "ControlRight", false});
    EXPECT_TRUE(press("ControlLeft", {M::Ctrl}));
    EXPECT_TRUE(press("ControlRight", {M::Ctrl}));
    // Ctrl is reported by both keys, so only the code tells which paddle is let go. The dah stays
    // down.
    EXPECT_TRUE(release("ControlLeft", {M::Ctrl}));
    EXPECT_EQ(input.paddleState(), (PaddleState{false, true}));
    EXPECT_TRUE(release("ControlRight", {M::Ctrl}));
    EXPECT_EQ(sink.calls, (Calls{"+.", "+-", "-.", "--"}));
}

TEST_F(PaddleInputTest, SwapPaddlesAppliesFromTheNextKeyEvent) {
    EXPECT_TRUE(press("KeyA"));
    EXPECT_TRUE(release("KeyA"));
    bind({"KeyA", "KeyC", true});
    // Swapping exchanges the elements, not the keys: the first binding is still KeyA but now sends
    // a dah.
    EXPECT_EQ(input.activeBindings()[0].element, Element::Dah);
    EXPECT_EQ(input.activeBindings()[0].binding.code, "KeyA");
    EXPECT_TRUE(press("KeyA"));
    EXPECT_EQ(input.paddleState(), (PaddleState{false, true}));
    EXPECT_TRUE(press("KeyC"));
    EXPECT_EQ(sink.calls, (Calls{"+.", "-.", "+-", "+."}));
}

TEST_F(PaddleInputTest, SubscribersSeeEveryChangeOnce) {
    std::vector<PaddleState> seen;
    auto unsubscribe = input.subscribe([&](const PaddleState& s) { seen.push_back(s); });
    input.setPaddleDown(Element::Dah, true);
    // Setting the state it already has reaches neither the subscriber nor the sink.
    input.setPaddleDown(Element::Dah, true);
    input.releasePaddles();
    unsubscribe();
    // After unsubscribing the sink still gets the dit, but `seen` stays at two entries.
    input.setPaddleDown(Element::Dit, true);
    EXPECT_EQ(seen, (std::vector<PaddleState>{{false, true}, {false, false}}));
    EXPECT_EQ(sink.calls, (Calls{"+-", "--", "+."}));
}

// Key capture, then the store update it leads to.
struct KeyCaptureTest : PaddleInputTest {
    // Separate from `input`, so strokes given to it key nothing.
    KeyCapture capture;
    KeyCapture::Step down(std::string_view code, ModifierSet held = {}, bool repeat = false) {
        return capture.keyDown(KeyStroke{code, held, repeat, false});
    }
    KeyCapture::Step up(std::string_view code, ModifierSet held = {}) {
        return capture.keyUp(KeyStroke{code, held, false, false});
    }
};

TEST_F(KeyCaptureTest, CtrlThenCStoresTheCombination) {
    capture.start();
    EXPECT_EQ(capture.prompt(), "Pressione a tecla ou combinação…");
    EXPECT_EQ(down("ControlLeft", {M::Ctrl}), KeyCapture::Step::Listening);
    EXPECT_EQ(capture.prompt(), "Ctrl + …");
    EXPECT_EQ(down("ShiftLeft", {M::Ctrl, M::Shift}), KeyCapture::Step::Listening);
    EXPECT_EQ(capture.prompt(), "Ctrl+Shift + …");
    // Ctrl was pressed first and is still down, so letting go of Shift only shortens the prompt.
    EXPECT_EQ(up("ShiftLeft", {M::Ctrl}), KeyCapture::Step::Listening);
    EXPECT_EQ(capture.prompt(), "Ctrl + …");
    EXPECT_EQ(down("KeyC", {M::Ctrl}, true), KeyCapture::Step::Listening); // a repeat
    EXPECT_EQ(down("KeyC", {M::Ctrl}), KeyCapture::Step::Captured);
    EXPECT_EQ(capture.captured(), "Ctrl+KeyC");
    EXPECT_FALSE(capture.listening());
}

// The first modifier key pressed is the candidate, and only its own release completes the capture.
// The result keeps the side, "ControlRight", where a combination would say just "Ctrl".
TEST_F(KeyCaptureTest, AModifierKeyPressedAndReleasedAloneIsTheBinding) {
    capture.start();
    EXPECT_EQ(down("ControlRight", {M::Ctrl}), KeyCapture::Step::Listening);
    EXPECT_EQ(down("ShiftLeft", {M::Ctrl, M::Shift}), KeyCapture::Step::Listening);
    EXPECT_EQ(up("ShiftLeft", {M::Ctrl}), KeyCapture::Step::Listening); // not the first one
    EXPECT_EQ(up("ControlRight"), KeyCapture::Step::Captured);
    EXPECT_EQ(capture.captured(), "ControlRight");
}

TEST_F(KeyCaptureTest, EscapeAndUnknownKeys) {
    capture.start();
    // A key without a code is skipped and capture goes on.
    EXPECT_EQ(down(""), KeyCapture::Step::Listening);
    EXPECT_EQ(down("Escape"), KeyCapture::Step::Cancelled);
    EXPECT_FALSE(capture.listening());
    // Listening is also what comes back when capture is off, so the step alone does not tell; ask
    // listening().
    EXPECT_EQ(down("KeyQ"), KeyCapture::Step::Listening); // not listening: nothing happens
    EXPECT_TRUE(capture.captured().empty());
}

TEST_F(KeyCaptureTest, CapturingTheOtherPaddlesKeyExchangesThem) {
    // KeyC belonged to the dah, so the dah receives the dit's former KeyA and no key ends up on
    // both paddles.
    assignPaddleKey(keys, PaddleKey::DotKey, "KeyC");
    EXPECT_EQ(keys.keys.dotKey, "KeyC");
    EXPECT_EQ(keys.keys.dashKey, "KeyA");
    EXPECT_EQ(keys.updates, 1);
    // "Ctrl+KeyC" and "KeyC" are different bindings although they share a key, so nothing is
    // exchanged.
    assignPaddleKey(keys, PaddleKey::DashKey, "Ctrl+KeyC");
    EXPECT_EQ(keys.keys, (PaddleKeys{"KeyC", "Ctrl+KeyC", false}));
    // Assigning a paddle the key it already has must not trigger an exchange with the other one.
    assignPaddleKey(keys, PaddleKey::DashKey, "Ctrl+KeyC");
    EXPECT_EQ(keys.keys, (PaddleKeys{"KeyC", "Ctrl+KeyC", false}));
}

} // namespace
} // namespace ritmora::audio

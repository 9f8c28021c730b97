/*
 * Checks paddle bindings as text, as matchers of key events and as labels for the user. Text such
 * as "Ctrl+KeyC" is parsed into a key code and a set of modifiers, which the key-down and key-up
 * checks compare with the code of an event. The label checks start from the binding text instead.
 * The tests share no state, so they can run in any order.
 */
#include "audio/keying/binding_labels.h"
#include "audio/keying/paddle_binding.h"

#include <gtest/gtest.h>

namespace ritmora::audio {
namespace {

using M = Modifier;

TEST(PaddleBinding, ParseAndFormat) {
    // Each row gives the text, the parsed parts and the text written back. The last column is the
    // normal form: "Shift+Ctrl+KeyX" comes back as "Ctrl+Shift+KeyX", a repeated Meta collapses to
    // one, and empty pieces between plus signs vanish. ControlLeft is a key code, not the modifier
    // Ctrl, so it leaves the set empty.
    struct Case {
        const char* text;
        const char* code;
        ModifierSet mods;
        const char* formatted;
    } cases[] = {
        {"KeyA", "KeyA", {}, "KeyA"},
        {"Shift+Ctrl+KeyX", "KeyX", {M::Ctrl, M::Shift}, "Ctrl+Shift+KeyX"},
        {"Alt+Shift+KeyJ", "KeyJ", {M::Alt, M::Shift}, "Alt+Shift+KeyJ"},
        {"Meta+Meta+Digit1", "Digit1", {M::Meta}, "Meta+Digit1"},
        {"ControlLeft", "ControlLeft", {}, "ControlLeft"},
        {"++Ctrl++KeyC+", "KeyC", {M::Ctrl}, "Ctrl+KeyC"},
        {"Hyper+Ctrl+KeyC", "KeyC", {M::Ctrl}, "Ctrl+KeyC"}, // unknown pieces are ignored
        {"", "", {}, ""},
        {"+", "", {}, ""},
    };
    for (const Case& c : cases) {
        const PaddleBinding binding = parseBinding(c.text);
        EXPECT_EQ(binding.code, c.code) << c.text;
        EXPECT_EQ(binding.mods, c.mods) << c.text;
        EXPECT_EQ(formatBinding(binding), c.formatted) << c.text;
    }
    // Built with Shift first but listed with Ctrl first: names follow a fixed order, which keeps
    // the formatted text stable.
    EXPECT_EQ((ModifierSet{M::Shift, M::Ctrl}.names()),
              (std::vector<std::string_view>{"Ctrl", "Shift"}));
}

// Left and right keys give the same modifier, and OSLeft counts as Meta. A code that is no
// modifier key, or an empty one, gives nullopt.
TEST(PaddleBinding, ModifierOfCode) {
    EXPECT_EQ(modifierOfCode("ControlLeft"), M::Ctrl);
    EXPECT_EQ(modifierOfCode("ControlRight"), M::Ctrl);
    EXPECT_EQ(modifierOfCode("AltRight"), M::Alt);
    EXPECT_EQ(modifierOfCode("ShiftLeft"), M::Shift);
    EXPECT_EQ(modifierOfCode("MetaRight"), M::Meta);
    EXPECT_EQ(modifierOfCode("OSLeft"), M::Meta);
    EXPECT_EQ(modifierOfCode("KeyC"), std::nullopt);
    EXPECT_EQ(modifierOfCode(""), std::nullopt);
}

TEST(PaddleBinding, MatchesKeyDown) {
    // The code must be equal and every modifier of the binding held. Other held modifiers prevent
    // a match unless they are ignorable or belong to the bound key itself. ControlRight with Ctrl
    // and Alt held drops its own Ctrl, but Alt remains, so it fails. Ignorable never excuses a
    // missing modifier, as the last row shows.
    struct Case {
        const char* binding;
        const char* code;
        ModifierSet held;
        ModifierSet ignorable;
        bool match;
    } cases[] = {
        {"KeyA", "KeyA", {}, {}, true},
        {"KeyA", "KeyB", {}, {}, false},
        {"KeyA", "KeyA", {M::Ctrl}, {}, false}, // Ctrl held does not key a plain binding
        {"Ctrl+KeyC", "KeyC", {M::Ctrl}, {}, true},
        {"Ctrl+KeyC", "KeyC", {}, {}, false},
        {"Ctrl+KeyC", "KeyC", {M::Ctrl, M::Shift}, {}, false}, // exactly its modifiers
        {"ShiftLeft", "ShiftLeft", {M::Shift}, {}, true},      // its own modifier is left out
        {"ShiftLeft", "ShiftRight", {M::Shift}, {}, false},    // left and right differ
        {"ControlRight", "ControlRight", {M::Ctrl}, {}, true},
        {"ControlRight", "ControlRight", {M::Ctrl, M::Alt}, {}, false},
        {"KeyC", "KeyC", {M::Shift}, {M::Shift}, true},    // squeeze with a Shift dit
        {"Ctrl+KeyC", "KeyC", {M::Ctrl}, {M::Ctrl}, true}, // needed mods still count
        {"Ctrl+KeyC", "KeyC", {}, {M::Ctrl}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesKeyDown(parseBinding(c.binding), c.code, c.held, c.ignorable), c.match)
            << c.binding << " / " << c.code;
}

// Key-up takes no held set, because letting go of any part ends the press: if Ctrl is released
// before C, the paddle must not stay down. The binding names Ctrl without a side, so either Ctrl
// key ends it.
TEST(PaddleBinding, MatchesKeyUpOnItsKeyOrAnyOfItsModifierKeys) {
    const PaddleBinding ctrlC = parseBinding("Ctrl+KeyC");
    EXPECT_TRUE(matchesKeyUp(ctrlC, "KeyC"));
    EXPECT_TRUE(matchesKeyUp(ctrlC, "ControlLeft"));
    EXPECT_TRUE(matchesKeyUp(ctrlC, "ControlRight"));
    EXPECT_FALSE(matchesKeyUp(ctrlC, "ShiftLeft"));
    EXPECT_FALSE(matchesKeyUp(ctrlC, "KeyA"));
    // A modifier key bound by itself has no modifiers in its set, so the key on the other side
    // does not release it.
    EXPECT_FALSE(matchesKeyUp(parseBinding("ShiftLeft"), "ShiftRight"));
}

TEST(BindingLabels, StandardAndMac) {
    // The standard style joins the parts with plus signs, while the Mac style puts modifier
    // symbols straight before the key. Both put modifiers in the fixed order, so "Shift+Ctrl+KeyX"
    // reads "Ctrl+Shift+X" or "⌃⇧X". A modifier key bound alone also names its side, and an empty
    // binding shows a dash.
    struct Case {
        const char* text;
        const char* standard;
        const char* mac;
    } cases[] = {
        {"", "—", "—"},
        {"KeyA", "A", "A"},
        {"Ctrl+KeyC", "Ctrl+C", "⌃C"},
        {"Shift+Ctrl+KeyX", "Ctrl+Shift+X", "⌃⇧X"},
        {"Alt+Meta+Digit7", "Alt+Win+7", "⌥⌘7"},
        {"Numpad5", "Num 5", "Num 5"},
        {"NumpadEnter", "Num Enter", "Num Enter"},
        {"ShiftLeft", "Shift esq.", "⇧ esq."},
        {"ShiftRight", "Shift dir.", "⇧ dir."},
        {"ControlLeft", "Ctrl esq.", "⌃ esq."},
        {"ControlRight", "Ctrl dir.", "⌃ dir."},
        {"AltLeft", "Alt esq.", "⌥ esq."},
        {"AltRight", "Alt dir.", "⌥ dir."},
        {"MetaLeft", "Win esq.", "⌘ esq."},
        {"MetaRight", "Win dir.", "⌘ dir."},
        {"Space", "Espaço", "Espaço"},
        {"Backslash", "\\", "\\"},
        {"Backquote", "`", "`"},
        {"Quote", "'", "'"},
        {"ArrowLeft", "←", "←"},
        {"ArrowDown", "↓", "↓"},
        {"Shift+Period", "Shift+.", "⇧."},
        {"F5", "F5", "F5"}, // no label: the code itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bindingLabel(c.text, LabelStyle::Standard), c.standard) << c.text;
        EXPECT_EQ(bindingLabel(c.text, LabelStyle::Mac), c.mac) << c.text;
    }
}

} // namespace
} // namespace ritmora::audio

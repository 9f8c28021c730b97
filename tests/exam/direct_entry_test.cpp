/*
 * Feeds a table of key strokes to directEntryOf and compares each result with the keyer event
 * expected of it. Rows that must give nothing hold an empty optional, so mapped and ignored keys
 * share one assertion. The stroke helper fills in the plain case, and a row spells out only what
 * differs from it.
 */
#include "exam/direct_entry.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

using namespace ritmora;
using audio::KeyerEvent;
using audio::KeyerEventType;
using audio::KeyStroke;
using audio::Modifier;
using audio::ModifierSet;
using morse::Element;

namespace {

constexpr KeyerEvent dit{KeyerEventType::Element, Element::Dit};
constexpr KeyerEvent dah{KeyerEventType::Element, Element::Dah};
constexpr KeyerEvent closing{KeyerEventType::Char};

KeyStroke stroke(std::string_view code, ModifierSet held = {}, bool repeat = false,
                 bool toTextEntry = false) {
    return {code, held, repeat, toTextEntry};
}

// An empty event means the stroke must yield nothing. Shift alone leaves a key working, yet Meta
// with Shift still blocks it.
struct EntryCase {
    std::string_view name;
    KeyStroke key;
    std::optional<KeyerEvent> event;
};

} // namespace

TEST(DirectEntry, KeysStandForTheKeyersEvents) {
    const EntryCase cases[] = {
        {"period", stroke("Period"), dit},
        {"keypad decimal", stroke("NumpadDecimal"), dit},
        {"minus", stroke("Minus"), dah},
        {"keypad minus", stroke("NumpadSubtract"), dah},
        {"space", stroke("Space"), closing},
        {"shift does not matter", stroke("Minus", {Modifier::Shift}), dah},
        {"another key", stroke("KeyE"), std::nullopt},
        {"no code", stroke(""), std::nullopt},
        {"ctrl", stroke("Period", {Modifier::Ctrl}), std::nullopt},
        {"alt", stroke("Space", {Modifier::Alt}), std::nullopt},
        {"meta", stroke("Minus", {Modifier::Meta, Modifier::Shift}), std::nullopt},
        {"repeat", stroke("Period", {}, true), std::nullopt},
        {"in a text field", stroke("Space", {}, false, true), std::nullopt},
    };
    // A mismatch prints the row's name and the loop goes on to the remaining rows.
    for (const EntryCase& c : cases)
        EXPECT_EQ(exam::directEntryOf(c.key), c.event) << c.name;
}

/*
 * Runs two tables of cases, one against isDefaultActionPress(), which decides whether a key press
 * triggers the default button, and one against defaultButtonToPress(), which picks that button.
 * press() builds the key press for each row of the first table. Every row has a name that is
 * printed on failure, since the loops share one expectation.
 */
#include "shell/default_action_key.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace ritmora::shell {
namespace {

// Fields the caller leaves alone keep the struct's defaults, so a row differs from a plain press
// only in what its lambda sets.
DefaultActionKeyPress press(std::string_view code, std::string_view key,
                            const std::function<void(DefaultActionKeyPress&)>& change = {}) {
    DefaultActionKeyPress p;
    p.code = code;
    p.key = key;
    // Calling an empty std::function throws, and rows without a lambda leave it empty.
    if (change)
        change(p);
    return p;
}

TEST(DefaultActionKey, OnlyAPlainEnterOutsideTextAndButtons) {
    using P = DefaultActionKeyPress;
    // The inner lambda holds target by value because it runs after on() has returned.
    auto on = [](KeyTargetKind target) { return [target](P& p) { p.target = target; }; };
    struct Case {
        const char* what;
        DefaultActionKeyPress press;
        bool pressesDefault;
    };
    const Case cases[] = {
        {"enter", press("Enter", "Enter"), true},
        {"numpad enter", press("NumpadEnter", "Enter"), true},
        {"enter by its key alone", press("", "Enter"), true},
        {"numpad enter by its code alone", press("NumpadEnter", ""), true},
        {"another key", press("Space", " "), false},
        {"auto-repeat", press("Enter", "Enter", [](P& p) { p.autoRepeat = true; }), false},
        {"meta", press("Enter", "Enter", [](P& p) { p.modifiers.meta = true; }), false},
        {"control", press("Enter", "Enter", [](P& p) { p.modifiers.control = true; }), false},
        {"alt", press("Enter", "Enter", [](P& p) { p.modifiers.alt = true; }), false},
        {"shift", press("Enter", "Enter", [](P& p) { p.modifiers.shift = true; }), false},
        {"text field", press("Enter", "Enter", on(KeyTargetKind::TextField)), false},
        {"text area", press("Enter", "Enter", on(KeyTargetKind::TextArea)), false},
        {"selection list", press("Enter", "Enter", on(KeyTargetKind::SelectionList)), false},
        {"editable", press("Enter", "Enter", on(KeyTargetKind::Editable)), false},
        {"focused button", press("Enter", "Enter", [](P& p) { p.buttonHasFocus = true; }), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDefaultActionPress(c.press), c.pressesDefault) << c.what;
}

TEST(DefaultActionKey, HighestPriorityVisibleEnabledButtonFirstAmongEquals) {
    using B = DefaultButtonCandidate;
    struct Case {
        const char* what;
        std::vector<B> buttons;
        // An index into buttons, or nullopt when no button qualifies.
        std::optional<std::size_t> pressed;
    };
    // Each button reads priority, visible, enabled. Among equals, priorities 1, 2, 2 give index 1:
    // the first 2 beats the 1, and the later 2 does not displace it.
    const Case cases[] = {
        {"no buttons", {}, std::nullopt},
        {"one", {{1, true, true}}, 0},
        {"higher priority later", {{1, true, true}, {2, true, true}}, 1},
        {"first of equals", {{1, true, true}, {2, true, true}, {2, true, true}}, 1},
        {"hidden skipped", {{2, false, true}, {1, true, true}}, 1},
        {"disabled skipped", {{2, true, false}, {1, true, true}}, 1},
        {"none usable", {{2, false, true}, {1, true, false}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultButtonToPress(c.buttons), c.pressed) << c.what;
}

} // namespace
} // namespace ritmora::shell

// The key code tables, checked key by key against each platform's own numbering: the Linux
// kernel's evdev constants (XKB adds 8), the Windows set-1 scan codes with the extended bit, and
// the macOS kVK_ constants.

#include "audio/keying/native_key_codes.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <map>
#include <string>

namespace ritmora::audio {
namespace {

// Checks three lookups, one test per platform, that turn a native key number into an optional code
// name. Each test first passes known pairs to expectTable, which looks up the number and compares
// the name. It then has expectEveryRequiredCodeOnce sweep a range of numbers and count the names
// found, which exposes missing and doubled codes that a list of pairs can't show. Single calls at
// the end demand an empty result for numbers that stand for no key. The helpers receive the lookup
// as an argument and keep nothing between calls, so the tests don't depend on each other's order.
struct Key {
    // The number exactly as the lookup receives it, with any offset or flag already applied: 38
    // rather than 30 for A under XKB, 0x11C rather than 0x1C for the numpad Enter under Windows.
    std::uint32_t number;
    // Points at a string literal, which lives as long as the program, so a Key never owns or frees
    // its text.
    const char* code;
};

// Every key that bindings must be able to name.
const char* const requiredCodes[] = {
    "KeyA",          "KeyB",        "KeyC",           "KeyD",           "KeyE",
    "KeyF",          "KeyG",        "KeyH",           "KeyI",           "KeyJ",
    "KeyK",          "KeyL",        "KeyM",           "KeyN",           "KeyO",
    "KeyP",          "KeyQ",        "KeyR",           "KeyS",           "KeyT",
    "KeyU",          "KeyV",        "KeyW",           "KeyX",           "KeyY",
    "KeyZ",          "Digit0",      "Digit1",         "Digit2",         "Digit3",
    "Digit4",        "Digit5",      "Digit6",         "Digit7",         "Digit8",
    "Digit9",        "Numpad0",     "Numpad1",        "Numpad2",        "Numpad3",
    "Numpad4",       "Numpad5",     "Numpad6",        "Numpad7",        "Numpad8",
    "Numpad9",       "NumpadAdd",   "NumpadSubtract", "NumpadMultiply", "NumpadDivide",
    "NumpadDecimal", "NumpadEnter", "Space",          "Enter",          "Tab",
    "Escape",        "Backspace",   "Minus",          "Equal",          "BracketLeft",
    "BracketRight",  "Backslash",   "Semicolon",      "Quote",          "Backquote",
    "Comma",         "Period",      "Slash",          "ArrowLeft",      "ArrowRight",
    "ArrowUp",       "ArrowDown",   "ShiftLeft",      "ShiftRight",     "ControlLeft",
    "ControlRight",  "AltLeft",     "AltRight",       "MetaLeft",       "MetaRight"};

// Each required code must come from exactly one native number, so left and right stay apart
// and no key is shadowed by another.
void expectEveryRequiredCodeOnce(
    const std::function<std::optional<std::string_view>(std::uint32_t)>& lookup) {
    // Counts how many numbers gave each name. The keys are std::string copies, so the map doesn't
    // depend on the lifetime of the views the lookup returns.
    std::map<std::string, int> seen;
    // The 1024 numbers tried here take in each numbering used below: evdev codes end at 0x2FF, so
    // XKB needs up to 0x307, Windows needs 9 bits (0x1FF) and the Mac 7 bits (0x7F). The part
    // above a platform's own range matters too, because a lookup that ignored high bits would
    // repeat its names there. Numbers with an empty result are skipped, and a double beyond 0x3FF
    // would go unnoticed.
    for (std::uint32_t n = 0; n < 0x400; ++n)
        if (const auto code = lookup(n))
            ++seen[std::string(*code)];
    // Indexing the map with a name that never turned up inserts it with a count of 0, so a missing
    // key fails as 0 against 1 and a doubled one as 2 against 1. Names found in the sweep but
    // absent from requiredCodes, such as IntlRo, are not checked for uniqueness. EXPECT rather
    // than ASSERT lets one run report all the codes that are wrong.
    for (const char* code : requiredCodes)
        EXPECT_EQ(seen[code], 1) << code;
}

// Tests one direction only: the listed numbers must give the listed names. It can't notice an
// unlisted number that gives one of the same names, which is why the tests also run the sweep. It
// has to return void because it uses ASSERT_TRUE, which leaves the function with a plain return.
void expectTable(const std::function<std::optional<std::string_view>(std::uint32_t)>& lookup,
                 std::initializer_list<Key> keys) {
    // The order of the pairs has no effect on the outcome, except that it decides which keys have
    // been checked before a missing one ends the loop.
    for (const Key& key : keys) {
        // Kept in a local so that presence and content are judged on the same result, with a
        // single call to the lookup per key.
        const auto code = lookup(key.number);
        // Must come before the dereference below, since reading an empty optional is undefined. A
        // failure leaves this helper and skips the rest of its table, but the calling test carries
        // on with its next statement. The message gives the number in hex, so a fault at XKB's A
        // reads 0x26, which is 38 and not the evdev 30.
        ASSERT_TRUE(code.has_value()) << "0x" << std::hex << key.number << " " << key.code;
        // Compares the characters, not the pointers, because one side is a string_view. A wrong
        // name doesn't stop the loop, so several wrong entries show up in one run.
        EXPECT_EQ(*code, key.code) << "0x" << std::hex << key.number;
    }
}

// Lets the table below use the kernel header's names instead of bare numbers: KEY_LEFTCTRL is 29,
// so the lookup gets 37. The short second table in the test writes 37, 105, 50 and 62 out as
// literals, so the offset is also checked without going through this function. The result is
// unsigned to match Key::number.
constexpr std::uint32_t xkb(int evdev) {
    return std::uint32_t(evdev + 8);
}

// The expected numbers come from the kernel header, so this test ties the file to a system that
// has linux/input-event-codes.h. The Windows and Mac tests use plain literals and need no header
// of their platform.
TEST(NativeKeyCodes, XkbKeycodesAreEvdevCodesPlusEight) {
    // Besides the required codes, this table names IntlRo and IntlBackslash. They are checked only
    // here, since the sweep looks at requiredCodes alone. A key newly added to the lookup needs a
    // line here, and one in requiredCodes too if its name must be unique.
    expectTable(codeOfXkbKeycode,
                {{xkb(KEY_A), "KeyA"},
                 {xkb(KEY_B), "KeyB"},
                 {xkb(KEY_C), "KeyC"},
                 {xkb(KEY_D), "KeyD"},
                 {xkb(KEY_E), "KeyE"},
                 {xkb(KEY_F), "KeyF"},
                 {xkb(KEY_G), "KeyG"},
                 {xkb(KEY_H), "KeyH"},
                 {xkb(KEY_I), "KeyI"},
                 {xkb(KEY_J), "KeyJ"},
                 {xkb(KEY_K), "KeyK"},
                 {xkb(KEY_L), "KeyL"},
                 {xkb(KEY_M), "KeyM"},
                 {xkb(KEY_N), "KeyN"},
                 {xkb(KEY_O), "KeyO"},
                 {xkb(KEY_P), "KeyP"},
                 {xkb(KEY_Q), "KeyQ"},
                 {xkb(KEY_R), "KeyR"},
                 {xkb(KEY_S), "KeyS"},
                 {xkb(KEY_T), "KeyT"},
                 {xkb(KEY_U), "KeyU"},
                 {xkb(KEY_V), "KeyV"},
                 {xkb(KEY_W), "KeyW"},
                 {xkb(KEY_X), "KeyX"},
                 {xkb(KEY_Y), "KeyY"},
                 {xkb(KEY_Z), "KeyZ"},
                 {xkb(KEY_0), "Digit0"},
                 {xkb(KEY_1), "Digit1"},
                 {xkb(KEY_2), "Digit2"},
                 {xkb(KEY_3), "Digit3"},
                 {xkb(KEY_4), "Digit4"},
                 {xkb(KEY_5), "Digit5"},
                 {xkb(KEY_6), "Digit6"},
                 {xkb(KEY_7), "Digit7"},
                 {xkb(KEY_8), "Digit8"},
                 {xkb(KEY_9), "Digit9"},
                 {xkb(KEY_KP0), "Numpad0"},
                 {xkb(KEY_KP1), "Numpad1"},
                 {xkb(KEY_KP2), "Numpad2"},
                 {xkb(KEY_KP3), "Numpad3"},
                 {xkb(KEY_KP4), "Numpad4"},
                 {xkb(KEY_KP5), "Numpad5"},
                 {xkb(KEY_KP6), "Numpad6"},
                 {xkb(KEY_KP7), "Numpad7"},
                 {xkb(KEY_KP8), "Numpad8"},
                 {xkb(KEY_KP9), "Numpad9"},
                 {xkb(KEY_KPPLUS), "NumpadAdd"},
                 {xkb(KEY_KPMINUS), "NumpadSubtract"},
                 {xkb(KEY_KPASTERISK), "NumpadMultiply"},
                 {xkb(KEY_KPSLASH), "NumpadDivide"},
                 {xkb(KEY_KPDOT), "NumpadDecimal"},
                 {xkb(KEY_KPENTER), "NumpadEnter"},
                 {xkb(KEY_SPACE), "Space"},
                 {xkb(KEY_ENTER), "Enter"},
                 {xkb(KEY_TAB), "Tab"},
                 {xkb(KEY_ESC), "Escape"},
                 {xkb(KEY_BACKSPACE), "Backspace"},
                 {xkb(KEY_MINUS), "Minus"},
                 {xkb(KEY_EQUAL), "Equal"},
                 {xkb(KEY_LEFTBRACE), "BracketLeft"},
                 {xkb(KEY_RIGHTBRACE), "BracketRight"},
                 {xkb(KEY_BACKSLASH), "Backslash"},
                 {xkb(KEY_SEMICOLON), "Semicolon"},
                 {xkb(KEY_APOSTROPHE), "Quote"},
                 {xkb(KEY_GRAVE), "Backquote"},
                 {xkb(KEY_COMMA), "Comma"},
                 {xkb(KEY_DOT), "Period"},
                 {xkb(KEY_SLASH), "Slash"},
                 {xkb(KEY_LEFT), "ArrowLeft"},
                 {xkb(KEY_RIGHT), "ArrowRight"},
                 {xkb(KEY_UP), "ArrowUp"},
                 {xkb(KEY_DOWN), "ArrowDown"},
                 {xkb(KEY_LEFTSHIFT), "ShiftLeft"},
                 {xkb(KEY_RIGHTSHIFT), "ShiftRight"},
                 {xkb(KEY_LEFTCTRL), "ControlLeft"},
                 {xkb(KEY_RIGHTCTRL), "ControlRight"},
                 {xkb(KEY_LEFTALT), "AltLeft"},
                 {xkb(KEY_RIGHTALT), "AltRight"},
                 {xkb(KEY_LEFTMETA), "MetaLeft"},
                 {xkb(KEY_RIGHTMETA), "MetaRight"},
                 {xkb(KEY_RO), "IntlRo"}, // the "/?" key of Brazilian ABNT2 keyboards
                 {xkb(KEY_102ND), "IntlBackslash"}});
    // The two Ctrl and Shift keys as the X server numbers them.
    expectTable(
        codeOfXkbKeycode,
        {{37, "ControlLeft"}, {105, "ControlRight"}, {50, "ShiftLeft"}, {62, "ShiftRight"}});
    // Catches a second keycode that leads to an already used name, for instance both Ctrl keys
    // reported as ControlLeft. That would give ControlLeft a count of 2 and ControlRight a count
    // of 0.
    expectEveryRequiredCodeOnce(codeOfXkbKeycode);
    // Keycodes below 8 have no evdev counterpart. Taking 8 from an unsigned 0 would wrap round to
    // a huge number, so this case has to end in an empty result and not in a table access.
    EXPECT_FALSE(codeOfXkbKeycode(0));
    // The lowest keycode that maps to an evdev number at all, 8 - 8 = 0, so it tests the edge just
    // above the wrapping range.
    EXPECT_FALSE(codeOfXkbKeycode(8)); // evdev 0 is "reserved"
    // Far above both the sweep and the highest evdev code, so it shows that large input is turned
    // down and not used as an index.
    EXPECT_FALSE(codeOfXkbKeycode(100000));
}

// A scan code alone doesn't identify a key here: several physical keys share the low eight bits
// and differ only in the extended bit, so the lookup must take both together.
TEST(NativeKeyCodes, WindowsScanCodesWithTheExtendedBit) {
    // Bit 8, just above the eight bits of the scan code, stands for the E0 prefix. Combined with
    // 0x1D it gives 0x11D, the right Ctrl, while 0x1D alone is the left one.
    constexpr std::uint32_t e0 = 0x100;
    // The pairs that share a scan code are the ones to watch: 0x35 is Slash and 0x135
    // NumpadDivide, 0x4B is Numpad4 and 0x14B ArrowLeft, 0x38 is AltLeft and 0x138 AltRight. The
    // Shift keys are different, with separate codes 0x2A and 0x36 and no extended bit on either.
    expectTable(codeOfWindowsScanCode, {{0x1E, "KeyA"},
                                        {0x30, "KeyB"},
                                        {0x2E, "KeyC"},
                                        {0x20, "KeyD"},
                                        {0x12, "KeyE"},
                                        {0x21, "KeyF"},
                                        {0x22, "KeyG"},
                                        {0x23, "KeyH"},
                                        {0x17, "KeyI"},
                                        {0x24, "KeyJ"},
                                        {0x25, "KeyK"},
                                        {0x26, "KeyL"},
                                        {0x32, "KeyM"},
                                        {0x31, "KeyN"},
                                        {0x18, "KeyO"},
                                        {0x19, "KeyP"},
                                        {0x10, "KeyQ"},
                                        {0x13, "KeyR"},
                                        {0x1F, "KeyS"},
                                        {0x14, "KeyT"},
                                        {0x16, "KeyU"},
                                        {0x2F, "KeyV"},
                                        {0x11, "KeyW"},
                                        {0x2D, "KeyX"},
                                        {0x15, "KeyY"},
                                        {0x2C, "KeyZ"},
                                        {0x0B, "Digit0"},
                                        {0x02, "Digit1"},
                                        {0x03, "Digit2"},
                                        {0x04, "Digit3"},
                                        {0x05, "Digit4"},
                                        {0x06, "Digit5"},
                                        {0x07, "Digit6"},
                                        {0x08, "Digit7"},
                                        {0x09, "Digit8"},
                                        {0x0A, "Digit9"},
                                        {0x52, "Numpad0"},
                                        {0x4F, "Numpad1"},
                                        {0x50, "Numpad2"},
                                        {0x51, "Numpad3"},
                                        {0x4B, "Numpad4"},
                                        {0x4C, "Numpad5"},
                                        {0x4D, "Numpad6"},
                                        {0x47, "Numpad7"},
                                        {0x48, "Numpad8"},
                                        {0x49, "Numpad9"},
                                        {0x4E, "NumpadAdd"},
                                        {0x4A, "NumpadSubtract"},
                                        {0x37, "NumpadMultiply"},
                                        {e0 | 0x35, "NumpadDivide"},
                                        {0x53, "NumpadDecimal"},
                                        {e0 | 0x1C, "NumpadEnter"},
                                        {0x39, "Space"},
                                        {0x1C, "Enter"},
                                        {0x0F, "Tab"},
                                        {0x01, "Escape"},
                                        {0x0E, "Backspace"},
                                        {0x0C, "Minus"},
                                        {0x0D, "Equal"},
                                        {0x1A, "BracketLeft"},
                                        {0x1B, "BracketRight"},
                                        {0x2B, "Backslash"},
                                        {0x27, "Semicolon"},
                                        {0x28, "Quote"},
                                        {0x29, "Backquote"},
                                        {0x33, "Comma"},
                                        {0x34, "Period"},
                                        {0x35, "Slash"},
                                        {e0 | 0x4B, "ArrowLeft"},
                                        {e0 | 0x4D, "ArrowRight"},
                                        {e0 | 0x48, "ArrowUp"},
                                        {e0 | 0x50, "ArrowDown"},
                                        {0x2A, "ShiftLeft"},
                                        {0x36, "ShiftRight"},
                                        {0x1D, "ControlLeft"},
                                        {e0 | 0x1D, "ControlRight"},
                                        {0x38, "AltLeft"},
                                        {e0 | 0x38, "AltRight"},
                                        {e0 | 0x5B, "MetaLeft"},
                                        {e0 | 0x5C, "MetaRight"},
                                        {0x73, "IntlRo"},
                                        {0x7E, "NumpadComma"}});
    // If the lookup dropped the extended bit, 0x1C and 0x11C would both give Enter, making its
    // count 2 and leaving NumpadEnter at 0. Extended numbers that merely repeat a plain key, such
    // as 0x11E giving KeyA, would fail here as well.
    expectEveryRequiredCodeOnce(codeOfWindowsScanCode);
    // Zero must give an empty result in this numbering, unlike on the Mac, where 0x00 is a real
    // key.
    EXPECT_FALSE(codeOfWindowsScanCode(0));
    // The number is 0x21E. A lookup that masked its input to nine bits would see 0x1E and answer
    // KeyA, so the whole number has to be tested against the range.
    EXPECT_FALSE(codeOfWindowsScanCode(0x200 | 0x1E)); // beyond the 9 bits Qt reports
}

// Each key has a number of its own here, the left and right modifiers included, so there is no
// offset or flag to apply and the literals go to the lookup unchanged.
TEST(NativeKeyCodes, MacVirtualKeyCodes) {
    // The numbers follow neither the alphabet nor the digits, so names can't be worked out from a
    // range: Digit5 is 0x17 but Digit6 is 0x16, Numpad7 is 0x59 but Numpad8 is 0x5B, and MetaRight
    // comes before MetaLeft. KeyA is 0x00, so a lookup that took zero to mean "no key" would fail
    // on the first pair.
    expectTable(codeOfMacVirtualKey, {{0x00, "KeyA"},
                                      {0x0B, "KeyB"},
                                      {0x08, "KeyC"},
                                      {0x02, "KeyD"},
                                      {0x0E, "KeyE"},
                                      {0x03, "KeyF"},
                                      {0x05, "KeyG"},
                                      {0x04, "KeyH"},
                                      {0x22, "KeyI"},
                                      {0x26, "KeyJ"},
                                      {0x28, "KeyK"},
                                      {0x25, "KeyL"},
                                      {0x2E, "KeyM"},
                                      {0x2D, "KeyN"},
                                      {0x1F, "KeyO"},
                                      {0x23, "KeyP"},
                                      {0x0C, "KeyQ"},
                                      {0x0F, "KeyR"},
                                      {0x01, "KeyS"},
                                      {0x11, "KeyT"},
                                      {0x20, "KeyU"},
                                      {0x09, "KeyV"},
                                      {0x0D, "KeyW"},
                                      {0x07, "KeyX"},
                                      {0x10, "KeyY"},
                                      {0x06, "KeyZ"},
                                      {0x1D, "Digit0"},
                                      {0x12, "Digit1"},
                                      {0x13, "Digit2"},
                                      {0x14, "Digit3"},
                                      {0x15, "Digit4"},
                                      {0x17, "Digit5"},
                                      {0x16, "Digit6"},
                                      {0x1A, "Digit7"},
                                      {0x1C, "Digit8"},
                                      {0x19, "Digit9"},
                                      {0x52, "Numpad0"},
                                      {0x53, "Numpad1"},
                                      {0x54, "Numpad2"},
                                      {0x55, "Numpad3"},
                                      {0x56, "Numpad4"},
                                      {0x57, "Numpad5"},
                                      {0x58, "Numpad6"},
                                      {0x59, "Numpad7"},
                                      {0x5B, "Numpad8"},
                                      {0x5C, "Numpad9"},
                                      {0x45, "NumpadAdd"},
                                      {0x4E, "NumpadSubtract"},
                                      {0x43, "NumpadMultiply"},
                                      {0x4B, "NumpadDivide"},
                                      {0x41, "NumpadDecimal"},
                                      {0x4C, "NumpadEnter"},
                                      {0x31, "Space"},
                                      {0x24, "Enter"},
                                      {0x30, "Tab"},
                                      {0x35, "Escape"},
                                      {0x33, "Backspace"},
                                      {0x1B, "Minus"},
                                      {0x18, "Equal"},
                                      {0x21, "BracketLeft"},
                                      {0x1E, "BracketRight"},
                                      {0x2A, "Backslash"},
                                      {0x29, "Semicolon"},
                                      {0x27, "Quote"},
                                      {0x32, "Backquote"},
                                      {0x2B, "Comma"},
                                      {0x2F, "Period"},
                                      {0x2C, "Slash"},
                                      {0x7B, "ArrowLeft"},
                                      {0x7C, "ArrowRight"},
                                      {0x7E, "ArrowUp"},
                                      {0x7D, "ArrowDown"},
                                      {0x38, "ShiftLeft"},
                                      {0x3C, "ShiftRight"},
                                      {0x3B, "ControlLeft"},
                                      {0x3E, "ControlRight"},
                                      {0x3A, "AltLeft"},
                                      {0x3D, "AltRight"},
                                      {0x37, "MetaLeft"},
                                      {0x36, "MetaRight"}});
    // Going well past 0x7F is useful here: a lookup that kept only the low seven bits would repeat
    // its names every 128 numbers, and each required code would be counted eight times.
    expectEveryRequiredCodeOnce(codeOfMacVirtualKey);
    // A hole inside the used range, between Backspace at 0x33 and Escape at 0x35. The result must
    // be an empty optional; one that held an empty string would count as a found key and fail.
    EXPECT_FALSE(codeOfMacVirtualKey(0x34)); // unassigned
    // The first number beyond seven bits. Cut down to them it would become 0x00 and be taken for
    // KeyA.
    EXPECT_FALSE(codeOfMacVirtualKey(0x80));
}

} // namespace
} // namespace ritmora::audio

#pragma once
// How a paddle key is written and matched: a W3C key code with the modifiers that must be held,
// stored as text such as "KeyA", "Ctrl+KeyC", "Alt+Shift+KeyJ" or a modifier key alone,
// "ControlLeft".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::audio {

// The four modifiers in their canonical order.
enum class Modifier : unsigned char { Ctrl, Alt, Shift, Meta };

inline constexpr std::array<std::string_view, 4> modifierNames = {"Ctrl", "Alt", "Shift", "Meta"};
inline constexpr std::array<Modifier, 4> allModifiers = {Modifier::Ctrl, Modifier::Alt,
                                                         Modifier::Shift, Modifier::Meta};

constexpr std::string_view modifierName(Modifier m) {
    return modifierNames[std::size_t(m)];
}

// A set of modifiers; iterating `allModifiers` over it gives the canonical order.
class ModifierSet {
public:
    constexpr ModifierSet() = default;
    constexpr ModifierSet(std::initializer_list<Modifier> mods) {
        for (Modifier m : mods)
            add(m);
    }
    constexpr void add(Modifier m) { bits_ |= bit(m); }
    constexpr void remove(Modifier m) { bits_ &= ~bit(m); }
    constexpr bool contains(Modifier m) const { return (bits_ & bit(m)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr ModifierSet operator|(ModifierSet other) const {
        return fromBits(bits_ | other.bits_);
    }
    friend constexpr bool operator==(ModifierSet, ModifierSet) = default;

    // The names in canonical order, for example {"Ctrl", "Shift"}.
    std::vector<std::string_view> names() const;

private:
    static constexpr unsigned char bit(Modifier m) { return (unsigned char)(1u << unsigned(m)); }
    static constexpr ModifierSet fromBits(unsigned char bits) {
        ModifierSet s;
        s.bits_ = bits;
        return s;
    }
    unsigned char bits_ = 0;
};

struct PaddleBinding {
    std::string code; // W3C key code; empty when the text named no key
    ModifierSet mods;

    friend bool operator==(const PaddleBinding&, const PaddleBinding&) = default;
};

// "Ctrl" for ControlLeft/ControlRight, "Alt", "Shift", and "Meta" for Meta... and OS... codes.
std::optional<Modifier> modifierOfCode(std::string_view code);

// Splits at "+" and drops empty pieces: the last piece is the code, the modifier names among the
// others are the modifiers; anything else is ignored.
PaddleBinding parseBinding(std::string_view text);

// The modifiers in canonical order, then the code, joined by "+".
std::string formatBinding(const PaddleBinding& binding);

// Whether a key press fires the binding. The pressed key's own modifier and the ignorable
// modifiers that the binding does not need are left out of `held` before the comparison, so a
// plain binding does not fire while another modifier is held, a modifier key bound alone fires
// on that exact key, and a combination fires only with exactly its modifiers.
bool matchesKeyDown(const PaddleBinding& binding, std::string_view code, ModifierSet held,
                    ModifierSet ignorable);

// Whether a key release ends a press of the binding: its own key, or any of its modifier keys.
bool matchesKeyUp(const PaddleBinding& binding, std::string_view code);

} // namespace ritmora::audio

/*
 * Converts bindings between text and their parsed form, and decides whether a key press or release
 * belongs to one. Modifiers are kept as a set without sides, while the key code keeps its side, so
 * "ControlLeft" bound alone differs from ControlRight, yet either of them serves "Ctrl+KeyC".
 */
#include "audio/keying/paddle_binding.h"

namespace ritmora::audio {

std::vector<std::string_view> ModifierSet::names() const {
    std::vector<std::string_view> out;
    for (Modifier m : allModifiers)
        if (contains(m))
            out.push_back(modifierName(m));
    return out;
}

std::optional<Modifier> modifierOfCode(std::string_view code) {
    if (code.starts_with("Control"))
        return Modifier::Ctrl;
    if (code.starts_with("Alt"))
        return Modifier::Alt;
    if (code.starts_with("Shift"))
        return Modifier::Shift;
    if (code.starts_with("Meta") || code.starts_with("OS"))
        return Modifier::Meta;
    return std::nullopt;
}

PaddleBinding parseBinding(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    // The bound includes text.size() because a trailing "+" leaves `from` there; the search then
    // finds nothing and the loop ends.
    while (from <= text.size()) {
        const std::size_t plus = text.find('+', from);
        const std::size_t to = plus == std::string_view::npos ? text.size() : plus;
        if (to > from)
            pieces.push_back(text.substr(from, to - from));
        if (plus == std::string_view::npos)
            break;
        from = plus + 1;
    }
    PaddleBinding binding;
    if (pieces.empty())
        return binding;
    binding.code = std::string(pieces.back());
    pieces.pop_back();
    // "Ctrl+KeyC" leaves the one piece "Ctrl" here, which adds Modifier::Ctrl. Repeated names
    // change nothing, since the modifiers form a set.
    for (std::string_view piece : pieces)
        for (Modifier m : allModifiers)
            if (piece == modifierName(m))
                binding.mods.add(m);
    return binding;
}

std::string formatBinding(const PaddleBinding& binding) {
    std::string text;
    for (std::string_view name : binding.mods.names()) {
        text += name;
        text += '+';
    }
    text += binding.code;
    return text;
}

bool matchesKeyDown(const PaddleBinding& binding, std::string_view code, ModifierSet held,
                    ModifierSet ignorable) {
    if (code != binding.code)
        return false;
    // For "ControlLeft" bound alone, pressing it reports Ctrl as held; removing it leaves the
    // empty set, which equals the binding's modifiers.
    if (const auto own = modifierOfCode(code))
        held.remove(*own);
    for (Modifier m : allModifiers)
        if (ignorable.contains(m) && !binding.mods.contains(m))
            held.remove(m);
    return held == binding.mods;
}

bool matchesKeyUp(const PaddleBinding& binding, std::string_view code) {
    if (code == binding.code)
        return true;
    // The side is not compared, so releasing either Ctrl key ends "Ctrl+KeyC".
    const auto mod = modifierOfCode(code);
    return mod && binding.mods.contains(*mod);
}

} // namespace ritmora::audio

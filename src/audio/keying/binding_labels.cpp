/*
 * Turns a stored binding text into what the learner reads. `bindingLabel` parses the text, puts
 * the modifier labels in front and leaves the code to `keyLabel`, which tries the code's prefix,
 * then the fixed table, then shows the code as it is. The tables are constants built from
 * literals, so the views handed out stay valid for the whole run.
 */
#include "audio/keying/binding_labels.h"

#include <array>

namespace ritmora::audio {

namespace {

struct KeyLabel {
    std::string_view code;
    std::string_view standard;
    std::string_view mac;
};

// The size must match the entries: a spare slot would have an empty code and so answer for one.
constexpr std::array<KeyLabel, 26> keyLabels = {{
    {"BracketLeft", "[", "["},
    {"BracketRight", "]", "]"},
    {"Semicolon", ";", ";"},
    {"Quote", "'", "'"},
    {"Comma", ",", ","},
    {"Period", ".", "."},
    {"Slash", "/", "/"},
    {"Backslash", "\\", "\\"},
    {"Backquote", "`", "`"},
    {"Minus", "-", "-"},
    {"Equal", "=", "="},
    {"Space", "Espaço", "Espaço"},
    {"ArrowLeft", "←", "←"},
    {"ArrowRight", "→", "→"},
    {"ArrowUp", "↑", "↑"},
    {"ArrowDown", "↓", "↓"},
    {"Enter", "Enter", "Enter"},
    {"Tab", "Tab", "Tab"},
    {"ShiftLeft", "Shift esq.", "⇧ esq."},
    {"ShiftRight", "Shift dir.", "⇧ dir."},
    {"ControlLeft", "Ctrl esq.", "⌃ esq."},
    {"ControlRight", "Ctrl dir.", "⌃ dir."},
    {"AltLeft", "Alt esq.", "⌥ esq."},
    {"AltRight", "Alt dir.", "⌥ dir."},
    {"MetaLeft", "Win esq.", "⌘ esq."},
    {"MetaRight", "Win dir.", "⌘ dir."},
}};

// Indexed by the value of `Modifier`, so both arrays must keep its order. The "+" belongs to the
// label because `bindingLabel` adds no separator.
constexpr std::array<std::string_view, 4> standardModifierLabels = {"Ctrl+", "Alt+", "Shift+",
                                                                    "Win+"};
constexpr std::array<std::string_view, 4> macModifierLabels = {"⌃", "⌥", "⇧", "⌘"};

} // namespace

std::string_view modifierLabel(Modifier m, LabelStyle style) {
    return (style == LabelStyle::Mac ? macModifierLabels : standardModifierLabels)[std::size_t(m)];
}

std::optional<std::string_view> keyLabelOf(std::string_view code, LabelStyle style) {
    for (const KeyLabel& label : keyLabels)
        if (label.code == code)
            return style == LabelStyle::Mac ? label.mac : label.standard;
    return std::nullopt;
}

std::string keyLabel(std::string_view code, LabelStyle style) {
    if (code.starts_with("Key"))
        return std::string(code.substr(3));
    if (code.starts_with("Digit"))
        return std::string(code.substr(5));
    // What follows the prefix is kept as written: "NumpadEnter" gives "Num Enter", never the
    // table's "Enter".
    if (code.starts_with("Numpad"))
        return "Num " + std::string(code.substr(6));
    if (const auto label = keyLabelOf(code, style))
        return std::string(*label);
    return std::string(code);
}

std::string bindingLabel(std::string_view text, LabelStyle style) {
    if (text.empty())
        return "—";
    // The order written does not matter: "Shift+Ctrl+KeyC" gives "Ctrl+Shift+C", or "⌃⇧C" in the
    // Mac style.
    const PaddleBinding binding = parseBinding(text);
    std::string label;
    for (Modifier m : allModifiers)
        if (binding.mods.contains(m))
            label += modifierLabel(m, style);
    label += keyLabel(binding.code, style);
    return label;
}

} // namespace ritmora::audio

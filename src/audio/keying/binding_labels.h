#pragma once
// How bindings are shown to the learner: "Ctrl+C", "A", "⇧ esq."; on a Mac with the symbols
// of its keyboard ("⌃C").

#include "audio/keying/paddle_binding.h"

#include <optional>
#include <string>
#include <string_view>

namespace ritmora::audio {

enum class LabelStyle { Standard, Mac };

// The style of the platform the program was built for.
constexpr LabelStyle platformLabelStyle() {
#if defined(__APPLE__)
    return LabelStyle::Mac;
#else
    return LabelStyle::Standard;
#endif
}

// "Ctrl+", "Alt+", "Shift+", "Win+"; on a Mac "⌃", "⌥", "⇧", "⌘".
std::string_view modifierLabel(Modifier m, LabelStyle style = platformLabelStyle());

// The fixed labels of named keys ("Space" shows "Espaço", "ShiftLeft" "⇧ esq." ...).
std::optional<std::string_view> keyLabelOf(std::string_view code,
                                           LabelStyle style = platformLabelStyle());

// "KeyA" shows "A", "Digit7" "7", "Numpad5" "Num 5"; then the fixed labels; else the code itself.
std::string keyLabel(std::string_view code, LabelStyle style = platformLabelStyle());

// "—" for the empty text; otherwise the modifier labels run together, then the key label.
std::string bindingLabel(std::string_view text, LabelStyle style = platformLabelStyle());

} // namespace ritmora::audio

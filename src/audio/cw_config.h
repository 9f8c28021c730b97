#pragma once
// The tone and keyer settings the processor works with, and a partial form for merging.

#include <optional>

namespace ritmora::audio {

enum class IambicMode : unsigned char { A, B };

// How the two keys key the tone.
//  Iambic:      squeezing both alternates dits and dahs (the iambic mode says how it ends);
//  Ultimatic:   with both held, the last one pressed wins and repeats;
//  SingleLever: no memory and nothing special on a squeeze: each key repeats its own element;
//  Straight:    the dot key keys the tone for exactly as long as it is held;
//  Bug:         the dot key makes automatic dits, the dash key is keyed by hand.
enum class KeyerStyle : unsigned char { Iambic, Ultimatic, SingleLever, Straight, Bug };

struct CwConfig {
    double wpm = 20; // keyer speed
    IambicMode mode = IambicMode::B;
    KeyerStyle style = KeyerStyle::Iambic;
    double charGapUnits = 2; // silence, in units, that closes a character
    double wordGapUnits = 5; // silence, in units, that closes a word
    double toneHz = 600;
    double volume = 0.5; // 0 to 1

    friend bool operator==(const CwConfig&, const CwConfig&) = default;
};

// Fields left empty keep their current values when merged.
struct CwConfigPatch {
    std::optional<double> wpm;
    std::optional<IambicMode> mode;
    std::optional<KeyerStyle> style;
    std::optional<double> charGapUnits;
    std::optional<double> wordGapUnits;
    std::optional<double> toneHz;
    std::optional<double> volume;
};

constexpr CwConfigPatch patchOf(const CwConfig& c) {
    return {c.wpm, c.mode, c.style, c.charGapUnits, c.wordGapUnits, c.toneHz, c.volume};
}

constexpr CwConfig merged(CwConfig base, const CwConfigPatch& p) {
    base.wpm = p.wpm.value_or(base.wpm);
    base.mode = p.mode.value_or(base.mode);
    base.style = p.style.value_or(base.style);
    base.charGapUnits = p.charGapUnits.value_or(base.charGapUnits);
    base.wordGapUnits = p.wordGapUnits.value_or(base.wordGapUnits);
    base.toneHz = p.toneHz.value_or(base.toneHz);
    base.volume = p.volume.value_or(base.volume);
    return base;
}

} // namespace ritmora::audio

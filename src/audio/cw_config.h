#pragma once
// The tone and keyer settings the processor works with, and a partial form for merging.

#include <optional>

namespace ritmora::audio {

enum class IambicMode : unsigned char { A, B };

struct CwConfig {
    double wpm = 20; // keyer speed
    IambicMode mode = IambicMode::B;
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
    std::optional<double> charGapUnits;
    std::optional<double> wordGapUnits;
    std::optional<double> toneHz;
    std::optional<double> volume;
};

constexpr CwConfigPatch patchOf(const CwConfig& c) {
    return {c.wpm, c.mode, c.charGapUnits, c.wordGapUnits, c.toneHz, c.volume};
}

constexpr CwConfig merged(CwConfig base, const CwConfigPatch& p) {
    base.wpm = p.wpm.value_or(base.wpm);
    base.mode = p.mode.value_or(base.mode);
    base.charGapUnits = p.charGapUnits.value_or(base.charGapUnits);
    base.wordGapUnits = p.wordGapUnits.value_or(base.wordGapUnits);
    base.toneHz = p.toneHz.value_or(base.toneHz);
    base.volume = p.volume.value_or(base.volume);
    return base;
}

} // namespace ritmora::audio

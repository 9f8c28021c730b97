#pragma once
// Morse code as drawn on the certificate: dots, dashes and the gaps between them, with their
// widths in page units.

#include <string_view>
#include <vector>

namespace ritmora::exam {

enum class GlyphKind { Dot, Dash, Gap };

struct MorseGlyph {
    GlyphKind kind;
    double w;

    friend bool operator==(const MorseGlyph&, const MorseGlyph&) = default;
};

inline constexpr double dotWidth = 4.4;
inline constexpr double dashWidth = 13;
inline constexpr double elementGap = 4;
inline constexpr double characterGap = 9; // after every character, the last one included
inline constexpr double wordGap = 14;

// For each token of the text: a word break gives a word gap; a character or prosign gives its
// elements with an element gap between them and a character gap after the last; tokens
// without a pattern give nothing.
std::vector<MorseGlyph> morseGlyphs(std::string_view text);

double glyphsWidth(const std::vector<MorseGlyph>& glyphs);

// The run that fills a border of the given length: the glyphs taken cyclically while the
// running width stays within the length, trailing gaps dropped, so no glyph crosses the end
// and the run never ends with a gap.
struct MorseRun {
    std::vector<MorseGlyph> glyphs;
    double width = 0;
};
MorseRun fillMorseRun(const std::vector<MorseGlyph>& glyphs, double length);

} // namespace ritmora::exam

/*
 * Turns text into a flat sequence of dots, dashes and gaps with their widths, and repeats that
 * sequence to fill a given length.
 */
#include "exam/morse_glyphs.h"

#include "morse/morse_table.h"
#include "morse/tokens.h"

#include <numeric>

namespace ritmora::exam {

std::vector<MorseGlyph> morseGlyphs(std::string_view text) {
    std::vector<MorseGlyph> glyphs;
    for (const morse::Token& token : morse::tokenize(text)) {
        if (token == morse::wordBreak) {
            glyphs.push_back({GlyphKind::Gap, wordGap});
            continue;
        }
        const std::optional<morse::Pattern> pattern = morse::patternOf(token);
        // A token without a pattern leaves no trace, not even a gap.
        if (!pattern)
            continue;
        for (std::size_t k = 0; k < pattern->size(); ++k) {
            if (k > 0)
                glyphs.push_back({GlyphKind::Gap, elementGap});
            glyphs.push_back((*pattern)[k] == '.' ? MorseGlyph{GlyphKind::Dot, dotWidth}
                                                  : MorseGlyph{GlyphKind::Dash, dashWidth});
        }
        // Added after the last character too, which keeps repetitions apart in fillMorseRun; a
        // word break adds its own gap on top.
        glyphs.push_back({GlyphKind::Gap, characterGap});
    }
    return glyphs;
}

double glyphsWidth(const std::vector<MorseGlyph>& glyphs) {
    return std::accumulate(glyphs.begin(), glyphs.end(), 0.0,
                           [](double sum, const MorseGlyph& g) { return sum + g.w; });
}

MorseRun fillMorseRun(const std::vector<MorseGlyph>& glyphs, double length) {
    MorseRun run;
    // With no width the loop below would never pass the length, and an empty list would make its
    // modulo divide by zero.
    if (!(glyphsWidth(glyphs) > 0))
        return run;
    for (std::size_t k = 0;; k = (k + 1) % glyphs.size()) {
        if (run.width + glyphs[k].w > length)
            break;
        run.glyphs.push_back(glyphs[k]);
        run.width += glyphs[k].w;
    }
    // Trailing gaps go, so the run ends on a visible mark.
    while (!run.glyphs.empty() && run.glyphs.back().kind == GlyphKind::Gap) {
        run.width -= run.glyphs.back().w;
        run.glyphs.pop_back();
    }
    return run;
}

} // namespace ritmora::exam

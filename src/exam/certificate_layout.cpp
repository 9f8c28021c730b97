/*
 * Turns a certificate record into placed and measured text for the page. layoutCertificate drives
 * the rest: it settles the name's size first, then its lines, then the rule that depends on their
 * width, and wraps the body separately. Text widths come from the caller's `measure`, so the
 * layout is only right if that measures the fonts the page is drawn with. A missing callsign
 * changes the border text, the vertical places and the body's wording.
 */
#include "exam/certificate_layout.h"

#include "exam/wrap_lines.h"
#include "text/unicode_text.h"
#include "text/whole_percent.h"

#include <algorithm>
#include <numbers>

namespace ritmora::exam {

std::string printedName(std::string_view name) {
    std::string trimmed = text::trimWhiteSpace(name);
    return trimmed.empty() ? std::string("Operador") : trimmed;
}

double nameSize(std::string_view printed, const MeasureInFont& measure) {
    CertificateFont font = certificateFonts::name;
    // If widths scale with size, a name 900 wide at 50 is 792 at 44 and 756 at 42, where it stops.
    // Steps of 2 from 50 land exactly on 26; a name still too wide there is left for nameLines to
    // split.
    while (measure(font, printed) > nameMaxWidth && font.size > nameMinSize)
        font.size -= 2;
    return font.size;
}

namespace {

// The byte length of the longest start of `text` that `fits`, cut only where a character
// begins that never combines with the one before it.
std::size_t longestFittingStart(std::string_view text,
                                const std::function<bool(std::string_view)>& fits) {
    std::size_t best = 0;
    std::size_t at = 0;
    for (const char32_t c : text::decodeUtf8(text)) {
        // `at` is the byte offset where `c` begins, so the text before it is tested only when `c`
        // can start a new piece. A combining accent is passed over and stays with its letter.
        if (at > 0 && text::isNormalizationBoundaryBefore(c)) {
            // Stopping at the first start that does not fit assumes that longer starts are no
            // narrower.
            if (!fits(text.substr(0, at)))
                break;
            best = at;
        }
        at += text::encodeUtf8(c).size();
    }
    // The loop tests only the text before each character, so the whole text still needs its own
    // test. After a break `at` is short of the end and the last start that fitted is returned;
    // that is 0 when none did.
    return at == text.size() && fits(text) ? text.size() : best;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

// Tries three layouts in turn: the whole name on one line, two lines split between words or inside
// an overlong first word, and two lines with the second cut short. The views all point into
// `printed`, and are copied into strings only on return.
std::vector<std::string> nameLines(std::string_view printed, const CertificateFont& font,
                                   const MeasureInFont& measure) {
    auto fits = [&](std::string_view line) { return measure(font, line) <= nameMaxWidth; };
    if (fits(printed))
        return {std::string(printed)};

    // wrapLines' first line is a start of the name: its words joined by the blanks between them.
    const std::vector<std::string> wrapped = wrapLines(
        printed, nameMaxWidth, [&](std::string_view line) { return measure(font, line); });
    // The size of the first wrapped line serves as a byte offset into `printed`, which holds only
    // while wrapLines keeps the blanks between words unchanged.
    std::size_t firstEnd = wrapped.empty() ? 0 : wrapped.front().size();
    // A first word wider than the line cannot be split by wrapLines, so it is cut between
    // characters here.
    if (firstEnd == 0 || !fits(printed.substr(0, firstEnd)))
        firstEnd = longestFittingStart(printed.substr(0, firstEnd), fits);
    // The blank at the split belongs to neither line; trimming both keeps it from shifting their
    // measured widths.
    const std::string_view first = trimBlanks(printed.substr(0, firstEnd));
    const std::string_view rest = trimBlanks(printed.substr(firstEnd));
    if (rest.empty() || fits(rest))
        return {std::string(first), std::string(rest)};

    // The ellipsis is measured together with the trimmed text, in the same form as the line
    // returned below, so the finished line fits and not just the name's part of it.
    auto fitsWithEllipsis = [&](std::string_view start) {
        return fits(std::string(trimBlanks(start)) + std::string(ellipsis));
    };
    const std::size_t cut = longestFittingStart(rest, fitsWithEllipsis);
    return {std::string(first),
            std::string(trimBlanks(rest.substr(0, cut))) + std::string(ellipsis)};
}

std::string borderText(std::string_view call) {
    return std::string(call.empty() ? std::string_view("CW") : call) + " RITMORA 73 ";
}

std::string_view subtitleText(CertificateAchievement achievement) {
    return achievement == CertificateAchievement::TrailAndExam ? completionSubtitle : passSubtitle;
}

std::string bodyText(CertificateAchievement achievement, bool hasCallsign) {
    // Starts with a comma because it continues either of the two sentences below.
    constexpr std::string_view examFormat =
        ", simulada no formato da prova de telegrafia da Anatel: transmissão de uma frase e "
        "recepção auditiva a 15, 10 e 5 palavras por minuto.";
    if (achievement == CertificateAchievement::ExamOnly)
        return "obteve aprovação na prova final de telegrafia em código Morse do Ritmora" +
               std::string(examFormat);
    return std::string("concluiu a trilha completa de telegrafia em código Morse (letras, "
                       "números, ") +
           (hasCallsign ? "indicativo" : "nome") +
           ", códigos úteis, código Q e sinais) e obteve aprovação na prova final" +
           std::string(examFormat);
}

std::string footerText(std::string_view id, std::string_view version) {
    return "Nº " + std::string(id) + "  ·  Ritmora v" + std::string(version) +
           "  ·  Simulado de prova: não substitui a habilitação emitida pela Anatel.";
}

CertificateLayout layoutCertificate(const state::Certificate& certificate,
                                    CertificateAchievement achievement, std::string date,
                                    const MeasureInFont& measure) {
    CertificateLayout layout;

    const std::vector<MorseGlyph> borderGlyphs = morseGlyphs(borderText(certificate.call));
    // The runs leave 120 free at both ends: 1123 - 240 is 883 and 794 - 240 is 554. The lines at
    // 44, 750 and 1079 sit 44 from their page edges. The side runs are turned a quarter, so their
    // length is measured down the page.
    constexpr double across = 883, down = 554, quarterTurn = std::numbers::pi / 2;
    layout.borders = {
        MorseBorder{120, 44, across, 0, fillMorseRun(borderGlyphs, across)},
        MorseBorder{120, 750, across, 0, fillMorseRun(borderGlyphs, across)},
        MorseBorder{44, 120, down, quarterTurn, fillMorseRun(borderGlyphs, down)},
        MorseBorder{1079, 120, down, quarterTurn, fillMorseRun(borderGlyphs, down)},
    };

    const bool hasCallsign = !certificate.call.empty();
    // Without a callsign the name's baseline moves from 342 to 367 and the rule from 360 to 385,
    // while the body rises from 452 to 427.
    const double closedBand = hasCallsign ? 0 : 25;
    layout.introY = 284 + closedBand;
    layout.ruleY = 360 + closedBand;
    layout.bodyTop = 452 - closedBand;

    const std::string name = printedName(certificate.name);
    layout.nameFont = certificateFonts::name;
    // The size must be set before nameLines runs, since that measures with this font.
    layout.nameFont.size = nameSize(name, measure);
    const std::vector<std::string> lines = nameLines(name, layout.nameFont, measure);
    // Two lines have their baselines at 317 and 347, which keeps the second above the rule at 360.
    const double firstY = lines.size() == 1 ? 342 : 317;
    layout.nameWidth = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        layout.nameLines.push_back({lines[k], firstY + closedBand + nameLineSpacing * double(k)});
        layout.nameWidth = std::max(layout.nameWidth, measure(layout.nameFont, lines[k]));
    }
    // The cap takes effect for names wider than 740; one of 760 gets a rule of 820, not 840.
    layout.ruleWidth = std::min(layout.nameWidth + 80, 820.0);

    layout.subtitle = std::string(subtitleText(achievement));

    if (hasCallsign) {
        CallsignLine line{certificate.call, morseGlyphs(certificate.call), 0};
        // glyphsWidth counts the gap after the last character. Leaving it in would push the
        // visible marks left of centre by half a gap.
        line.glyphsStartX = pageCentreX - (glyphsWidth(line.glyphs) - characterGap) / 2;
        layout.callsign = std::move(line);
    }

    layout.bodyLines =
        wrapLines(bodyText(achievement, !certificate.call.empty()), 700,
                  [&](std::string_view line) { return measure(certificateFonts::body, line); });

    layout.stats = {
        StatBox{"TRANSMISSÃO", text::formatWholePercent(certificate.tx)},
        StatBox{"RECEPÇÃO", text::formatWholePercent(certificate.rx)},
        StatBox{"CADÊNCIAS", "15 · 10 · 5 PPM"},
    };
    layout.date = std::move(date);
    layout.footer = footerText(certificate.id, certificate.version);
    return layout;
}

} // namespace ritmora::exam

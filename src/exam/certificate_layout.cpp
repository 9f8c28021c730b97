#include "exam/certificate_layout.h"

#include "exam/format_percent.h"
#include "exam/wrap_lines.h"
#include "text/unicode_text.h"

#include <algorithm>
#include <numbers>

namespace ritmora::exam {

std::string printedName(std::string_view name) {
    std::string trimmed = text::trimWhiteSpace(name);
    return trimmed.empty() ? std::string("Operador") : trimmed;
}

double nameSize(std::string_view printed, const MeasureInFont& measure) {
    CertificateFont font = certificateFonts::name;
    while (measure(font, printed) > nameMaxWidth && font.size > nameMinSize)
        font.size -= 2;
    return font.size;
}

std::string borderText(std::string_view call) {
    return std::string(call.empty() ? std::string_view("CW") : call) + " RITMORA 73 ";
}

std::string_view subtitleText(CertificateAchievement achievement) {
    return achievement == CertificateAchievement::TrailAndExam ? completionSubtitle : passSubtitle;
}

std::string bodyText(CertificateAchievement achievement, bool hasCallsign) {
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
    constexpr double across = 883, down = 554, quarterTurn = std::numbers::pi / 2;
    layout.borders = {
        MorseBorder{120, 44, across, 0, fillMorseRun(borderGlyphs, across)},
        MorseBorder{120, 750, across, 0, fillMorseRun(borderGlyphs, across)},
        MorseBorder{44, 120, down, quarterTurn, fillMorseRun(borderGlyphs, down)},
        MorseBorder{1079, 120, down, quarterTurn, fillMorseRun(borderGlyphs, down)},
    };

    layout.name = printedName(certificate.name);
    layout.nameFont = certificateFonts::name;
    layout.nameFont.size = nameSize(layout.name, measure);
    layout.nameWidth = measure(layout.nameFont, layout.name);
    layout.ruleWidth = std::min(layout.nameWidth + 80, 820.0);

    layout.subtitle = std::string(subtitleText(achievement));

    if (!certificate.call.empty()) {
        CallsignLine line{certificate.call, morseGlyphs(certificate.call), 0};
        line.glyphsStartX = pageCentreX - (glyphsWidth(line.glyphs) - characterGap) / 2;
        layout.callsign = std::move(line);
    }

    layout.bodyLines =
        wrapLines(bodyText(achievement, !certificate.call.empty()), 700,
                  [&](std::string_view line) { return measure(certificateFonts::body, line); });

    layout.stats = {
        StatBox{"TRANSMISSÃO", formatPercent(certificate.tx)},
        StatBox{"RECEPÇÃO", formatPercent(certificate.rx)},
        StatBox{"CADÊNCIAS", "15 · 10 · 5 PPM"},
    };
    layout.date = std::move(date);
    layout.footer = footerText(certificate.id, certificate.version);
    return layout;
}

} // namespace ritmora::exam

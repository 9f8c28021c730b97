#pragma once
// What the certificate page says and the choices that depend on measured text: the printed
// name and its size, the rule under it, the callsign line, the body's lines and the Morse runs
// of the borders. Coordinates and colours are the drawing's (certificate_painter.h); this part
// is plain C++ so that its rules can be checked with any way of measuring text.

#include "exam/certificate_achievement.h"
#include "exam/morse_glyphs.h"
#include "state/exam_record.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::exam {

// The page: A4 landscape at 96 units per inch.
inline constexpr double pageWidth = 1123;
inline constexpr double pageHeight = 794;
inline constexpr double pageCentreX = pageWidth / 2;

enum class FontFace { Display, Text, Mono };

struct CertificateFont {
    FontFace face;
    int weight;  // CSS weight, 400 to 800
    double size; // in page units
    bool italic = false;

    friend bool operator==(const CertificateFont&, const CertificateFont&) = default;
};

// Every font the page uses.
namespace certificateFonts {
inline constexpr CertificateFont brandLine{FontFace::Text, 600, 11.5};
inline constexpr CertificateFont title{FontFace::Display, 700, 66};
inline constexpr CertificateFont subtitle{FontFace::Text, 600, 14};
inline constexpr CertificateFont intro{FontFace::Text, 400, 15};
inline constexpr CertificateFont name{FontFace::Display, 600, 50}; // shrinks, see nameSize
inline constexpr CertificateFont callsign{FontFace::Mono, 700, 22};
inline constexpr CertificateFont body{FontFace::Text, 400, 15.5};
inline constexpr CertificateFont caption{FontFace::Text, 600, 9.5}; // stat labels, captions
inline constexpr CertificateFont statValue{FontFace::Mono, 700, 18};
inline constexpr CertificateFont date{FontFace::Text, 500, 17};
inline constexpr CertificateFont signature{FontFace::Display, 500, 30, true};
inline constexpr CertificateFont footer{FontFace::Mono, 500, 9.5};
inline constexpr CertificateFont sealRing{FontFace::Text, 700, 9};
inline constexpr CertificateFont sealCentre{FontFace::Display, 800, 27};
inline constexpr std::array all{brandLine, title,  subtitle, intro,     name,
                                callsign,  body,   caption,  statValue, date,
                                signature, footer, sealRing, sealCentre};
} // namespace certificateFonts

// Width of a text in page units, drawn in the given font.
using MeasureInFont = std::function<double(const CertificateFont&, std::string_view)>;

inline constexpr std::string_view brandLineText = "RITMORA  ·  CURSO DE TELEGRAFIA EM CÓDIGO MORSE";
inline constexpr std::string_view titleText = "Certificado";
// Under the title: a completed trail is a certificate of completion, the exam alone one of
// passing.
inline constexpr std::string_view completionSubtitle = "DE CONCLUSÃO";
inline constexpr std::string_view passSubtitle = "DE APROVAÇÃO";
std::string_view subtitleText(CertificateAchievement achievement);
inline constexpr std::string_view introText = "Certificamos que";
inline constexpr std::string_view signatureText = "Olavo Quintreli";
inline constexpr std::string_view dateCaption = "DATA DE EMISSÃO";
inline constexpr std::string_view signatureCaption = "CRIADOR DO RITMORA";
inline constexpr std::string_view sealRingText = "APROVADO · RITMORA · 73 · ";
inline constexpr std::string_view sealCentreText = "CW";

// The name as printed: trimmed, or "Operador" when blank.
std::string printedName(std::string_view name);

// The name's font size: 50, then 2 smaller while it is wider than 760, but never below 26.
inline constexpr double nameMaxWidth = 760;
inline constexpr double nameMinSize = 26;
double nameSize(std::string_view printed, const MeasureInFont& measure);

// The printed name in lines no wider than 760 in `font`: one line when it fits; else the words
// that fit on the first line (a first word too wide for it cut between two characters) and the
// rest on a second, cut and ended with "…" when it does not fit either. Characters are never
// parted from the accents that follow them.
std::vector<std::string> nameLines(std::string_view printed, const CertificateFont& font,
                                   const MeasureInFont& measure);
inline constexpr std::string_view ellipsis = "…";

// "{call} RITMORA 73 ", "CW" standing in for a missing callsign.
std::string borderText(std::string_view call);

// The body paragraph. With the trail done it lists the trail's stages, naming the callsign
// stage "indicativo" or, without one, "nome", then the exam; with the exam alone it names only
// the exam.
std::string bodyText(CertificateAchievement achievement, bool hasCallsign);

// "Nº {id}  ·  Ritmora v{version}  ·  Simulado de prova: …".
std::string footerText(std::string_view id, std::string_view version);

struct StatBox {
    std::string label;
    std::string value;
};

struct MorseBorder {
    double x, y, length, angle; // angle in radians
    MorseRun run;
    double offset() const { return (length - run.width) / 2; } // centres the run
};

struct CallsignLine {
    std::string text;
    std::vector<MorseGlyph> glyphs;
    double glyphsStartX; // the glyphs centred on the page without their last character gap
};

// A line of text and the height of its baseline.
struct PlacedLine {
    std::string text;
    double y;
    friend bool operator==(const PlacedLine&, const PlacedLine&) = default;
};

// Vertical places, in page units. With a callsign the name sits at 342, its rule at 360, the
// callsign and its Morse at 392 and 410, and the body begins at 452. Without one, the band it
// would take is closed: the intro, the name and its rule come 25 lower and the body 25 higher.
// A name on two lines has its baselines 30 apart around where the one line would be.
inline constexpr double callsignBaseline = 392;
inline constexpr double callsignMorseY = 410;
inline constexpr double nameLineSpacing = 30;
inline constexpr double bodyLineSpacing = 23;

struct CertificateLayout {
    std::array<MorseBorder, 4> borders; // top, bottom, left, right
    double introY;                      // "Certificamos que"
    std::vector<PlacedLine> nameLines;  // one or two, see nameLines()
    CertificateFont nameFont;
    double nameWidth; // of the widest line
    double ruleY;
    double ruleWidth; // name width + 80, at most 820
    std::string subtitle;
    std::optional<CallsignLine> callsign;
    double bodyTop;                     // the first body line's baseline
    std::vector<std::string> bodyLines; // wrapped at 700, bodyLineSpacing apart
    std::array<StatBox, 3> stats;
    std::string date;
    std::string footer;
};

// `date` is the issue date as printed (formatCertificateDate).
CertificateLayout layoutCertificate(const state::Certificate& certificate,
                                    CertificateAchievement achievement, std::string date,
                                    const MeasureInFont& measure);

} // namespace ritmora::exam

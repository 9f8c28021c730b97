/*
 * Checks the certificate's words and geometry as plain data, without drawing a page or needing a
 * font. Text is turned into Morse glyphs, glyph runs fill the borders, and layoutCertificate
 * places the name, callsign, body and statistics with a width function passed in by the caller.
 * The tests pass fakeWidth, which makes each expected position something that can be worked out by
 * hand. Further tests cover file names, titles, sizes, themes and screen texts. The tests share
 * only constants and helper functions, so they can run in any order.
 */
#include "exam/certificate_files.h"
#include "exam/certificate_layout.h"
#include "exam/certificate_theme.h"
#include "exam/morse_glyphs.h"
#include "exam/wrap_lines.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ritmora::exam;
using ritmora::state::Certificate;

namespace {

// Widths in page units. A letter ends with a gap of 9, and a blank in the text adds 14 more, so
// two words stand 23 apart.
constexpr MorseGlyph dot{GlyphKind::Dot, 4.4}, dash{GlyphKind::Dash, 13},
    element{GlyphKind::Gap, 4}, letterEnd{GlyphKind::Gap, 9}, word{GlyphKind::Gap, 14};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9 and counts once.
// A combining accent is a code point of its own, so "e" followed by U+0301 counts as two. The text
// must be valid UTF-8.
std::size_t codePoints(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Every character is `size` × 0.5 wide: simple, yet different per font size.
double fakeWidth(const CertificateFont& font, std::string_view text) {
    // At size 26 a character is 13 wide, so 58 of them take 754. The family and weight of the font
    // have no influence.
    return double(codePoints(text)) * font.size * 0.5;
}

constexpr CertificateAchievement trail = CertificateAchievement::TrailAndExam;
constexpr CertificateAchievement examOnly = CertificateAchievement::ExamOnly;

// The two shares are chosen for rounding: 66/93 is 70.97% and 0.875 is 87.5%, so rounding to the
// nearest would give other numbers than rounding down.
Certificate certificate(std::string name, std::string call) {
    return {"RMR-2026-HZ8V-DDTM", std::move(name), std::move(call), "2026-03-05T14:30:00Z",
            66.0 / 93.0,          0.875,           "0.7.1"};
}

// The Morse patterns a glyph run spells, one per character.
std::vector<std::string> patterns(const std::vector<MorseGlyph>& glyphs) {
    // Starts with one empty pattern to append to. A gap wider than elementGap opens the next one,
    // but only if the current pattern has something in it, so a letter gap followed by a word gap
    // does not produce an empty entry. "e t" gives "." and "-".
    std::vector<std::string> out{""};
    for (const MorseGlyph& g : glyphs) {
        if (g.kind == GlyphKind::Dot)
            out.back() += '.';
        else if (g.kind == GlyphKind::Dash)
            out.back() += '-';
        else if (g.w != elementGap && !out.back().empty())
            out.emplace_back();
    }
    // The gap after the last letter has already opened another pattern. Removing it also turns a
    // run without glyphs into an empty list.
    if (out.back().empty())
        out.pop_back();
    return out;
}

// The body's lines joined again at single blanks.
std::string body(const CertificateLayout& layout) {
    // Undoes the wrapping, so the wording can be compared without depending on where the lines
    // break.
    std::string text;
    for (const std::string& line : layout.bodyLines)
        text += (text.empty() ? "" : " ") + line;
    return text;
}

} // namespace

TEST(MorseGlyphs, ElementsGapsAndWordBreaks) {
    // Lower case works like upper case, and the letter gap stays at the end even after the last
    // letter.
    EXPECT_EQ(morseGlyphs("e t"), (std::vector<MorseGlyph>{dot, letterEnd, word, dash, letterEnd}));
    EXPECT_EQ(morseGlyphs("A"), (std::vector<MorseGlyph>{dot, element, dash, letterEnd}));
    EXPECT_EQ(patterns(morseGlyphs("PY2XYZ/P")),
              (std::vector<std::string>{".--.", "-.--", "..---", "-..-", "-.--", "--..", "-..-.",
                                        ".--."}));
    // The angle brackets join their letters into one character: S and K are separated by element
    // gaps only, so a single pattern comes out.
    EXPECT_EQ(patterns(morseGlyphs("<SK>")), (std::vector<std::string>{"...-.-"}));
    EXPECT_EQ(morseGlyphs("#"), std::vector<MorseGlyph>{}) << "no pattern, nothing drawn";
}

TEST(MorseGlyphs, BorderRunsStayWithinTheirLengthAndNeverEndWithAGap) {
    // One cycle is 13 + 9 = 22 wide, which gives the limits below: a length of 12.9 cannot take
    // even the dash, 13 takes just the dash, and 35 is dash, gap and dash.
    const std::vector<MorseGlyph> dashThenGap{dash, letterEnd};
    EXPECT_EQ(fillMorseRun(dashThenGap, 12.9).glyphs, std::vector<MorseGlyph>{});
    EXPECT_EQ(fillMorseRun(dashThenGap, 13).glyphs, std::vector<MorseGlyph>{dash});
    EXPECT_EQ(fillMorseRun(dashThenGap, 35).glyphs,
              (std::vector<MorseGlyph>{dash, letterEnd, dash}))
        << "exactly full, cycling";
    // After 35 there are 5 left, too few for the gap of 9. The width reported is the one used, not
    // the length offered.
    EXPECT_DOUBLE_EQ(fillMorseRun(dashThenGap, 40).width, 35);

    // 883 and 554 are the lengths of the page's real borders; the shorter ones stop the run at
    // other places in the text. An empty callsign is included because borderText must still give
    // something to draw.
    for (const char* call : {"", "PY2XYZ", "PU2ABC/P", "E"})
        for (const double length : {883.0, 554.0, 100.0, 57.3}) {
            const MorseRun run = fillMorseRun(morseGlyphs(borderText(call)), length);
            ASSERT_FALSE(run.glyphs.empty());
            EXPECT_NE(run.glyphs.back().kind, GlyphKind::Gap) << call << " " << length;
            EXPECT_LE(run.width, length) << call << " " << length;
            // The width has to match the glyphs that remain, or centring the run on its side would
            // be off by a removed gap.
            EXPECT_DOUBLE_EQ(run.width, glyphsWidth(run.glyphs));
        }
}

TEST(WrapLines, WordsJoinWhileTheLineFits) {
    // One unit per byte, which equals one per character for the ASCII texts used here.
    const MeasureText length = [](std::string_view s) { return double(s.size()); };
    // "aa bb" is exactly 5 wide and still fits; with " cc" it would be 8.
    EXPECT_EQ(wrapLines("aa bb cc", 5, length), (std::vector<std::string>{"aa bb", "cc"}));
    EXPECT_EQ(wrapLines("aa bb cc", 8, length), (std::vector<std::string>{"aa bb cc"}));
    EXPECT_EQ(wrapLines("enormous a b", 3, length), (std::vector<std::string>{"enormous", "a b"}))
        << "a long word keeps its own line";
    // Splitting at each blank yields an empty word between the two, and joining puts both blanks
    // back.
    EXPECT_EQ(wrapLines("a  b", 10, length), (std::vector<std::string>{"a  b"}))
        << "split at single blanks";
    EXPECT_EQ(wrapLines("", 10, length), std::vector<std::string>{});
}

TEST(CertificateLayout, NameSizeRuleAndTheNameFallback) {
    // A name of blanks only is replaced by "Operador". Its 8 characters at size 50 are 25 wide
    // each, so the rule is 200 + 80 = 280 wide.
    const CertificateLayout blank =
        layoutCertificate(certificate("   ", "PY2XYZ"), trail, "", fakeWidth);
    EXPECT_EQ(blank.nameLines, (std::vector<PlacedLine>{{"Operador", 342}}));
    EXPECT_EQ(blank.nameFont.size, 50);
    EXPECT_DOUBLE_EQ(blank.ruleWidth, 8 * 25 + 80);

    // 40 characters: 50 × 0.5 × 40 = 1000 > 760, 38 × 0.5 × 40 = 760 fits.
    const CertificateLayout shrunk =
        layoutCertificate(certificate(std::string(40, 'M'), ""), trail, "", fakeWidth);
    EXPECT_EQ(shrunk.nameFont.size, 38);
    EXPECT_DOUBLE_EQ(shrunk.ruleWidth, 820) << "760 + 80 is capped";

    // Even at 26 the name is 200 × 13 = 2600 wide, so it is split and cut. A full line of 58
    // characters is 754 wide, and 754 + 80 runs into the cap of 820 again.
    const CertificateLayout huge =
        layoutCertificate(certificate(std::string(200, 'M'), ""), trail, "", fakeWidth);
    EXPECT_EQ(huge.nameFont.size, 26) << "never below 26";
    EXPECT_DOUBLE_EQ(huge.ruleWidth, 820);

    // Blanks around the name are removed, but the one between its words stays.
    EXPECT_EQ(layoutCertificate(certificate(" Zé Ninguém ", ""), trail, "", fakeWidth)
                  .nameLines.at(0)
                  .text,
              "Zé Ninguém");
}

namespace {

// The separator goes between the pieces, not around them: "ab" three times with a blank is "ab ab
// ab". Zero times gives an empty string.
std::string repeated(std::string_view piece, int times, std::string_view between = "") {
    std::string out;
    for (int k = 0; k < times; ++k)
        out += std::string(k > 0 ? between : "") + std::string(piece);
    return out;
}

// A name with the lines expected from nameLines, in order; the label is printed when a case fails.
struct NameCase {
    const char* what;
    std::string name;
    std::vector<std::string> lines;
};

} // namespace

// At size 26 a character is 13 wide here, so a line holds at most 58 of them (754 ≤ 760).
TEST(CertificateLayout, ANameTooWideAt26WrapsOnceThenEndsInAnEllipsis) {
    const std::string word = "abcd";
    // Eleven words of four letters with their blanks make 54 characters, and a twelfth would make
    // 59, one too many. Thirty words leave 94 characters for the second line, so 57 are kept and
    // the ellipsis is the 58th. In the accent case 1 + 28 × 2 = 57 characters fit; a 58th would be
    // an "e" parted from its accent, so the line stops one short.
    const std::vector<NameCase> cases{
        {"fits on one line at 26", std::string(58, 'M'), {std::string(58, 'M')}},
        {"the words that fit, then the rest",
         repeated(word, 20, " "),
         {repeated(word, 11, " "), repeated(word, 9, " ")}},
        {"blanks at the break are dropped",
         repeated(word, 11, " ") + "   " + repeated(word, 9, " "),
         {repeated(word, 11, " "), repeated(word, 9, " ")}},
        {"a second line too long is cut, the ellipsis counted",
         repeated(word, 30, " "),
         {repeated(word, 11, " "), repeated(word, 11, " ") + " ab…"}},
        {"one word wider than a line is cut between characters",
         repeated("é", 70),
         {repeated("é", 58), repeated("é", 12)}},
        {"never between a letter and its combining accent",
         "x" + repeated("e\u0301", 40),
         {"x" + repeated("e\u0301", 28), repeated("e\u0301", 12)}},
        {"an ellipsis never follows a blank",
         repeated(word, 11, " ") + " " + std::string(57, 'b') + " " + std::string(20, 'c'),
         {repeated(word, 11, " "), std::string(57, 'b') + "…"}},
    };
    // nameLines is called directly with the smallest size, because layoutCertificate would first
    // try the larger ones.
    CertificateFont smallest = certificateFonts::name;
    smallest.size = 26;
    for (const NameCase& c : cases) {
        const std::vector<std::string> lines = nameLines(c.name, smallest, fakeWidth);
        EXPECT_EQ(lines, c.lines) << c.what;
        // Also holds the expected lines themselves to the limit, so a case written with too long a
        // line cannot pass.
        for (const std::string& line : lines)
            EXPECT_LE(fakeWidth(smallest, line), nameMaxWidth) << c.what << ": " << line;
    }
}

// With a callsign the name and its rule keep their places; without one the band closes from
// both sides. Two name lines sit around the place of one.
TEST(CertificateLayout, VerticalPlacesWithAndWithoutTheCallsignBand) {
    // Five of these words make 49 characters and a sixth would make 59, so the name has to wrap at
    // 26. The remaining seven words make 69 characters, so the second line is cut as well.
    const std::string twoLines = repeated("Conceição", 12, " "); // 119 characters
    struct Case {
        const char* call;
        std::string name;
        double introY, ruleY, bodyTop;
        std::vector<double> nameYs;
    };
    // Without a callsign the intro, name and rule move down by 25 and the body moves up by 25. Two
    // name lines are 30 apart, the first 25 above the place of a single line and the second 5
    // below it: 342 becomes 317 and 347.
    const std::vector<Case> cases{
        {"PY2XYZ", "Ana", 284, 360, 452, {342}},
        {"", "Ana", 309, 385, 427, {367}},
        {"PY2XYZ", twoLines, 284, 360, 452, {317, 347}},
        {"", twoLines, 309, 385, 427, {342, 372}},
    };
    for (const Case& c : cases) {
        const CertificateLayout layout =
            layoutCertificate(certificate(c.name, c.call), trail, "", fakeWidth);
        SCOPED_TRACE(std::string(c.call) + " " + c.name);
        EXPECT_EQ(layout.introY, c.introY);
        EXPECT_EQ(layout.ruleY, c.ruleY);
        EXPECT_EQ(layout.bodyTop, c.bodyTop);
        std::vector<double> ys;
        double widest = 0;
        // The rule follows the widest of the name lines, not the last one or the whole unwrapped
        // name.
        for (const PlacedLine& line : layout.nameLines) {
            ys.push_back(line.y);
            widest = std::max(widest, fakeWidth(layout.nameFont, line.text));
        }
        EXPECT_EQ(ys, c.nameYs);
        EXPECT_DOUBLE_EQ(layout.nameWidth, widest);
        EXPECT_DOUBLE_EQ(layout.ruleWidth, std::min(widest + 80, 820.0));
        // An empty callsign in the table must give no callsign block at all, not one with an empty
        // text.
        EXPECT_EQ(layout.callsign.has_value(), *c.call != '\0');
        // The body's last line stays clear of the statistic boxes at 540.
        EXPECT_LE(layout.bodyTop + bodyLineSpacing * double(layout.bodyLines.size() - 1), 525);
    }
}

TEST(CertificateLayout, WithAndWithoutACallsign) {
    const CertificateLayout withCall =
        layoutCertificate(certificate("Ana", "PU2ABC/P"), trail, "", fakeWidth);
    ASSERT_TRUE(withCall.callsign);
    EXPECT_EQ(withCall.callsign->text, "PU2ABC/P");
    // Counted from 0, the slash of "PU2ABC/P" is character 6.
    EXPECT_EQ(patterns(withCall.callsign->glyphs).at(6), "-..-.") << "the slash is drawn";
    // The letter gap of 9 after the last character is invisible and is left out of the width;
    // counting it would shift the callsign 4.5 to the left. 561.5 is half the page width of 1123.
    const double width = glyphsWidth(withCall.callsign->glyphs) - 9;
    EXPECT_DOUBLE_EQ(withCall.callsign->glyphsStartX, 561.5 - width / 2);
    EXPECT_EQ(patterns(withCall.borders[0].run.glyphs).at(0), ".--.");

    const CertificateLayout noCall =
        layoutCertificate(certificate("Ana", ""), trail, "", fakeWidth);
    EXPECT_FALSE(noCall.callsign);
    // borders[2] is the left side. Without a callsign its text begins with C and W, so at least
    // two patterns must fit before they are read.
    const std::vector<std::string> left = patterns(noCall.borders[2].run.glyphs);
    ASSERT_GE(left.size(), 2u);
    EXPECT_EQ(left[0], "-.-.") << "the borders start with CW";
    EXPECT_EQ(left[1], ".--");

    // The list of topics names what the learner practised: "indicativo" when there is a callsign,
    // "nome" when there is none.
    EXPECT_NE(body(withCall).find("números, indicativo, códigos"), std::string::npos);
    EXPECT_NE(body(noCall).find("números, nome, códigos"), std::string::npos);
}

// One combination of achievement and callsign with its full wording. The name also becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct WordingCase {
    const char* name;
    CertificateAchievement achievement;
    const char* call;
    const char* subtitle;
    const char* body;
};

// GoogleTest finds this function through the parameter's type, so it has to stay in the same
// namespace as WordingCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const WordingCase& c, std::ostream* os) {
    *os << c.name;
}

class CertificateWording : public ::testing::TestWithParam<WordingCase> {};

// The page claims the trail only for a learner who did it; the exam alone is named as such.
TEST_P(CertificateWording, SaysWhatWasDone) {
    const WordingCase& c = GetParam();
    const CertificateLayout layout =
        layoutCertificate(certificate("Ana", c.call), c.achievement, "", fakeWidth);
    EXPECT_EQ(layout.subtitle, c.subtitle);
    // The whole text is compared, so an unintended change to any word shows up here.
    EXPECT_EQ(body(layout), c.body);
    for (const std::string& line : layout.bodyLines)
        EXPECT_LE(fakeWidth(certificateFonts::body, line), 700) << line;
}

// The two trail texts differ in one word, "indicativo" or "nome". The two exam texts are the same,
// because that wording lists no topics and the callsign has no effect on it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CertificateWording,
    ::testing::Values(
        WordingCase{"TrailWithCallsign", trail, "PY2XYZ", "DE CONCLUSÃO",
                    "concluiu a trilha completa de telegrafia em código Morse (letras, números, "
                    "indicativo, códigos úteis, código Q e sinais) e obteve aprovação na prova "
                    "final, simulada no formato da prova de telegrafia da Anatel: transmissão de "
                    "uma frase e recepção auditiva a 15, 10 e 5 palavras por minuto."},
        WordingCase{"TrailWithName", trail, "", "DE CONCLUSÃO",
                    "concluiu a trilha completa de telegrafia em código Morse (letras, números, "
                    "nome, códigos úteis, código Q e sinais) e obteve aprovação na prova final, "
                    "simulada no formato da prova de telegrafia da Anatel: transmissão de uma "
                    "frase e recepção auditiva a 15, 10 e 5 palavras por minuto."},
        WordingCase{"ExamWithCallsign", examOnly, "PY2XYZ", "DE APROVAÇÃO",
                    "obteve aprovação na prova final de telegrafia em código Morse do Ritmora, "
                    "simulada no formato da prova de telegrafia da Anatel: transmissão de uma "
                    "frase e recepção auditiva a 15, 10 e 5 palavras por minuto."},
        WordingCase{"ExamWithoutCallsign", examOnly, "", "DE APROVAÇÃO",
                    "obteve aprovação na prova final de telegrafia em código Morse do Ritmora, "
                    "simulada no formato da prova de telegrafia da Anatel: transmissão de uma "
                    "frase e recepção auditiva a 15, 10 e 5 palavras por minuto."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CertificateLayout, BordersAreCentredOnTheirSides) {
    const CertificateLayout layout =
        layoutCertificate(certificate("Ana", "PY2XYZ"), trail, "", fakeWidth);
    const double lengths[] = {883, 883, 554, 554};
    // The top pair and the side pair have their own lengths. A run is rarely as long as its side,
    // so offset() must leave the same space at both ends: twice the offset plus the run gives the
    // full length.
    for (std::size_t k = 0; k < 4; ++k) {
        const MorseBorder& border = layout.borders[k];
        EXPECT_EQ(border.length, lengths[k]);
        EXPECT_DOUBLE_EQ(border.offset() * 2 + border.run.width, border.length);
    }
    // The side borders mirror each other: 44 from the left edge, and 1123 - 1079 = 44 from the
    // right.
    EXPECT_EQ(layout.borders[2].x, 44);
    EXPECT_EQ(layout.borders[3].x, 1079);
}

TEST(CertificateLayout, StatisticsAndFooter) {
    // The date arrives as finished text and is placed as given; the layout does not read it from
    // the certificate's timestamp.
    const CertificateLayout layout =
        layoutCertificate(certificate("Ana", ""), trail, "5 de março de 2026", fakeWidth);
    EXPECT_EQ(layout.stats[0].label, "TRANSMISSÃO");
    // 66/93 is 70.97%, cut to 70.
    EXPECT_EQ(layout.stats[0].value, "70%");
    EXPECT_EQ(layout.stats[1].label, "RECEPÇÃO");
    EXPECT_EQ(layout.stats[1].value, "87%") << "rounded down like every exam percentage";
    EXPECT_EQ(layout.stats[2].value, "15 · 10 · 5 PPM");
    EXPECT_EQ(layout.date, "5 de março de 2026");
    EXPECT_EQ(layout.footer, "Nº RMR-2026-HZ8V-DDTM  ·  Ritmora v0.7.1  ·  Simulado de prova: "
                             "não substitui a habilitação emitida pela Anatel.");
}

// The file name and the PDF title for each kind of learner.
TEST(CertificateFiles, FileNameAndTitleForEveryLearner) {
    struct Case {
        const char* what;
        Certificate certificate;
        const char* fileName;
        const char* title;
    };
    // The two texts choose in opposite order: the file name prefers the callsign, the title
    // prefers the name, and each falls back to the other. A Cyrillic name leaves nothing usable
    // for a file name, so the separator is dropped too, but the title keeps it. The slash of a
    // portable callsign is still present in the name at this stage.
    const std::vector<Case> cases{
        {"name and callsign", certificate("José da Conceição", "PY2XYZ"),
         "Certificado Ritmora - PY2XYZ.pdf", "Certificado Ritmora - José da Conceição"},
        {"name only", certificate("Ana Lima", ""), "Certificado Ritmora - Ana Lima.pdf",
         "Certificado Ritmora - Ana Lima"},
        {"callsign only", certificate("  ", "PU2ABC/P"), "Certificado Ritmora - PU2ABC/P.pdf",
         "Certificado Ritmora - PU2ABC/P"},
        {"neither", certificate("", ""), "Certificado Ritmora.pdf", "Certificado Ritmora"},
        {"a name no file name can keep", certificate("Иван", ""), "Certificado Ritmora.pdf",
         "Certificado Ritmora - Иван"},
        {"a callsign with a name of another script", certificate("Иван Петров", "PY2XYZ"),
         "Certificado Ritmora - PY2XYZ.pdf", "Certificado Ritmora - Иван Петров"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(certificateFileName(c.certificate, ExportKind::Pdf), c.fileName) << c.what;
        EXPECT_EQ(certificatePdfTitle(c.certificate), c.title) << c.what;
    }
    EXPECT_EQ(certificateFileName(certificate("", ""), ExportKind::Png), "Certificado Ritmora.png");
}

TEST(CertificateFiles, Sizes) {

    // Width and height are rounded separately: at 1.25 the page is 1403.75 × 992.5, which becomes
    // 1404 × 993.
    EXPECT_EQ(pagePixelSize(exportScale), (PixelSize{3508, 2480}));
    EXPECT_EQ(pagePixelSize(1), (PixelSize{1123, 794}));
    EXPECT_EQ(pagePixelSize(1.25), (PixelSize{1404, 993})) << "halves round up";
    // The preview is drawn at 1.25 times the screen's pixel ratio, with 0 treated as a ratio of 1.
    // A ratio of 4 would give 5 and is held at 3, which limits the size of the picture.
    EXPECT_EQ(previewScale(0), 1.25) << "no ratio reported";
    EXPECT_EQ(previewScale(2), 2.5);
    EXPECT_EQ(previewScale(4), 3);
}

TEST(CertificateTheme, ByNameWithNoiteForAnyOther) {
    EXPECT_EQ(certificateTheme("papel").bg[0], "#fffbf2");
    EXPECT_EQ(certificateTheme("noite").bg[0], "#121b2c");
    // An unknown name gives the complete "noite" theme, including its name, so a caller can see
    // which theme was really used.
    EXPECT_EQ(certificateTheme("dia").name, "noite");
}

TEST(CertificateFiles, DatesAndScreenTexts) {
    // Months count from 1. The long form writes the day without a leading zero, the numeric form
    // pads day and month to two digits.
    EXPECT_EQ(longPtBrDate(2025, 3, 5), "5 de março de 2025");
    EXPECT_EQ(longPtBrDate(2026, 12, 31), "31 de dezembro de 2026");
    EXPECT_EQ(numericPtBrDate(2025, 3, 5), "05/03/2025");
    // The same rounded-down percentages as on the page, so the screen and the document cannot
    // disagree.
    EXPECT_EQ(certificateScreenFooter(certificate("Ana", ""), "05/03/2026"),
              "Nº RMR-2026-HZ8V-DDTM · emitido em 05/03/2026 · transmissão 70% · recepção 87%");
    EXPECT_EQ(exportSavedNote(ExportKind::Pdf, "/home/ana/Downloads/x.pdf"),
              "PDF salvo em /home/ana/Downloads/x.pdf");
    EXPECT_EQ(exportFailedNote("bad file name"), "Não foi possível salvar: bad file name");
}

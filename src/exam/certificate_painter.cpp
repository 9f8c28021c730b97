/*
 * Draws a certificate page with QPainter in fixed page units, which one scale() call turns into
 * pixels. renderCertificate creates the image and calls drawCertificate, which gets a layout whose
 * text widths are measured through textWidth on the same painter, then paints from back to front,
 * so that later steps cover earlier ones. Text is drawn with whatever pen and font are current, so
 * colour and font must be set before each text. Functions that move, turn or mirror the
 * coordinates save the painter first and restore it afterwards, which keeps the following steps in
 * page units.
 */
#include "exam/certificate_painter.h"

#include "exam/certificate_date.h"
#include "exam/certificate_files.h"
#include "exam/certificate_fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace ritmora::exam {

namespace {

constexpr double cx = pageCentreX;

// The view need not end in a null character, so its length is passed along with the pointer.
QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Border and ring angles are in radians, but QPainter::rotate takes degrees. Positive angles turn
// clockwise, because y grows downwards.
double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

enum class Align { Left, Centre };
enum class Baseline { Alphabetic, Middle };

// Builds the font for the painter's own device with the same call as textWidth, so a text is drawn
// in the font it was measured in.
void setFont(QPainter& painter, const CertificateFont& font) {
    painter.setFont(certificateFont(font, *painter.device()));
}

void setTextColour(QPainter& painter, std::string_view css) {
    painter.setPen(QPen(cssColor(css)));
}

QPen strokePen(const QBrush& brush, double width) {
    QPen pen(brush, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(5); // half of the usual miter ratio of 10: Qt measures from the joint
    return pen;
}

// Text in the current font and pen, like a canvas's fillText with its alignment and baseline.
void drawText(QPainter& painter, const QString& text, double x, double y,
              Align align = Align::Centre, Baseline baseline = Baseline::Alphabetic) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double left = align == Align::Centre ? x - metrics.horizontalAdvance(text) / 2 : x;
    // Puts the middle of the ascent-descent box on y. With ascent 12, descent 4 and y = 0 the
    // baseline is at 4, so the box reaches from -8 to 8.
    const double base =
        baseline == Baseline::Middle ? y + (metrics.ascent() - metrics.descent()) / 2 : y;
    painter.drawText(QPointF(left, base), text);
}

// fillPath takes its brush as an argument and leaves the painter's pen and brush as they were, so
// such fills can stand between texts without the pen being set again.
void fillRoundedRect(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, brush);
}

void fillCircle(QPainter& painter, QPointF centre, double radius, const QBrush& brush) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    painter.fillPath(path, brush);
}

// Dots as circles and dashes as rounded bars along y = 0, starting at x.
void drawGlyphs(QPainter& painter, const std::vector<MorseGlyph>& glyphs, double x, double y,
                double scale, double radius, const QBrush& dotBrush, const QBrush& dashBrush) {
    // Every glyph moves x on by its scaled width, but kinds other than dot and dash paint nothing,
    // which is how the gaps arise. The radius is not multiplied by scale; the caller has to choose
    // one that suits it.
    for (const MorseGlyph& glyph : glyphs) {
        const double w = glyph.w * scale;
        if (glyph.kind == GlyphKind::Dot)
            fillCircle(painter, QPointF(x + w / 2, y), radius, dotBrush);
        else if (glyph.kind == GlyphKind::Dash)
            fillRoundedRect(painter, QRectF(x, y - radius, w, 2 * radius), radius, dashBrush);
        x += w;
    }
}

} // namespace

// Text starting with '#' is left to QColor's own parser. The rgba form is read by hand and must
// match to the last character; each early return gives an invalid QColor.
QColor cssColor(std::string_view css) {
    if (css.starts_with('#'))
        return QColor(qtext(css));
    if (!css.starts_with("rgba(") || !css.ends_with(')'))
        return {};
    // Drops the five characters of "rgba(" and the closing bracket. "rgba()" leaves an empty rest,
    // which then fails at the first number.
    std::string_view rest = css.substr(5, css.size() - 6);
    double parts[4] = {};
    for (int k = 0; k < 4; ++k) {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        // from_chars always reads '.' as the decimal point, whatever the locale, but does not skip
        // leading spaces, hence the loop before it.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), parts[k]);
        if (error != std::errc())
            return {};
        rest.remove_prefix(std::size_t(end - rest.data()));
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        // A comma is required after the first three numbers only. After the fourth, the check
        // below the loop demands that nothing is left, so a fifth value makes the colour invalid.
        if (k < 3) {
            if (rest.empty() || rest.front() != ',')
                return {};
            rest.remove_prefix(1);
        }
    }
    if (!rest.empty())
        return {};
    QColor colour(int(std::lround(parts[0])), int(std::lround(parts[1])),
                  int(std::lround(parts[2])));
    // An alpha outside 0 to 1 is pulled to the nearer end: 1.5 becomes fully opaque.
    colour.setAlphaF(float(std::clamp(parts[3], 0.0, 1.0)));
    return colour;
}

QLinearGradient goldGradient(const CertificateTheme& theme, double x0, double y0, double x1,
                             double y1) {
    QLinearGradient gradient(x0, y0, x1, y1);
    // The stops are k / last, so five colours land on 0, 0.25, 0.5, 0.75 and 1. The division needs
    // at least two colours in the theme.
    const double last = double(theme.gold.size() - 1);
    for (std::size_t k = 0; k < theme.gold.size(); ++k)
        gradient.setColorAt(double(k) / last, cssColor(theme.gold[k]));
    return gradient;
}

// Measures without touching the painter's current font. QFontMetricsF knows the device but not the
// painter's transform, so the widths stay in page units at any scale.
double textWidth(QPainter& painter, const CertificateFont& font, std::string_view text) {
    const QPaintDevice* device = painter.device();
    return QFontMetricsF(certificateFont(font, *device), device).horizontalAdvance(qtext(text));
}

void drawSpacedText(QPainter& painter, std::string_view text, double centreX, double baselineY,
                    double spacing) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Splitting by code point rather than by QString element keeps a character outside the 16-bit
    // range whole. A combining mark still counts as a character of its own and gets its own
    // spacing.
    const QList<uint> codePoints = qtext(text).toUcs4();
    QList<QString> characters;
    QList<double> widths;
    double total = 0;
    for (const uint codePoint : codePoints) {
        const char32_t c = codePoint;
        characters.append(QString::fromUcs4(&c, 1));
        widths.append(metrics.horizontalAdvance(characters.back()));
        total += widths.back();
    }
    // n characters have n - 1 gaps. Three characters, each 10 wide, with spacing 3 take 36, so the
    // first starts 18 left of centreX.
    if (!characters.isEmpty())
        total += spacing * double(characters.size() - 1);
    double x = centreX - total / 2;
    for (qsizetype k = 0; k < characters.size(); ++k) {
        painter.drawText(QPointF(x, baselineY), characters[k]);
        x += widths[k] + spacing;
    }
}

void drawMorseBorder(QPainter& painter, const CertificateTheme& theme, const MorseBorder& border) {
    painter.save();
    // Translating before rotating makes (x, y) the pivot; the run can then be drawn along a plain
    // horizontal axis, starting border.offset() from that point.
    painter.translate(border.x, border.y);
    painter.rotate(degrees(border.angle));
    drawGlyphs(painter, border.run.glyphs, border.offset(), 0, 1, 2.2, cssColor(theme.dot),
               cssColor(theme.dash));
    painter.restore();
}

// Builds the run from the text and the length itself instead of taking one from a layout, then
// draws it through the other overload.
void drawMorseBorder(QPainter& painter, const CertificateTheme& theme, double x, double y,
                     double length, double angle, std::string_view text) {
    drawMorseBorder(painter, theme,
                    MorseBorder{x, y, length, angle, fillMorseRun(morseGlyphs(text), length)});
}

void drawGuilloche(QPainter& painter, const CertificateTheme& theme) {
    // Each curve goes to the painter as its separate segments: Qt rasterises a translucent
    // wide polyline as one outline, several times slower on the export's page than segment
    // by segment. With flat caps the segments only overlap in slivers at the joints, where
    // the faint colour differs by at most 3 of 255.
    painter.save();
    painter.setPen(strokePen(cssColor(theme.guilloche), 0.8));
    painter.setBrush(Qt::NoBrush);
    std::vector<QLineF> segments;
    // x goes from 40 to 1078 in steps of 6, which is 174 points and so 173 segments. clear() keeps
    // the storage, so all curves share one allocation; change the number along with the loop's
    // range.
    segments.reserve(173);
    for (int t = 0; t < 36; ++t) {
        segments.clear();
        QPointF previous;
        // Each curve is a slow wave around y = 397, half the page height, with a small faster
        // ripple on top. The slow wave's height varies with t between 90 and 210 and the ripple
        // adds up to 14, so the curves stay between y = 173 and y = 621.
        for (int x = 40; x <= 1078; x += 6) {
            const QPointF point(
                x, 397 + std::sin(x / 95.0 + 0.35 * t) * (150 + 60 * std::sin(0.6 * t)) +
                       14 * std::sin(x / 31.0 + t));
            // The first point has no predecessor; without this test each curve would begin with a
            // line from (0, 0).
            if (x > 40)
                segments.emplace_back(previous, point);
            previous = point;
        }
        painter.drawLines(segments.data(), int(segments.size()));
    }
    painter.restore();
}

void drawCornerOrnament(QPainter& painter, const CertificateTheme& theme, double x, double y,
                        double sx, double sy) {
    painter.save();
    // The ornament is drawn with its corner at the origin and its arms towards +x and +y. The
    // translation has to come first, or the mirroring would flip the position too. At x = 1085
    // with sx = -1, the local point (64, 0) lands on x = 1021.
    painter.translate(x, y);
    painter.scale(sx, sy);
    // The gradient is in local coordinates, so it is mirrored with the shape and begins at the
    // outer corner in all four places.
    const QBrush gold(goldGradient(theme, 0, 0, 70, 70));
    painter.setBrush(Qt::NoBrush);

    painter.setPen(strokePen(gold, 1.6));
    painter.drawPolyline(QPolygonF({{0, 64}, {0, 0}, {64, 0}}));

    painter.setPen(strokePen(gold, 0.8));
    painter.drawPolyline(QPolygonF({{8, 44}, {8, 8}, {44, 8}}));
    QPainterPath arc;
    arc.moveTo(26, 0);
    arc.arcTo(QRectF(-26, -26, 52, 52), 0, -90); // a quarter turn towards +y, as on screen
    painter.drawPath(arc);

    QPainterPath diamond;
    diamond.addPolygon(QPolygonF({{16, 10}, {22, 16}, {16, 22}, {10, 16}}));
    diamond.closeSubpath();
    painter.fillPath(diamond, gold);
    painter.restore();
}

// The parameter cx hides the file's constant of the same name. After the translation everything is
// relative to the seal's centre, and the offsets below need r to be greater than 21.
void drawSeal(QPainter& painter, const CertificateTheme& theme, double cx, double cy, double r) {
    using std::numbers::pi;
    painter.save();
    painter.translate(cx, cy);

    QPainterPath rim;
    rim.setFillRule(Qt::WindingFill);
    // Each 5-degree step adds a point on radius r and, half a step later, a tooth tip. The tips
    // alternate between r + 12 and r + 7, which for r = 50 is 62 and 57. The disc painted next
    // covers the inside, leaving just the teeth visible.
    for (int k = 0; k < 72; ++k) {
        const double a = 2 * pi * k / 72;
        const double b = 2 * pi * (k + 0.5) / 72;
        const double outer = k % 2 == 1 ? r + 7 : r + 12;
        const QPointF inner(r * std::cos(a), r * std::sin(a));
        if (k == 0)
            rim.moveTo(inner);
        else
            rim.lineTo(inner);
        rim.lineTo(outer * std::cos(b), outer * std::sin(b));
    }
    rim.closeSubpath();
    painter.fillPath(rim, goldGradient(theme, -r, -r, r, r));

    // The focal point up and to the left of the centre shifts the bright first colour there, which
    // makes the flat disc look domed.
    QRadialGradient disc(QPointF(0, 0), r, QPointF(-0.35 * r, -0.4 * r), 0.1 * r);
    disc.setColorAt(0, cssColor("#fff1c9"));
    disc.setColorAt(0.45, cssColor(theme.gold[1]));
    disc.setColorAt(1, cssColor(theme.gold[2]));
    fillCircle(painter, QPointF(0, 0), r, disc);

    painter.setPen(strokePen(cssColor("rgba(43, 29, 5, 0.55)"), 1));
    painter.setBrush(Qt::NoBrush);
    // For r = 50 the circles have radii 45 and 29. The ring text is centred on radius 37, halfway
    // between them, so the three offsets 5, 13 and 21 belong together.
    painter.drawEllipse(QPointF(0, 0), r - 5, r - 5);
    painter.drawEllipse(QPointF(0, 0), r - 21, r - 21);

    // The ring text and the "CW" under it share the seal's centred, middle baseline.
    setTextColour(painter, theme.sealInk);
    setFont(painter, certificateFonts::sealRing);
    const QList<uint> ring = qtext(sealRingText).toUcs4();
    for (qsizetype n = 0; n < ring.size(); ++n) {
        const char32_t c = ring[n];
        // Character n sits n / size of a turn clockwise from the top; the quarter turn subtracted
        // here is added back for the rotation. Saving and restoring around each character keeps
        // the rotations from adding up.
        const double theta = 2 * pi * double(n) / double(ring.size()) - pi / 2;
        painter.save();
        painter.rotate(degrees(theta + pi / 2));
        drawText(painter, QString::fromUcs4(&c, 1), 0, -(r - 13), Align::Centre, Baseline::Middle);
        painter.restore();
    }
    setFont(painter, certificateFonts::sealCentre);
    drawText(painter, qtext(sealCentreText), 0, -5, Align::Centre, Baseline::Middle);

    constexpr double small = 0.62;
    const std::vector<MorseGlyph> cw = morseGlyphs(sealCentreText);
    // One character gap is taken off the width before halving, so the run is centred without it.
    // Both terms carry the factor that drawGlyphs applies to the widths.
    const double start = -(glyphsWidth(cw) * small - characterGap * small) / 2;
    const QBrush ink(cssColor(theme.sealInk));
    drawGlyphs(painter, cw, start, 15, small, 1.5, ink, ink);
    painter.restore();
}

void drawCertificate(QPainter& painter, const state::Certificate& certificate,
                     CertificateAchievement achievement, const CertificateTheme& theme,
                     double scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(scale, scale);

    // The layout decides lines, fonts and positions from widths measured on this painter's device,
    // so it is computed here rather than passed in.
    const CertificateLayout layout =
        layoutCertificate(certificate, achievement, formatCertificateDate(certificate.date),
                          [&](const CertificateFont& font, std::string_view text) {
                              return textWidth(painter, font, text);
                          });

    // Background, pattern, frame, corners and the Morse borders.
    QRadialGradient background(QPointF(cx, 397), pageWidth * 0.75, QPointF(cx, 238.2), 40);
    background.setColorAt(0, cssColor(theme.bg[0]));
    background.setColorAt(1, cssColor(theme.bg[1]));
    painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), background);
    drawGuilloche(painter, theme);

    const QBrush frameGold(goldGradient(theme, 0, 0, pageWidth, pageHeight));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(strokePen(frameGold, 2.4));
    // The frames keep equal margins on all sides: 20 + 1083 leaves 20 of 1123, and 20 + 754 leaves
    // 20 of 794. The inner frame does the same with 30.
    painter.drawRect(QRectF(20, 20, 1083, 754));
    painter.setPen(strokePen(frameGold, 0.8));
    painter.drawRect(QRectF(30, 30, 1063, 734));

    // 1085 and 756 are the page size less 38, and the signs turn each ornament's arms towards the
    // middle of the page.
    drawCornerOrnament(painter, theme, 38, 38, 1, 1);
    drawCornerOrnament(painter, theme, 1085, 38, -1, 1);
    drawCornerOrnament(painter, theme, 38, 756, 1, -1);
    drawCornerOrnament(painter, theme, 1085, 756, -1, -1);
    for (const MorseBorder& border : layout.borders)
        drawMorseBorder(painter, theme, border);

    // The emblem: a dot and a dash.
    const QBrush emblemGold(goldGradient(theme, cx - 30, 0, 591.5, 0));
    // Dot and dash share the centre line y = 96 and the thickness 12, with a gap of 6 between
    // them. A radius of half the height gives the dash round ends.
    fillCircle(painter, QPointF(cx - 18, 96), 6, emblemGold);
    fillRoundedRect(painter, QRectF(cx - 6, 90, 28, 12), 6, emblemGold);

    // Headings.
    setTextColour(painter, theme.sub);
    setFont(painter, certificateFonts::brandLine);
    drawSpacedText(painter, brandLineText, cx, 132, 3.2);

    // Text is filled with the pen's brush, so a gradient in the pen colours the title across its
    // whole width, 260 to either side of the centre.
    painter.setPen(QPen(QBrush(goldGradient(theme, cx - 260, 150, 821.5, 220)), 1));
    setFont(painter, certificateFonts::title);
    drawText(painter, qtext(titleText), cx, 205);

    setTextColour(painter, theme.text);
    setFont(painter, certificateFonts::subtitle);
    drawSpacedText(painter, layout.subtitle, cx, 236, 9);

    setTextColour(painter, theme.sub);
    setFont(painter, certificateFonts::intro);
    drawText(painter, qtext(introText), cx, layout.introY);

    // The name, its rule, and the callsign with its Morse.
    setTextColour(painter, theme.text);
    setFont(painter, layout.nameFont);
    for (const PlacedLine& line : layout.nameLines)
        drawText(painter, qtext(line.text), cx, line.y);

    const double ruleLeft = cx - layout.ruleWidth / 2, ruleRight = cx + layout.ruleWidth / 2;
    // With equal y values the gradient varies along x only, so it fits the rule at any height and
    // runs through all the gold colours at any width.
    painter.setPen(strokePen(goldGradient(theme, ruleLeft, 0, ruleRight, 0), 1));
    painter.drawLine(QPointF(ruleLeft, layout.ruleY), QPointF(ruleRight, layout.ruleY));

    if (layout.callsign) {
        setTextColour(painter, theme.dash);
        setFont(painter, certificateFonts::callsign);
        drawSpacedText(painter, layout.callsign->text, cx, callsignBaseline, 7);
        drawGlyphs(painter, layout.callsign->glyphs, layout.callsign->glyphsStartX, callsignMorseY,
                   1, 2.2, cssColor(theme.dot), cssColor(theme.dash));
    }

    setTextColour(painter, theme.sub);
    setFont(painter, certificateFonts::body);
    for (std::size_t k = 0; k < layout.bodyLines.size(); ++k)
        drawText(painter, qtext(layout.bodyLines[k]), cx,
                 layout.bodyTop + bodyLineSpacing * double(k));

    // The three statistic boxes.
    for (std::size_t k = 0; k < layout.stats.size(); ++k) {
        // Boxes 178 wide at a pitch of 196 leave gaps of 18. Three of them span 570, twice the 285
        // subtracted here, so the row is centred for exactly three; another count needs a new
        // offset.
        const double left = cx - 285 + 196.0 * double(k);
        QPainterPath box;
        box.addRoundedRect(QRectF(left, 540, 178, 50), 10, 10);
        painter.setBrush(Qt::NoBrush);
        // The text of the previous box has replaced the pen, so it is set anew for each box.
        painter.setPen(strokePen(goldGradient(theme, left, 0, left + 178, 0), 0.9));
        painter.drawPath(box);

        setTextColour(painter, theme.faint);
        setFont(painter, certificateFonts::caption);
        drawSpacedText(painter, layout.stats[k].label, left + 89, 558, 2.2);
        setTextColour(painter, theme.text);
        setFont(painter, certificateFonts::statValue);
        drawText(painter, qtext(layout.stats[k].value), left + 89, 581);
    }

    drawSeal(painter, theme, cx, 660, 50);

    // Date and signature over their lines, captions under them, and the footer.
    painter.setPen(strokePen(goldGradient(theme, 0, 0, pageWidth, 0), 0.9));
    // The two lines mirror each other about the page centre, and the texts and captions are
    // centred on their midpoints, 250 and 873. Moving a line means moving its texts too.
    painter.drawLine(QPointF(120, 672), QPointF(380, 672));
    painter.drawLine(QPointF(743, 672), QPointF(1003, 672));

    setTextColour(painter, theme.text);
    setFont(painter, certificateFonts::date);
    drawText(painter, qtext(layout.date), 250, 660);
    setFont(painter, certificateFonts::signature);
    drawText(painter, qtext(signatureText), 873, 660);

    setTextColour(painter, theme.faint);
    setFont(painter, certificateFonts::caption);
    drawSpacedText(painter, dateCaption, 250, 690, 2.2);
    drawSpacedText(painter, signatureCaption, 873, 690, 2.2);

    setFont(painter, certificateFonts::footer);
    drawText(painter, qtext(layout.footer), cx, 732);

    painter.restore();
}

QImage renderCertificate(const state::Certificate& certificate, CertificateAchievement achievement,
                         std::string_view theme, double scale, QImage::Format format) {
    const PixelSize size = pagePixelSize(scale);
    QImage image(size.width, size.height, format);
    // QImage is null when the size is not valid or the memory cannot be had. Callers receive that
    // null image and have to test for it.
    if (image.isNull())
        return image;
    // A new QImage has undefined pixels, so it is cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawCertificate(painter, certificate, achievement, certificateTheme(theme), scale);
    // The painter would otherwise still be active on the image while it is being returned.
    painter.end();
    return image;
}

} // namespace ritmora::exam

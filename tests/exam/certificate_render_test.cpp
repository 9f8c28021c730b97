// The certificate drawn with the real fonts: faces, sizes, the same picture at any scale, and
// colours where the layout puts things.

#include "exam/certificate_date.h"
#include "exam/certificate_files.h"
#include "exam/certificate_fonts.h"
#include "exam/certificate_painter.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <ctime>

using namespace ritmora::exam;
using ritmora::state::Certificate;

namespace {

constexpr CertificateAchievement trail = CertificateAchievement::TrailAndExam;

// An empty call gives the certificate without a callsign. The first ratio is about 0.7097, so it
// is not a whole percentage.
Certificate sample(std::string call = "PY2XYZ") {
    return {"RMR-2026-HZ8V-DDTM",
            "Maria da Conceição Araújo",
            std::move(call),
            "2026-03-05T14:30:00.000Z",
            66.0 / 93.0,
            0.95,
            "0.7.1"};
}

// Gives zero width to any text. It serves where only the borders are read from the layout, and so
// relies on their place not depending on how wide the texts are.
double unmeasured(const CertificateFont&, std::string_view) {
    return 0;
}

// Share of pixels whose colour differs by more than `threshold` in some channel.
double differingShare(const QImage& a, const QImage& b, int threshold) {
    // In this format a pixel is one 32-bit QRgb, which is what the casts of the scan lines below
    // rely on. Both images must have the same size, since the second is read with the dimensions
    // of the first.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        // The whole condition adds 0 or 1, so a pixel counts once however many of its channels
        // differ.
        for (int col = 0; col < x.width(); ++col)
            differing += std::abs(qRed(p[col]) - qRed(q[col])) > threshold ||
                         std::abs(qGreen(p[col]) - qGreen(q[col])) > threshold ||
                         std::abs(qBlue(p[col]) - qBlue(q[col])) > threshold;
    }
    return double(differing) / double(x.width() * x.height());
}

// Counts the pixels of `area` that match the colour within the tolerance in all three channels.
// QRect's bottom and right are the last row and column inside it, hence the inclusive loops. The
// area must lie within the image.
int pixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) <= tolerance &&
                     std::abs(c.green() - colour.green()) <= tolerance &&
                     std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return count;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase once before the
// others. A slot whose name ends in _data fills the table of rows for the slot it is named after.
class CertificateRenderTest : public QObject {
    Q_OBJECT

private slots:
    // The faces must be registered before any slot draws or measures; otherwise Qt would
    // substitute other fonts and the pictures would say nothing about the layout.
    void initTestCase() { QCOMPARE(loadCertificateFonts(), QStringList()); }

    void everyFontIsItsEmbeddedFace() {
        const QImage device(10, 10, QImage::Format_RGB32);
        for (const CertificateFont& font : certificateFonts::all) {
            // QFontInfo describes the font that was actually matched, while QFont only repeats the
            // request. A face that failed to load therefore shows up here as another family.
            const QFontInfo info(certificateFont(font, device));
            const QString expected = font.face == FontFace::Display ? "Playfair Display"
                                     : font.face == FontFace::Text  ? "Inter"
                                                                    : "JetBrains Mono";
            QCOMPARE(info.family(), expected);
            QCOMPARE(info.weight(), font.weight);
            QCOMPARE(info.italic(), font.italic);
            // QFontInfo reports whole pixels, so the requested size is rounded before the
            // comparison.
            QCOMPARE(info.pixelSize(), int(std::lround(font.size)));
        }
    }

    void thePageSizeFollowsTheScale() {
        QCOMPARE(renderCertificate(sample(), trail, "noite", 1).size(), QSize(1123, 794));
        QCOMPARE(renderCertificate(sample(), trail, "papel", exportScale).size(),
                 QSize(3508, 2480));
        // 1123 by 794 times 1.25 is 1403.75 by 992.5, so the size has to be rounded, not cut off.
        QCOMPARE(renderCertificate(sample(), trail, "noite", 1.25).size(), QSize(1404, 993));
    }

    // The preview and the export are one drawing: the large page brought down to the small
    // one's size shows the same picture, apart from edge smoothing.
    void theSameDrawingAtAnyScale() {
        for (const char* theme : {"noite", "papel"}) {
            const QImage small = renderCertificate(sample(), trail, theme, 1);
            const QImage large =
                renderCertificate(sample(), trail, theme, 4)
                    .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // A channel may be off by 64 of 255 before its pixel counts, which leaves room for
            // smoothed edges. Of the 1123 × 794 = 891,662 pixels, fewer than 446 may differ.
            const double share = differingShare(small, large, 64);
            qDebug() << theme << share;
            QVERIFY2(share < 0.0005, theme);
        }
    }

    // Colours checked where the layout puts the glyphs: the first dot and dash of the top
    // border and of the left one (drawn turned a quarter).
    void theMorseBordersInEachTheme() {
        const CertificateLayout layout = layoutCertificate(sample(), trail, "", unmeasured);
        // At four pixels to the unit the sampled points lie well inside the marks, where no edge
        // smoothing mixes in the background and the colours can be compared exactly.
        constexpr double s = 4;
        for (const CertificateTheme* theme : certificateThemes) {
            const QImage page = renderCertificate(sample(), trail, theme->name, s);
            const MorseBorder& top = layout.borders[0];
            const MorseBorder& left = layout.borders[2];
            // P: a dot, then after a 4-unit gap a dash of 13.
            auto dotCentre = [](const MorseBorder& b) { return b.offset() + 2.2; };
            // Measured from the start of the run, the middle of the dash is at 4.4 + 4 + 6.5 =
            // 14.9 units, or 59.6 pixels at this scale.
            auto dashMiddle = [](const MorseBorder& b) { return b.offset() + 4.4 + 4 + 6.5; };
            QCOMPARE(page.pixelColor(int((top.x + dotCentre(top)) * s), int(top.y * s)),
                     cssColor(theme->dot));
            QCOMPARE(page.pixelColor(int((top.x + dashMiddle(top)) * s), int(top.y * s)),
                     cssColor(theme->dash));
            // On the left border the run goes down the page, so the distance is added to y and x
            // stays fixed.
            QCOMPARE(page.pixelColor(int(left.x * s), int((left.y + dotCentre(left)) * s)),
                     cssColor(theme->dot));
            QCOMPARE(page.pixelColor(int(left.x * s), int((left.y + dashMiddle(left)) * s)),
                     cssColor(theme->dash));
            // Just outside the run: background.
            QVERIFY(page.pixelColor(int((top.x + top.offset() - 3) * s), int(top.y * s)) !=
                    cssColor(theme->dot));
        }
    }

    void theCallsignLineOnlyWithACallsign() {
        constexpr double s = 2;
        // The area is given in layout units and scaled to pixels, so it starts at (600, 744) and
        // is 1046 by 84. The zero below also requires that nothing else in it comes near the dash
        // colour.
        const QRect callsignArea(int(300 * s), int(372 * s), int(523 * s), int(42 * s));
        for (const CertificateTheme* theme : certificateThemes) {
            const QColor dash = cssColor(theme->dash);
            const QImage with = renderCertificate(sample(), trail, theme->name, s);
            const QImage without = renderCertificate(sample(""), trail, theme->name, s);
            QVERIFY(pixelsNear(with, callsignArea, dash, 8) > 500);
            QCOMPARE(pixelsNear(without, callsignArea, dash, 8), 0);
        }
    }

    // The wording is the only difference between the two certificates: the subtitle and the
    // body change, everything above, between and below them stays.
    void theTwoWordingsDifferInTheirTextsAlone() {
        constexpr double s = 2;
        for (const CertificateTheme* theme : certificateThemes) {
            const QImage withTrail = renderCertificate(sample(), trail, theme->name, s);
            const QImage examOnly =
                renderCertificate(sample(), CertificateAchievement::ExamOnly, theme->name, s);
            // A strip across the full page width between two heights in layout units: 220 to 242
            // becomes 44 pixel rows from row 440. Rows between the bands used below, such as 215
            // to 220, are not compared.
            const auto band = [&](double top, double bottom) {
                return QRect(0, int(top * s), withTrail.width(), int((bottom - top) * s));
            };
            const auto differs = [&](const QRect& area) {
                // The comparison is exact, with no tolerance: both pages are drawn at the same
                // scale and theme, so unchanged parts must match pixel for pixel.
                return withTrail.copy(area) != examOnly.copy(area);
            };
            QVERIFY(differs(band(220, 242)));  // "DE CONCLUSÃO" / "DE APROVAÇÃO"
            QVERIFY(differs(band(436, 530)));  // the body's lines
            QVERIFY(!differs(band(0, 215)));   // title and everything above
            QVERIFY(!differs(band(248, 425))); // the name, its rule and the callsign
            QVERIFY(!differs(band(535, 794))); // statistics, seal, signature and footer
        }
    }

    // The learner's calendar day, not the UTC one.
    void theIssueDateOnTheLocalCalendar() {
        // The C library picks up the new zone at tzset, so the variable has to be set first. São
        // Paulo is three hours behind UTC: 01:30 on 6 March is still 22:30 on 5 March there. The
        // setting holds for the whole process, including the slots that run later.
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
        QCOMPARE(formatCertificateDate("2026-03-06T01:30:00.000Z"), "5 de março de 2026");
        QCOMPARE(formatCertificateNumericDate("2026-03-06T01:30:00.000Z"), "05/03/2026");
        QCOMPARE(formatCertificateDate("2025-12-31T12:00:00Z"), "31 de dezembro de 2025");
        // Text that is not a date gives an empty string.
        QCOMPARE(formatCertificateDate("ontem"), "");
    }

    // 120 characters do not fit at the smallest size: two lines, each within the 760 units
    // around the centre, far inside the frame, and nothing of the name's colour beyond them.
    void aVeryLongNameStaysInsideTheFrame_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");
        const QString words = QStringLiteral("Maria da Conceição Araújo Gonçalves de Magalhães "
                                             "Figueiredo Brandão Assunção Valadares Loureiro "
                                             "Simões Peixoto Conceição");
        // Guards the test's own data: QString counts UTF-16 units, and each accented letter here
        // must be a single one.
        QCOMPARE(words.size(), 120);
        QTest::newRow("words, with a callsign") << words << "PY2XYZ";
        QTest::newRow("words, no callsign") << words << "";
        // With no space to break at, the name has to be split inside the word.
        QTest::newRow("one word") << QString(120, QChar(0x00C9)) << "PY2XYZ"; // "É" × 120
    }

    void aVeryLongNameStaysInsideTheFrame() {
        QFETCH(QString, name);
        QFETCH(QString, call);
        Certificate certificate = sample(call.toStdString());
        certificate.name = name.toStdString();
        constexpr double s = 2;
        for (const CertificateTheme* theme : certificateThemes) {
            const QImage page = renderCertificate(certificate, trail, theme->name, s);
            QImage device(10, 10, QImage::Format_RGB32);
            // This painter draws nothing; it only lets the layout measure with the real fonts, so
            // that the lines found here are the ones on the rendered page. The image is declared
            // first because it must outlive the painter.
            QPainter measuring(&device);
            const CertificateLayout layout = layoutCertificate(
                certificate, trail, "", [&](const CertificateFont& font, std::string_view text) {
                    return textWidth(measuring, font, text);
                });
            QCOMPARE(layout.nameLines.size(), std::size_t(2));
            QCOMPARE(layout.nameFont.size, 26.0);
            // Not even two lines hold all of it.
            QVERIFY(layout.nameLines[1].text.ends_with("…"));
            for (const PlacedLine& line : layout.nameLines)
                QVERIFY(textWidth(measuring, layout.nameFont, line.text) <= nameMaxWidth);
            const QColor ink = cssColor(theme->text);
            for (const PlacedLine& line : layout.nameLines) {
                // The band runs from 24 units above the line's y to 6 below it, 60 pixel rows at
                // this scale.
                const QRect band(0, int((line.y - 24) * s), int(pageWidth * s), int(30 * s));
                // Cutting 181 units from each side of the 1123 leaves 761, just enough for the 760
                // a centred line may take, which run from 181.5 to 941.5.
                const int inside =
                    pixelsNear(page, band.adjusted(int(181 * s), 0, -int(181 * s), 0), ink, 24);
                QVERIFY2(inside > 2000, qPrintable(QString::fromStdString(line.text)));
                const QRect leftOfIt(band.left(), band.top(), int(180 * s), band.height());
                // 943 + 180 reaches the right edge at 1123. The two side areas stop one unit short
                // of the inner strip, so a smoothed edge at the limit is not counted as overflow.
                const QRect rightOfIt(int(943 * s), band.top(), int(180 * s), band.height());
                QCOMPARE(pixelsNear(page, leftOfIt, ink, 24), 0);
                QCOMPARE(pixelsNear(page, rightOfIt, ink, 24), 0);
            }
        }
    }

    void drawingLeavesThePainterAsItWas() {
        QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // The transform and pen are set to values a new painter does not have, so a drawing that
        // reset them to defaults instead of restoring them would fail too.
        painter.translate(5, 7);
        painter.setPen(QPen(Qt::red, 3));
        const QTransform before = painter.transform();
        // At 0.15 the page is about 168 by 119 pixels and fits the image even after the shift by
        // (5, 7).
        drawCertificate(painter, sample(), trail, noiteTheme, 0.15);
        QCOMPARE(painter.transform(), before);
        QCOMPARE(painter.pen(), QPen(Qt::red, 3));
    }
};

// The macro creates the application object before the slots run; Qt's fonts cannot be used without
// it.
QTEST_MAIN(CertificateRenderTest)
#include "certificate_render_test.moc"

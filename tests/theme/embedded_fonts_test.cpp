// The embedded fonts: every family the theme names is there, and the display serif draws
// numbers in lining figures, as tall as capitals ("Lição 1 de 40", not "4o").

#include "theme/font_registry.h"

#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>

class EmbeddedFontsTest : public QObject {
    Q_OBJECT

    static QRectF glyphBounds(const QRawFont& font, QChar c) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(c));
        return glyphs.isEmpty() ? QRectF() : font.boundingRect(glyphs.constFirst());
    }

private slots:
    void theThemesFamiliesAreEmbedded() {
        const QStringList families = ritmora::registerEmbeddedFonts();
        for (const char* family : {"Inter", "JetBrains Mono", "Playfair Display"})
            QVERIFY2(families.contains(QString::fromLatin1(family)), family);
    }

    void theDisplaySerifsDigitsAreAsTallAsCapitals_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("regular") << "PlayfairDisplay_400Regular.ttf";
        QTest::newRow("bold") << "PlayfairDisplay_700Bold.ttf";
        QTest::newRow("extra bold") << "PlayfairDisplay_800ExtraBold.ttf";
        QTest::newRow("italic") << "PlayfairDisplay_400Regular_Italic.ttf";
    }
    void theDisplaySerifsDigitsAreAsTallAsCapitals() {
        QFETCH(QString, file);
        const QRawFont font(QStringLiteral(":/fonts/") + file, 100);
        QVERIFY(font.isValid());
        const qreal capital = glyphBounds(font, QLatin1Char('H')).height();
        QVERIFY(capital > 0);
        // Old-style 0, 1 and 2 stand at x-height, about two thirds of a capital.
        for (const QChar digit : QStringLiteral("0123456789")) {
            const qreal height = glyphBounds(font, digit).height();
            QVERIFY2(
                height > 0.9 * capital,
                qPrintable(QStringLiteral("%1: %2 of %3").arg(digit).arg(height).arg(capital)));
        }
    }
};

QTEST_MAIN(EmbeddedFontsTest)

#include "embedded_fonts_test.moc"

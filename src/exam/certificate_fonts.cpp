/*
 * Makes the certificate's typefaces available to Qt and builds fonts from them.
 * loadCertificateFonts() asks the font database for each face, adds the embedded file when the
 * face is absent and asks again. certificateFont() refers to a face by family name only, so it
 * depends on that registration having happened; otherwise Qt substitutes another family.
 */
#include "exam/certificate_fonts.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <algorithm>

namespace ritmora::exam {

namespace {

QString familyOf(FontFace face) {
    switch (face) {
    case FontFace::Display:
        return QStringLiteral("Playfair Display");
    case FontFace::Text:
        return QStringLiteral("Inter");
    case FontFace::Mono:
        return QStringLiteral("JetBrains Mono");
    }
    return {};
}

// The embedded file of a face, as the font packages name them.
QString fileOf(const CertificateFont& font) {
    static const char* const weightNames[] = {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"};
    // Weight 600 gives index 2, SemiBold; the clamp keeps other weights inside the table.
    const int index = std::clamp((font.weight - 400) / 100, 0, 4);
    QString prefix;
    switch (font.face) {
    case FontFace::Display:
        prefix = QStringLiteral("PlayfairDisplay");
        break;
    case FontFace::Text:
        prefix = QStringLiteral("Inter");
        break;
    case FontFace::Mono:
        prefix = QStringLiteral("JetBrainsMono");
        break;
    }
    // The signature font, Display 500 italic, becomes
    // :/fonts/PlayfairDisplay_500Medium_Italic.ttf.
    return QStringLiteral(":/fonts/%1_%2%3%4.ttf")
        .arg(prefix)
        .arg(font.weight)
        .arg(QLatin1String(weightNames[index]))
        .arg(font.italic ? QStringLiteral("_Italic") : QString());
}

// Finding the family is not enough: with only some weights registered Qt would pick or imitate the
// nearest one, so weight and slant must both match.
bool hasFace(const CertificateFont& font) {
    const QString family = familyOf(font.face);
    for (const QString& style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) == font.weight &&
            QFontDatabase::italic(family, style) == font.italic)
            return true;
    return false;
}

QString describe(const CertificateFont& font) {
    return QStringLiteral("%1 %2%3")
        .arg(familyOf(font.face))
        .arg(font.weight)
        .arg(font.italic ? QStringLiteral(" italic") : QString());
}

} // namespace

QStringList loadCertificateFonts() {
    QStringList missing;
    for (const CertificateFont& font : certificateFonts::all) {
        if (hasFace(font))
            continue;
        QFontDatabase::addApplicationFont(fileOf(font));
        // Several fonts differ only in size, such as brandLine and caption at Text 600, so
        // contains() keeps a missing face from being listed twice.
        if (!hasFace(font) && !missing.contains(describe(font)))
            missing.append(describe(font));
    }
    return missing;
}

QFont certificateFont(const CertificateFont& font, const QPaintDevice& device) {
    QFont qfont;
    switch (font.face) {
    case FontFace::Display:
        qfont.setFamilies({familyOf(font.face), QStringLiteral("Georgia")});
        qfont.setStyleHint(QFont::Serif);
        break;
    case FontFace::Text:
        qfont.setFamilies({familyOf(font.face)});
        qfont.setStyleHint(QFont::SansSerif);
        break;
    case FontFace::Mono:
        qfont.setFamilies({familyOf(font.face)});
        qfont.setStyleHint(QFont::Monospace);
        break;
    }
    qfont.setWeight(QFont::Weight(font.weight));
    qfont.setItalic(font.italic);
    // A size of 50 at 96 dots per inch is 37.5 points, which Qt turns back into 50 pixels.
    qfont.setPointSizeF(font.size * 72.0 / device.logicalDpiY());
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(true);
    return qfont;
}

} // namespace ritmora::exam

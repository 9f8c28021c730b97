/*
 * Loads the .ttf files directly under the resource folder :/fonts and returns their family names,
 * sorted and without duplicates.
 */
#include "theme/font_registry.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QSet>

namespace ritmora {

QStringList registerEmbeddedFonts() {
    QSet<QString> families;
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (it.hasNext()) {
        const int id = QFontDatabase::addApplicationFont(it.next());
        // A font that fails to load gives -1 and is skipped; the others still register.
        if (id >= 0)
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                families.insert(family);
    }
    QStringList sorted(families.begin(), families.end());
    sorted.sort();
    return sorted;
}

} // namespace ritmora

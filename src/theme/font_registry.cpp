#include "theme/font_registry.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>
#include <QSet>

namespace ritmora {

QStringList registerEmbeddedFonts() {
    QSet<QString> families;
    QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (it.hasNext()) {
        // The resource is stored uncompressed: the font database reads it in place (the
        // program's mapped pages, shared with every other copy) instead of a copy on the heap.
        const QResource resource(it.next());
        const int id =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                      reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
                : QFontDatabase::addApplicationFont(resource.fileName());
        if (id >= 0)
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                families.insert(family);
    }
    QStringList sorted(families.begin(), families.end());
    sorted.sort();
    return sorted;
}

} // namespace ritmora

// Writes a sample certificate the way the program exports it, to look at or to time:
//   certificate_sample png|pdf|ppm THEME OUT [SCALE]   the page (ppm: raw pixels, any scale)
//   certificate_sample encode-png IN OUT               PNG-encode an image with the export's
//                                                      settings (to time against convert)
// The sample learner has a callsign; set RITMORA_SAMPLE_CALL= (empty) for one without.

#include "exam/certificate_export.h"
#include "exam/certificate_fonts.h"
#include "exam/certificate_painter.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace ritmora::exam;

namespace {

ritmora::state::Certificate sampleCertificate() {
    const char* call = std::getenv("RITMORA_SAMPLE_CALL");
    const char* name = std::getenv("RITMORA_SAMPLE_NAME");
    return {"RMR-2026-HZ8V-DDTM",
            name ? name : "Maria da Conceição Araújo",
            call ? call : "PY2XYZ",
            "2026-03-05T14:30:00.000Z",
            66.0 / 93.0,
            0.95,
            "0.7.1"};
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int usage() {
    std::fputs("usage: certificate_sample png|pdf|ppm THEME OUT [SCALE] | encode-png IN OUT\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return usage();
    const QStringList missing = loadCertificateFonts();
    if (!missing.isEmpty())
        std::fprintf(stderr, "missing fonts: %s\n", qPrintable(missing.join(", ")));

    const QString mode = args[0];
    if (mode == "encode-png") {
        const QImage image = QImageReader(args[1]).read();
        const std::optional<QByteArray> png = encodeSurface(image, "image/png");
        return png && write(args[2], *png) ? 0 : 1;
    }
    const std::string theme = args[1].toStdString();
    if (mode == "ppm") {
        const double scale = args.size() > 3 ? args[3].toDouble() : exportScale;
        QImage page = renderCertificate(sampleCertificate(), CertificateAchievement::TrailAndExam,
                                        theme, scale);
        page.convertTo(QImage::Format_RGB32);
        return page.save(args[2], "PPM") ? 0 : 1;
    }
    if (mode != "png" && mode != "pdf")
        return usage();
    const RenderedFile rendered =
        renderCertificateFile(sampleCertificate(), CertificateAchievement::TrailAndExam, theme,
                              mode == "png" ? ExportKind::Png : ExportKind::Pdf);
    if (!rendered.file) {
        std::fprintf(stderr, "%s\n", rendered.failure.c_str());
        return 1;
    }
    return write(args[2], rendered.file->bytes) ? 0 : 1;
}

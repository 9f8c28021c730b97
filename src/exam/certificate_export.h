#pragma once
// The certificate as a file: the page drawn at 3508 × 2480 pixels and encoded as a PNG, or as
// a JPEG inside a one-page PDF. Any thread, once the fonts are loaded (loadCertificateFonts on
// the interface thread); QImage and QPainter need nothing else from the interface.

#include "exam/certificate_achievement.h"
#include "exam/certificate_files.h"
#include "state/exam_record.h"

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>
#include <string_view>

namespace ritmora::exam {

inline constexpr std::string_view imageEncodingFailure = "Falha ao gerar a imagem";

// Compression of the exported PNG, on QImageWriter's quality scale (0 smallest, 100
// fastest). Chosen from bench/exam: see the README.
inline constexpr int pngWriterQuality = 75;

// The surface encoded as "image/png" or "image/jpeg"; `quality` (0 to 1) counts for JPEG
// only. None when the encoder gives nothing or the type is neither.
std::optional<QByteArray> encodeSurface(const QImage& surface, std::string_view mimeType,
                                        double quality = 1);

struct CertificateFile {
    std::string name; // before sanitising: saveDownload does that
    std::string mimeType;
    QByteArray bytes;
};

// The file or the failure's text.
struct RenderedFile {
    std::optional<CertificateFile> file;
    std::string failure;
};

// The page at the export size in the theme (a theme name), encoded as `kind` asks. The
// picture is opaque, so it is encoded without an alpha channel, marked 300 pixels per inch.
RenderedFile renderCertificateFile(const state::Certificate& certificate,
                                   CertificateAchievement achievement, std::string_view theme,
                                   ExportKind kind);

} // namespace ritmora::exam

/*
 * Draws the certificate once at export scale and wraps that picture as a PNG, or as a JPEG placed
 * in a PDF. Both routes go through encodeSurface, and a failed drawing or encoding comes back as a
 * RenderedFile without a file but with a message.
 */
#include "exam/certificate_export.h"

#include "exam/certificate_painter.h"
#include "exam/certificate_pdf.h"

#include <QBuffer>
#include <QImageWriter>
#include <cmath>
#include <span>

namespace ritmora::exam {

namespace {

// 300 dots per inch divided by 0.0254 metres per inch, rounded.
constexpr int dotsPerMeterAt300Dpi = 11811;

} // namespace

std::optional<QByteArray> encodeSurface(const QImage& surface, std::string_view mimeType,
                                        double quality) {
    QByteArray format;
    int writerQuality = 0;
    if (mimeType == "image/png") {
        format = "png";
        writerQuality = pngWriterQuality;
    } else if (mimeType == "image/jpeg") {
        format = "jpeg";
        // The 0 to 1 scale becomes Qt's 0 to 100, so 0.93 is written as 93.
        writerQuality = int(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
    } else {
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(writerQuality);
    if (surface.isNull() || !writer.write(surface) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

RenderedFile renderCertificateFile(const state::Certificate& certificate,
                                   CertificateAchievement achievement, std::string_view theme,
                                   ExportKind kind) {
    QImage page =
        renderCertificate(certificate, achievement, theme, exportScale, QImage::Format_RGB32);
    if (page.isNull())
        return {std::nullopt, std::string(imageEncodingFailure)};
    // Set after drawing, this only labels the finished pixels with their print density; it does
    // not resample them.
    page.setDotsPerMeterX(dotsPerMeterAt300Dpi);
    page.setDotsPerMeterY(dotsPerMeterAt300Dpi);

    const std::string name = certificateFileName(certificate, kind);
    if (kind == ExportKind::Png) {
        std::optional<QByteArray> png = encodeSurface(page, "image/png");
        if (!png)
            return {std::nullopt, std::string(imageEncodingFailure)};
        return {CertificateFile{name, "image/png", std::move(*png)}, {}};
    }
    const std::optional<QByteArray> jpeg = encodeSurface(page, "image/jpeg", pdfJpegQuality);
    if (!jpeg)
        return {std::nullopt, std::string(imageEncodingFailure)};
    // The span views the JPEG's bytes without copying them, so `jpeg` must outlive this call. The
    // pixel size describes the picture, the A4 size the page it goes on.
    const std::vector<std::uint8_t> pdf =
        buildCertificatePdf(std::span(reinterpret_cast<const std::uint8_t*>(jpeg->constData()),
                                      std::size_t(jpeg->size())),
                            page.width(), page.height(), a4LandscapeWidth, a4LandscapeHeight,
                            certificatePdfTitle(certificate));
    // This QByteArray constructor copies the bytes, so the result does not depend on the local
    // vector.
    return {CertificateFile{
                name, "application/pdf",
                QByteArray(reinterpret_cast<const char*>(pdf.data()), qsizetype(pdf.size()))},
            {}};
}

} // namespace ritmora::exam

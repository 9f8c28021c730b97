#pragma once
// The certificate as files and as the texts around them on the certificate screen: export
// size, preview scale, file names, the PDF title, dates and notes.

#include "state/exam_record.h"

#include <string>
#include <string_view>

namespace ritmora::exam {

// The export: the page at 300 pixels per inch, 3508 × 2480 pixels.
inline constexpr int exportWidthPx = 3508;
inline constexpr int exportHeightPx = 2480;
inline constexpr double exportScale = 3508.0 / 1123.0;
// JPEG quality of the picture inside the PDF, on the encoder's 0 to 1 scale.
inline constexpr double pdfJpegQuality = 0.93;

enum class ExportKind { Png, Pdf };
std::string_view exportKindLabel(ExportKind kind); // "PNG", "PDF"

struct PixelSize {
    int width;
    int height;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};
// The page's size in pixels at a scale, each side rounded to the nearest whole pixel.
PixelSize pagePixelSize(double scale);

// The preview's scale: the device pixel ratio (1 when the platform reports none) × 1.25, at
// most 3.
double previewScale(double devicePixelRatio);

// "Certificado Ritmora - " and the callsign, or the name without one; only "Certificado
// Ritmora" when that part would leave nothing in a file name (blank, or no letter a file name
// keeps). The file name before sanitising and before ".png" or ".pdf".
std::string certificateBaseName(const state::Certificate& certificate);
std::string certificateFileName(const state::Certificate& certificate, ExportKind kind);
// "Certificado Ritmora - " and the trimmed name, the callsign standing in for a blank one;
// only "Certificado Ritmora" without either. Every character is kept (pdfTextString).
std::string certificatePdfTitle(const state::Certificate& certificate);

// A calendar date in pt-BR: long "5 de março de 2025", numeric "05/03/2025".
std::string longPtBrDate(int year, int month, int day);
std::string numericPtBrDate(int year, int month, int day);

// "Nº {id} · emitido em {date} · transmissão {tx}% · recepção {rx}%", the percentages
// rounded down like every exam percentage.
std::string certificateScreenFooter(const state::Certificate& certificate,
                                    std::string_view numericDate);

// The notes under the save buttons.
std::string exportSavedNote(ExportKind kind, std::string_view path); // "{kind} salvo em {path}"
std::string exportFailedNote(std::string_view message); // "Não foi possível salvar: {message}"

} // namespace ritmora::exam

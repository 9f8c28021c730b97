/*
 * Supplies the sizes, file names, dates and notes that surround a certificate, as pure functions
 * of their arguments. The file name and the PDF title share withProduct but choose the person
 * differently: the file name prefers the callsign, the title the name.
 */
#include "exam/certificate_files.h"

#include "host/sanitize_file_name.h"
#include "text/unicode_text.h"
#include "text/whole_percent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace ritmora::exam {

std::string_view exportKindLabel(ExportKind kind) {
    return kind == ExportKind::Png ? "PNG" : "PDF";
}

// The page is 1123 × 794 units. A scale of 1.25 gives 1403.75 × 992.5, rounded to 1404 × 993;
// exportScale gives 3508 × 2480.
PixelSize pagePixelSize(double scale) {
    return {int(std::lround(1123 * scale)), int(std::lround(794 * scale))};
}

double previewScale(double devicePixelRatio) {
    // A ratio of zero or below counts as 1. The result is then 1.25 for a ratio of 1, 2.5 for 2,
    // and 3 from 2.4 upwards.
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    return std::min(3.0, ratio * 1.25);
}

namespace {

constexpr std::string_view product = "Certificado Ritmora";

std::string withProduct(std::string_view who) {
    return who.empty() ? std::string(product) : std::string(product) + " - " + std::string(who);
}

} // namespace

std::string certificateBaseName(const state::Certificate& certificate) {
    const std::string& who = certificate.call.empty() ? certificate.name : certificate.call;
    // Measured as the saved name will be, so a name of other scripts leaves no " - " behind.
    return host::sanitizeFileName(who).empty() ? std::string(product) : withProduct(who);
}

// The extension is added after the base name has been settled, so it plays no part in deciding
// whether the person's part is empty.
std::string certificateFileName(const state::Certificate& certificate, ExportKind kind) {
    return certificateBaseName(certificate) + (kind == ExportKind::Png ? ".png" : ".pdf");
}

std::string certificatePdfTitle(const state::Certificate& certificate) {
    const std::string name = text::trimWhiteSpace(certificate.name);
    // Both candidates are trimmed, so a blank callsign also ends as the product name alone.
    return withProduct(name.empty() ? text::trimWhiteSpace(certificate.call) : name);
}

std::string longPtBrDate(int year, int month, int day) {
    static constexpr std::array<const char*, 12> months{
        "janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // Only the month is checked, because it indexes the table; day and year are printed as given.
    if (month < 1 || month > 12)
        return {};
    return std::to_string(day) + " de " + months[std::size_t(month - 1)] + " de " +
           std::to_string(year);
}

std::string numericPtBrDate(int year, int month, int day) {
    std::array<char, 32> text{};
    // snprintf never writes past the buffer and always terminates it. The padding turns 5 March
    // 2025 into 05/03/2025.
    std::snprintf(text.data(), text.size(), "%02d/%02d/%04d", day, month, year);
    return text.data();
}

// The date arrives already formatted; only the percentages are formatted here.
std::string certificateScreenFooter(const state::Certificate& certificate,
                                    std::string_view numericDate) {
    return "Nº " + certificate.id + " · emitido em " + std::string(numericDate) +
           " · transmissão " + text::formatWholePercent(certificate.tx) + " · recepção " +
           text::formatWholePercent(certificate.rx);
}

std::string exportSavedNote(ExportKind kind, std::string_view path) {
    return std::string(exportKindLabel(kind)) + " salvo em " + std::string(path);
}

std::string exportFailedNote(std::string_view message) {
    return "Não foi possível salvar: " + std::string(message);
}

} // namespace ritmora::exam

#pragma once
// A one-page PDF showing one JPEG image over the whole page, written byte by byte: a header,
// six objects, the cross-reference table and the trailer. No PDF library is involved.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::exam {

// A4 landscape in points.
inline constexpr double a4LandscapeWidth = 841.89;
inline constexpr double a4LandscapeHeight = 595.28;

// `jpeg` is a complete baseline JPEG file of widthPx × heightPx pixels; it goes into the file
// unchanged. Lines end with a single line feed; numbers are written in their shortest
// decimal form ("841.89", "3508"). The title is the document's title that readers show.
std::vector<std::uint8_t> buildCertificatePdf(std::span<const std::uint8_t> jpeg, int widthPx,
                                              int heightPx, double pageWidth = a4LandscapeWidth,
                                              double pageHeight = a4LandscapeHeight,
                                              std::string_view title = "Certificado");

// A UTF-8 text as a PDF text string, delimiters included, keeping every character: plain
// printable ASCII as a literal "(…)" with a backslash before each backslash and parenthesis;
// any other text as UTF-16BE behind its byte-order mark, written in hexadecimal "<FEFF…>" so
// that no byte of it needs escaping. Ill-formed UTF-8 shows as U+FFFD.
std::string pdfTextString(std::string_view utf8);

// The shortest decimal text that reads back as the same number, never in exponent form.
std::string pdfNumber(double value);

} // namespace ritmora::exam

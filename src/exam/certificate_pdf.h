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
// decimal form ("841.89", "3508").
std::vector<std::uint8_t> buildCertificatePdf(std::span<const std::uint8_t> jpeg, int widthPx,
                                              int heightPx, double pageWidth = a4LandscapeWidth,
                                              double pageHeight = a4LandscapeHeight,
                                              std::string_view title = "Certificado");

// The title as a PDF literal string's content: a backslash before every backslash and
// parenthesis, then every byte outside printable ASCII removed, so accented letters vanish.
std::string escapePdfTitle(std::string_view title);

// The shortest decimal text that reads back as the same number, never in exponent form.
std::string pdfNumber(double value);

} // namespace ritmora::exam

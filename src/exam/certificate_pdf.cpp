/*
 * Builds a one-page PDF in memory that shows a single JPEG stretched over the whole page.
 * buildCertificatePdf appends six numbered objects to a byte buffer, noting where each one starts,
 * and then writes those positions as the cross-reference table that readers use to find them.
 * Positions are plain byte counts, so nothing may be inserted ahead of an object once it has been
 * written.
 */
#include "exam/certificate_pdf.h"

#include "text/unicode_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace ritmora::exam {

namespace {

// Append-only bytes, so size() is also the file offset of whatever is written next. take() moves
// the bytes out and is meant as the last call.
class PdfBuffer {
public:
    void text(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    void line(std::string_view s) {
        text(s);
        bytes_.push_back('\n');
    }
    void raw(std::span<const std::uint8_t> data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }
    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Cross-reference entries have a fixed length of 20 bytes, so offsets are padded with zeros: 15
// becomes "0000000015".
std::string tenDigits(std::size_t value) {
    std::array<char, 24> digits{};
    std::snprintf(digits.data(), digits.size(), "%010zu", value);
    return digits.data();
}

} // namespace

// PDF numbers allow no exponent, hence the fixed format, which gives the shortest digits that read
// back as the same value: 841.89 stays "841.89". The value should be finite.
std::string pdfNumber(double value) {
    std::array<char, 400> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed);
    return error == std::errc() ? std::string(digits.data(), end) : std::string("0");
}

std::string pdfTextString(std::string_view utf8) {
    const bool printableAscii = std::ranges::all_of(utf8, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte <= 0x7E;
    });
    // Plain ASCII becomes a bracketed literal with a backslash before brackets and backslashes.
    // Anything else, control characters included, becomes hexadecimal UTF-16, big-endian, after
    // the mark FEFF: "é" gives <FEFF00E9>.
    if (printableAscii) {
        std::string literal = "(";
        for (const char c : utf8) {
            if (c == '\\' || c == '(' || c == ')')
                literal += '\\';
            literal += c;
        }
        return literal + ")";
    }
    static constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string hex = "<FEFF";
    auto unit = [&](char32_t u) {
        for (int shift = 12; shift >= 0; shift -= 4)
            hex += hexDigits[(u >> shift) & 0xF];
    };
    for (const char32_t c : text::decodeUtf8(utf8)) {
        if (c < 0x10000) {
            unit(c);
        } else { // a surrogate pair
            // For U+1F600 the remainder is F600, which gives the units D83D and DE00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return hex + ">";
}

std::vector<std::uint8_t> buildCertificatePdf(std::span<const std::uint8_t> jpeg, int widthPx,
                                              int heightPx, double pageWidth, double pageHeight,
                                              std::string_view title) {
    const std::string w = pdfNumber(pageWidth);
    const std::string h = pdfNumber(pageHeight);
    // PDF draws an image into a unit square, so this matrix enlarges it to the page size. The
    // pixel size plays no part in that.
    const std::string content = "q " + w + " 0 0 " + h + " 0 0 cm /Im0 Do Q";

    PdfBuffer pdf;
    pdf.line("%PDF-1.4");
    pdf.line("%\xC3\xA2\xC3\xA3\xC3\x8F\xC3\x93"); // "%âãÏÓ": tells readers the file is binary

    // Object n is stored at index n - 1. Another object also needs a larger array and new counts
    // in "0 7" and /Size, which include the free entry 0.
    std::array<std::size_t, 6> offsets{};
    auto beginObject = [&](int number) {
        offsets[std::size_t(number - 1)] = pdf.size();
        pdf.line(std::to_string(number) + " 0 obj");
    };
    auto endObject = [&] {
        // Ends the line that text() left open, so that "endobj" stands on its own line.
        pdf.line("");
        pdf.line("endobj");
    };

    beginObject(1);
    pdf.text("<< /Type /Catalog /Pages 2 0 R >>");
    endObject();

    beginObject(2);
    pdf.text("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    endObject();

    beginObject(3);
    pdf.text("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + w + " " + h +
             "] /Resources << /XObject << /Im0 4 0 R >> >> /Contents 5 0 R >>");
    endObject();

    beginObject(4);
    // /Length counts the JPEG bytes alone, not the line break added after them. The data must be
    // an 8-bit, three-component JPEG to match the colour entries.
    pdf.line("<< /Type /XObject /Subtype /Image /Width " + std::to_string(widthPx) + " /Height " +
             std::to_string(heightPx) +
             " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length " +
             std::to_string(jpeg.size()) + " >>");
    pdf.line("stream");
    pdf.raw(jpeg);
    pdf.line("");
    pdf.text("endstream");
    endObject();

    beginObject(5);
    pdf.line("<< /Length " + std::to_string(content.size()) + " >>");
    pdf.line("stream");
    pdf.line(content);
    pdf.text("endstream");
    endObject();

    beginObject(6);
    pdf.text("<< /Title " + pdfTextString(title) + " /Creator (Ritmora) >>");
    endObject();

    // Taken before "xref" is written, because startxref must point at that word.
    const std::size_t xref = pdf.size();
    pdf.line("xref");
    pdf.line("0 7");
    pdf.line("0000000000 65535 f ");
    for (const std::size_t offset : offsets)
        pdf.line(tenDigits(offset) + " 00000 n ");

    pdf.line("trailer");
    pdf.line("<< /Size 7 /Root 1 0 R /Info 6 0 R >>");
    pdf.line("startxref");
    pdf.line(std::to_string(xref));
    pdf.line("%%EOF");
    return pdf.take();
}

} // namespace ritmora::exam

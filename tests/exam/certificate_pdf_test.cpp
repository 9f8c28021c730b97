/*
 * Takes apart the PDF that buildCertificatePdf makes around one JPEG picture, and pins its bytes
 * rather than opening it in a reader. The returned bytes become a string, so positions found in
 * the text are file offsets that can be held against the cross-reference table. The expected
 * pieces are written out in full, so a change in spacing, key order or object numbering fails
 * here. The two helpers that format text strings and numbers are also checked on their own.
 */
#include "exam/certificate_pdf.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

using namespace ritmora::exam;

namespace {

// A stand-in for JPEG bytes: any bytes go into the stream unchanged, including ones that
// look like PDF keywords or line ends.
const std::vector<std::uint8_t> fakeJpeg = [] {
    const std::string text = "\xFF\xD8\xFF\xE0 endstream\nendobj\r\n\x00\x01\xFF\xD9";
    return std::vector<std::uint8_t>(text.begin(), text.end());
}();

std::string asText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Searches from the end, so a keyword repeated earlier in the file does not win. std::stoul stops
// at the first character that is not a digit. The check is an EXPECT because ASSERT cannot be used
// in a function that returns a value.
std::size_t numberAfter(const std::string& pdf, const std::string& keyword) {
    const std::size_t at = pdf.rfind(keyword);
    EXPECT_NE(at, std::string::npos) << keyword;
    return std::stoul(pdf.substr(at + keyword.size()));
}

} // namespace

TEST(CertificatePdf, HeaderObjectsAndTheImageUnchanged) {
    const std::string pdf = asText(buildCertificatePdf(fakeJpeg, 3508, 2480));
    // The header is 9 + 1 + 8 + 1 = 19 bytes, so object 1 must start at offset 19.
    EXPECT_EQ(pdf.substr(0, 19), "%PDF-1.4\n%\xC3\xA2\xC3\xA3\xC3\x8F\xC3\x93\n");
    EXPECT_EQ(pdf.substr(19, 8), "1 0 obj\n");
    const std::string image = "<< /Type /XObject /Subtype /Image /Width 3508 /Height 2480 "
                              "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode "
                              "/Length " +
                              std::to_string(fakeJpeg.size()) + " >>\nstream\n" + asText(fakeJpeg) +
                              "\nendstream\nendobj\n";
    EXPECT_NE(pdf.find("4 0 obj\n" + image), std::string::npos);
    EXPECT_NE(pdf.find("3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 841.89 595.28] "
                       "/Resources << /XObject << /Im0 4 0 R >> >> /Contents 5 0 R >>\nendobj\n"),
              std::string::npos);
    // The search lands on the table and not on "startxref", which is followed by the offset
    // instead of "0 7". Size 7 counts the free entry 0 and objects 1 to 6.
    EXPECT_TRUE(pdf.ends_with("trailer\n<< /Size 7 /Root 1 0 R /Info 6 0 R >>\nstartxref\n" +
                              std::to_string(pdf.rfind("xref\n0 7")) + "\n%%EOF\n"));
}

TEST(CertificatePdf, ContentStreamOfTheDefaultPageIs36Bytes) {
    const std::string pdf = asText(buildCertificatePdf(fakeJpeg, 10, 10));
    const std::string content = "q 841.89 0 0 595.28 0 0 cm /Im0 Do Q";
    ASSERT_EQ(content.size(), 36u);
    EXPECT_NE(pdf.find("5 0 obj\n<< /Length 36 >>\nstream\n" + content + "\nendstream\nendobj\n"),
              std::string::npos);

    // Another page size: the numbers in their shortest form, and a length that follows.
    const std::string letter = asText(buildCertificatePdf(fakeJpeg, 10, 10, 612, 792.5));
    // 612 is three characters shorter than 841.89 and 792.5 one shorter than 595.28, so 36 becomes
    // 32.
    EXPECT_NE(letter.find("<< /Length 32 >>\nstream\nq 612 0 0 792.5 0 0 cm /Im0 Do Q\n"),
              std::string::npos);
}

TEST(CertificatePdf, CrossReferenceEntriesPointAtEachObject) {
    const std::string pdf = asText(
        buildCertificatePdf(fakeJpeg, 3508, 2480, 841.89, 595.28, "Certificado Ritmora - (Ze)"));
    const std::size_t xref = numberAfter(pdf, "startxref\n");
    ASSERT_EQ(pdf.substr(xref, 5), "xref\n");
    const std::string table = pdf.substr(xref);
    const std::string head = "xref\n0 7\n0000000000 65535 f \n";
    ASSERT_EQ(table.substr(0, head.size()), head);
    for (int n = 1; n <= 6; ++n) {
        // Entries are exactly 20 bytes and start after the one for object 0, which belongs to the
        // head: object 3 is at 40.
        const std::string entry = table.substr(head.size() + std::size_t(n - 1) * 20, 20);
        ASSERT_TRUE(std::regex_match(entry, std::regex("[0-9]{10} 00000 n \n"))) << entry;
        const std::size_t offset = std::stoul(entry.substr(0, 10));
        EXPECT_EQ(pdf.substr(offset, 8), std::to_string(n) + " 0 obj\n") << "object " << n;
        EXPECT_TRUE(offset == 19 || pdf[offset - 1] == '\n');
    }
    EXPECT_NE(pdf.find("6 0 obj\n<< /Title (Certificado Ritmora - \\(Ze\\)) /Creator (Ritmora) >>"),
              std::string::npos);
}

struct TextStringCase {
    const char* text;
    const char* written;
};

class PdfTextString : public ::testing::TestWithParam<TextStringCase> {};

// One character outside printable ASCII turns the whole string into hexadecimal, where parentheses
// need no backslash: "(" is then 0028.
TEST_P(PdfTextString, AsciiLiteralOrUtf16WithItsByteOrderMark) {
    EXPECT_EQ(pdfTextString(GetParam().text), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfTextString,
    ::testing::Values(
        TextStringCase{"~ ok", "(~ ok)"}, TextStringCase{"", "()"},
        TextStringCase{"a(b)c\\d", "(a\\(b\\)c\\\\d)"},
        // "é" U+00E9, "ç" U+00E7, "ã" U+00E3: one UTF-16 unit each, the rest as ASCII.
        TextStringCase{"Zé (ção)", "<FEFF005A00E90020002800E700E3006F0029>"},
        TextStringCase{"Иван", "<FEFF041804320430043D>"},
        // Outside the Basic Multilingual Plane: a surrogate pair.
        TextStringCase{"a\U0001F4FB", "<FEFF0061D83DDCFB>"},
        // Controls are characters too; broken UTF-8 shows as the replacement character.
        TextStringCase{"a\tb", "<FEFF006100090062>"}, TextStringCase{"a\xC3", "<FEFF0061FFFD>"}));

TEST(CertificatePdf, NumbersInTheirShortestDecimalForm) {
    EXPECT_EQ(pdfNumber(841.89), "841.89");
    EXPECT_EQ(pdfNumber(595.28), "595.28");
    EXPECT_EQ(pdfNumber(3508), "3508");
    EXPECT_EQ(pdfNumber(0.1), "0.1");
    // PDF has no exponent notation, so large values must be written out in digits.
    EXPECT_EQ(pdfNumber(1e21), "1000000000000000000000");
}

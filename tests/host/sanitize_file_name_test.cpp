/*
 * Runs sanitizeFileName over a table of names, one test for each row. Together the rows expect
 * accents to fall back to the plain letter, other characters outside the allowed set to be
 * dropped, and runs of blanks to shrink to one and vanish at both ends.
 */
#include "host/sanitize_file_name.h"

#include <gtest/gtest.h>

namespace ritmora::host {
namespace {

struct FileNameCase {
    const char* name;
    const char* sanitized;
};

class SanitizeFileName : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(SanitizeFileName, AsciiLettersDigitsDotUnderscoreBlankHyphen) {
    EXPECT_EQ(sanitizeFileName(GetParam().name), GetParam().sanitized);
}

// Slashes go but dots stay, so "../../etc/passwd" becomes "....etcpasswd".
INSTANTIATE_TEST_SUITE_P(
    Cases, SanitizeFileName,
    ::testing::Values(FileNameCase{"Certificado Ritmora - PU2ABC/P.png",
                                   "Certificado Ritmora - PU2ABCP.png"},
                      FileNameCase{"Certificado Ritmora - João Conceição.pdf",
                                   "Certificado Ritmora - Joao Conceicao.pdf"},
                      FileNameCase{"  Ana   (Zé)\t Silva_1.pdf ", "Ana Ze Silva_1.pdf"},
                      FileNameCase{"Certificado Ritmora - Иван.pdf", "Certificado Ritmora - .pdf"},
                      FileNameCase{"../../etc/passwd", "....etcpasswd"}, FileNameCase{"", ""}));

} // namespace
} // namespace ritmora::host

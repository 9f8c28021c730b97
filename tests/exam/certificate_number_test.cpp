#include "exam/certificate_number.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace ritmora::exam;

struct NumberCase {
    const char* name;
    const char* callsign;
    const char* date;
    const char* number;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.number;
}

class CertificateNumber : public ::testing::TestWithParam<NumberCase> {};

// Expected numbers come from a separate reference implementation of the two hashes.
TEST_P(CertificateNumber, KnownNumbers) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(certificateNumber(c.name, c.callsign, c.date), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CertificateNumber,
    ::testing::Values(
        NumberCase{"Maria Silva", "PY2ABC", "2026-12-20T05:30:00.000Z", "RMR-2026-HZ8V-DDTM"},
        // No callsign: two bars in a row.
        NumberCase{"Jos\u00e9 Souza", "", "2027-01-02T10:00:00Z", "RMR-2027-X88P-772T"},
        NumberCase{"Jose Souza", "", "2027-01-02T10:00:00Z", "RMR-2027-VK7M-FKKD"},
        // A character outside the Basic Multilingual Plane is one step of the hashes.
        NumberCase{"Ana \U0001F4FB", "PU1XYZ", "2026-03-04T00:00:00Z", "RMR-2026-GKCZ-FXAZ"},
        NumberCase{"", "", "", "RMR--4GKG-ZNPV"}));

TEST(CertificateNumberForm, ShapeAndDeterminism) {
    const std::regex form("RMR-2026-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}");
    std::set<std::string> seen;
    for (const char* name : {"Ana", "Ana ", "ana", "Bruno Costa", "Zé", "Zé\u0301"}) {
        const std::string number = certificateNumber(name, "PY1AA", "2026-05-01T12:00:00.000Z");
        EXPECT_EQ(number.size(), 18u) << number;
        EXPECT_TRUE(std::regex_match(number, form)) << number;
        EXPECT_EQ(certificateNumber(name, "PY1AA", "2026-05-01T12:00:00.000Z"), number);
        seen.insert(number);
    }
    EXPECT_EQ(seen.size(), 6u);
    // Moving text between the fields changes the number: the bars take part in the hashes.
    EXPECT_NE(certificateNumber("Ana", "PY1AA", "2026-05-01T12:00:00Z"),
              certificateNumber("AnaP", "Y1AA", "2026-05-01T12:00:00Z"));
}

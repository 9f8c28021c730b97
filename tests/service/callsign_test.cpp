/*
 * Sends typed callsigns through one normaliser, which gives either the upper-case form to store or
 * no value. Stray spaces and line ends are refused, not trimmed.
 */
#include "rules/callsign.h"

#include <gtest/gtest.h>

namespace ritmora::service {
namespace {

TEST(ServiceCallsign, AcceptsTheProgramsShapesInUpperCase) {
    const std::pair<const char*, const char*> accepted[] = {
        {"PU2ABC", "PU2ABC"}, {"pu2abc", "PU2ABC"},       {"PU2ABC/P", "PU2ABC/P"},
        {"A2A", "A2A"},       {"1A2B", "1A2B"},           {"22A", "22A"},
        {"PY2RTM", "PY2RTM"}, {"ZZZ9ABCDZ", "ZZZ9ABCDZ"}, {"py2abc/mm12", "PY2ABC/MM12"},
    };
    for (const auto& [typed, stored] : accepted) {
        const auto call = normalizedCallsign(typed);
        ASSERT_TRUE(call.has_value()) << typed;
        EXPECT_EQ(*call, stored);
    }
}

// Some rows lie one step past an accepted shape: /ABCDE has five characters where /MM12 has four,
// and ZZZ9ABCDEZ has six letters after the digit where ZZZ9ABCDZ has five.
TEST(ServiceCallsign, RefusesEveryOtherShape) {
    for (const char* typed :
         {"PU2", "2A", "ABCD1X", "PU2ABC1", "", "PU2 ABC", " PU2ABC", "PU2ABC/", "PU2ABC/ABCDE",
          "PU2ABC/P/Q", "ZZZ9ABCDEZ", "PÚ2ABC", "PU2AB-C", "<b>PU2ABC</b>", "PU2ABC\n"})
        EXPECT_FALSE(normalizedCallsign(typed).has_value()) << typed;
}

} // namespace
} // namespace ritmora::service

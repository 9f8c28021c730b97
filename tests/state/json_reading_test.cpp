// Reading JSON text from outside the program: nesting counted outside strings only, and text
// nested deeper than the limit refused before it is parsed.

#include "state/json_reading.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ritmora::state {
namespace {

std::string nested(int depth, const std::string& inside = "") {
    return std::string(std::size_t(depth), '[') + inside + std::string(std::size_t(depth), ']');
}

TEST(NestsDeeperThan, CountsOnlyTheBracketsOutsideStrings) {
    struct Case {
        std::string text;
        int maxDepth;
        bool deeper;
    };
    const Case cases[] = {
        {"", 0, false},
        {"1", 0, false},
        {"[]", 0, true},
        {"[]", 1, false},
        {R"({"a":[{"b":1}]})", 3, false},
        {R"({"a":[{"b":1}]})", 2, true},
        {"[[],[],[]]", 2, false}, // siblings are not nested
        {R"(["[[[[", "{{{{"])", 1, false},
        {R"(["\"[[[["])", 1, false},  // an escaped quote does not end the string
        {R"(["\\", [[]]])", 1, true}, // an escaped backslash does not escape the quote
        {R"(["\\", [[]]])", 3, false},
        {nested(64), 64, false},
        {nested(65), 64, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nestsDeeperThan(c.text, c.maxDepth), c.deeper) << c.text << " " << c.maxDepth;
}

TEST(ReadJsonText, RefusesWhatIsNotJsonOrNestsTooDeepWithoutThrowing) {
    EXPECT_EQ(readJsonText(R"({"a":[1,2]})"), Json::parse(R"({"a":[1,2]})"));
    EXPECT_EQ(readJsonText(nested(maxJsonDepth, "1")), Json::parse(nested(maxJsonDepth, "1")));
    for (const std::string& refused :
         {std::string(), std::string("{"), std::string("{\"a\":}"), std::string("[1,]"),
          std::string("\"\xff\""), nested(maxJsonDepth + 1), std::string(100000, '['),
          nested(100000)})
        EXPECT_TRUE(readJsonText(refused).is_discarded()) << refused.substr(0, 40);
}

} // namespace
} // namespace ritmora::state

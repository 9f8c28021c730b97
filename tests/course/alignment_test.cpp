#include "course/alignment.h"

#include <gtest/gtest.h>

namespace ritmora::course {
namespace {

// One entry written as "E>A:mark" with "_" for an absent token and "·" for a space.
std::string describe(const AlignedEntry& e) {
    auto token = [](const std::optional<morse::Token>& t) {
        return !t ? std::string("_") : *t == " " ? std::string("·") : *t;
    };
    return token(e.expected) + ">" + token(e.actual) + ":" + std::string(markName(e.mark));
}

std::vector<std::string> describe(const Alignment& a) {
    std::vector<std::string> out;
    for (const auto& e : a.aligned)
        out.push_back(describe(e));
    return out;
}

TEST(AlignText, Cases) {
    struct Case {
        const char* expected;
        const char* received;
        std::vector<std::string> entries;
        int total;
        int correct;
        double accuracy;
    };
    const Case cases[] = {
        {"CQ DE", "CQ DF", {"C>C:ok", "Q>Q:ok", "·>·:ok", "D>D:ok", "E>F:wrong"}, 4, 3, 0.75},
        {"ABC", "AC", {"A>A:ok", "B>_:missing", "C>C:ok"}, 3, 2, 2.0 / 3},
        {"AAB", "AB", {"A>_:missing", "A>A:ok", "B>B:ok"}, 3, 2, 2.0 / 3},
        {"AB", "BA", {"A>B:wrong", "B>A:wrong"}, 2, 0, 0},
        {"CQ", "CQQ", {"C>C:ok", "_>Q:extra", "Q>Q:ok"}, 2, 2, 2.0 / 3},
        {"CQ CQ", "CQCQ", {"C>C:ok", "Q>Q:ok", "·>_:missing", "C>C:ok", "Q>Q:ok"}, 4, 4, 1},
        {"CQCQ", "CQ CQ", {"C>C:ok", "Q>Q:ok", "_>·:extra", "C>C:ok", "Q>Q:ok"}, 4, 4, 1},
        {"", "", {}, 0, 0, 1},
        {"#$%", " ~ ", {}, 0, 0, 1},
        {"ABC", "", {"A>_:missing", "B>_:missing", "C>_:missing"}, 3, 0, 0},
        {"", "XY", {"_>X:extra", "_>Y:extra"}, 0, 0, 0},
        {"KN <SK>",
         "KN SK",
         {"K>K:ok", "N>N:ok", "·>·:ok", "_>S:extra", "<SK>>K:wrong"},
         3,
         2,
         0.5},
        {"  cq   de ", "CQ\tDE", {"C>C:ok", "Q>Q:ok", "·>·:ok", "D>D:ok", "E>E:ok"}, 4, 4, 1},
    };
    for (const Case& c : cases) {
        const Alignment a = alignText(c.expected, c.received);
        EXPECT_EQ(describe(a), c.entries) << '"' << c.expected << "\" / \"" << c.received << '"';
        EXPECT_EQ(a.total, c.total) << c.expected;
        EXPECT_EQ(a.correct, c.correct) << c.expected;
        EXPECT_DOUBLE_EQ(a.accuracy, c.accuracy) << c.expected;
    }
}

} // namespace
} // namespace ritmora::course

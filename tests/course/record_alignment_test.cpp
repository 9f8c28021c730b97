#include "course/record_alignment.h"
#include "state/memory_key_value_store.h"
#include "state/progress_store.h"

#include <gtest/gtest.h>
#include <ostream>

namespace ritmora::state {
void PrintTo(const AlignedResult& result, std::ostream* out) {
    *out << (result.expected ? "\"" + *result.expected + "\"" : "extra")
         << (result.ok ? " ok" : " wrong");
}
} // namespace ritmora::state

using namespace ritmora;

// "dfx" against "DE": the D matches, the F is extra and the X takes the place of the E.
TEST(RecordAlignment, EachPositionCountsForItsExpectedToken) {
    const std::vector<state::AlignedResult> expected{
        {"C", true}, {"Q", true}, {" ", true}, {"D", true}, {std::nullopt, false}, {"E", false}};
    EXPECT_EQ(course::alignedResults(course::alignText("CQ DE", "cq dfx")), expected);
}

TEST(RecordAlignment, CopiedCharactersCountForTheirExpectedOnes) {
    state::MemoryKeyValueStore kv;
    state::ProgressStore store = state::createProgressStore(kv);
    state::recordAlignment(store, course::alignedResults(course::alignText("CQ DE", "cq dfx")),
                           state::Direction::Rx);
    const auto& chars = store.get()->chars;
    EXPECT_EQ(chars.size(), 4u); // the space and the extra X count for nothing
    EXPECT_EQ(chars.at("C").rxOk, 1);
    EXPECT_EQ(chars.at("D").rxTotal, 1);
    EXPECT_EQ(chars.at("E").rxOk, 0);
    EXPECT_EQ(chars.at("E").rxTotal, 1);
    EXPECT_EQ(chars.at("E").recent, std::vector<int>{0});
    EXPECT_EQ(chars.at("E").txTotal, 0);
}

#include "course/record_alignment.h"
#include "state/memory_key_value_store.h"

#include <gtest/gtest.h>

using namespace ritmora;

TEST(RecordAlignment, CopiedCharactersCountForTheirExpectedOnes) {
    state::MemoryKeyValueStore kv;
    state::ProgressStore store = state::createProgressStore(kv);
    course::recordAlignment(store, course::alignText("CQ DE", "cq dfx"), state::Direction::Rx);
    const auto& chars = store.get()->chars;
    EXPECT_EQ(chars.size(), 4u); // the space and the extra X count for nothing
    EXPECT_EQ(chars.at("C").rxOk, 1);
    EXPECT_EQ(chars.at("D").rxTotal, 1);
    EXPECT_EQ(chars.at("E").rxOk, 0);
    EXPECT_EQ(chars.at("E").rxTotal, 1);
    EXPECT_EQ(chars.at("E").recent, std::vector<int>{0});
    EXPECT_EQ(chars.at("E").txTotal, 0);
}

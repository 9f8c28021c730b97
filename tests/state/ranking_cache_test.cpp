// The ranking cache as typed rows: which JSON rows are rows, and what the store does with a
// stored list that no longer reads as one.

#include "state/learner_stores.h"
#include "state/ranking_cache.h"
#include "state/sqlite_key_value_store.h"
#include "state/store_keys.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ritmora::state {
namespace {

using testing::TempDir;

TEST(RankingRowOf, ReadsEveryFieldAndTakesDefaultsForAbsentOrNullOnes) {
    const Json full = Json::parse(R"({"pos":2,"me":true,"call":"PY2XYZ","name":"Ana",
        "score":4310,"stages":3,"accuracy":0.92,"seconds":3660,"extra":[1,2]})");
    // The row must match although the JSON also holds "extra", so a key the row has no field for
    // does not refuse it.
    EXPECT_EQ(rankingRowOf(full), (RankingRow{2, true, "PY2XYZ", "Ana", 4310, 3, 0.92, 3660}));
    // Only "pos" is required; an absent field takes the value RankingRow gives it by default.
    EXPECT_EQ(rankingRowOf(Json::parse(R"({"pos":1})")), RankingRow{.pos = 1});
    // Null counts as absent for the optional fields alone: the refusal cases include {"pos":null}.
    EXPECT_EQ(rankingRowOf(Json::parse(R"({"pos":1,"me":null,"call":null,"accuracy":null,
        "score":null})")),
              RankingRow{.pos = 1});
    // A service that writes every number as a double.
    EXPECT_EQ(rankingRowOf(Json::parse(R"({"pos":3.0,"score":12.0,"seconds":9007199254740992})")),
              (RankingRow{.pos = 3, .score = 12, .seconds = 9007199254740992}));
}

TEST(RankingRowOf, RefusesRowsOfTheWrongShapeOrRange) {
    // From "me":1 on, each case keeps "pos" at a valid 1, so a refusal can only come from the
    // other field. The large numbers probe edges: 2147483648 is one more than a 32-bit int holds,
    // and 9007199254740993 is 2^53 + 1, just past the value accepted above and the first whole
    // number a double cannot hold. A value such as 1e300 has to be range-checked before it is
    // converted, because casting an out-of-range double to an integer is undefined in C++.
    for (const char* row : {R"(7)",
                            R"("PY2XYZ")",
                            R"(null)",
                            R"([{"pos":1}])",
                            R"({})",
                            R"({"pos":null})",
                            R"({"pos":0})",
                            R"({"pos":-1})",
                            R"({"pos":"1"})",
                            R"({"pos":1.5})",
                            R"({"pos":1e300})",
                            R"({"pos":2147483648})",
                            R"({"pos":18446744073709551615})",
                            R"({"pos":1,"me":1})",
                            R"({"pos":1,"me":"yes"})",
                            R"({"pos":1,"me":{}})",
                            R"({"pos":1,"call":5})",
                            R"({"pos":1,"call":["PY2XYZ"]})",
                            R"({"pos":1,"name":false})",
                            R"({"pos":1,"score":-1})",
                            R"({"pos":1,"score":"10"})",
                            R"({"pos":1,"score":3.6e79})",
                            R"({"pos":1,"score":9007199254740993})",
                            R"({"pos":1,"score":0.5})",
                            R"({"pos":1,"stages":-1})",
                            R"({"pos":1,"stages":2147483648})",
                            R"({"pos":1,"seconds":3.6e79})",
                            R"({"pos":1,"seconds":1e300})",
                            R"({"pos":1,"seconds":-1e300})",
                            R"({"pos":1,"accuracy":1.5})",
                            R"({"pos":1,"accuracy":-0.1})",
                            R"({"pos":1,"accuracy":"0.9"})",
                            R"({"pos":1,"accuracy":true})"}) {
        // One bad optional field refuses the whole row; it does not fall back to its default as a
        // null would.
        EXPECT_EQ(rankingRowOf(Json::parse(row)), std::nullopt) << row;
    }
}

TEST(ValidRankingRows, KeepsTheRowsInOrderAndLeavesTheOthersOut) {
    const Json rows =
        Json::parse(R"([{"pos":1,"me":"yes"},{"pos":2},7,{"pos":3,"me":true},null,{"pos":4}])");
    // The rows left keep their own "pos" and are not renumbered: six elements go in, and the three
    // that come out start at 2.
    EXPECT_EQ(validRankingRows(rows),
              (std::vector<RankingRow>{{.pos = 2}, {.pos = 3, .me = true}, {.pos = 4}}));
    // An object that would pass as a single row is still not a list, so the result is empty and
    // not a list of one.
    EXPECT_TRUE(validRankingRows(Json::parse(R"({"pos":1})")).empty());
}

TEST(RankingCacheJson, ReadsBackAsWritten) {
    // Between them the two rows leave out a name, a call and an accuracy. These must come back as
    // absent, not as "" or 0, while the second row's real zeros for score, stages and seconds stay
    // zeros.
    const RankingCache cache{{RankingRow{1, true, "PY2XYZ", std::nullopt, 99, 2, 0.5, 61},
                              RankingRow{2, false, std::nullopt, "Ana", 0, 0, std::nullopt, 0}},
                             "2026-12-20T08:00:00.000Z"};
    EXPECT_EQ(rankingFromJson(rankingToJson(cache)), cache);
    // The store tests below lean on this: the empty cache that replaces a damaged one must itself
    // read back as sound at the next start.
    EXPECT_EQ(rankingFromJson(rankingToJson(RankingCache{})), RankingCache{});
}

class RankingStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    // Copies are found by prefix because the rest of their key is not fixed by the test.
    std::vector<std::string> damagedCopies() {
        std::vector<std::string> copies;
        for (std::string& key : kv->keys())
            if (key.starts_with("damaged.cw.ranking.v1."))
                copies.push_back(std::move(key));
        return copies;
    }

    // The order of these two members matters: opening kv needs dir, and since members are
    // destroyed in reverse, the connection closes before dir goes.
    TempDir dir;
    std::unique_ptr<SqliteKeyValueStore> kv = SqliteKeyValueStore::open(dir.db());
};

TEST_P(RankingStoreTest, AStoredListThatIsNoLongerOneIsSetAsideOnceAndNotReadAgain) {
    const std::string& damaged = GetParam();
    // The text goes in before any LearnerStores exists, so the stores meet it as something left by
    // an earlier run.
    kv->set(keys::ranking, damaged);
    {
        LearnerStores stores(*kv);
        EXPECT_EQ(*stores.ranking.get(), RankingCache{});
        EXPECT_TRUE(stores.takeDamagedRecords());
        // An assertion that stops the test, since the next line indexes the first copy.
        ASSERT_EQ(damagedCopies().size(), 1u);
        EXPECT_EQ(kv->get(damagedCopies()[0]), damaged) << "kept as it was";
        EXPECT_EQ(kv->get(keys::ranking), stores.ranking.currentText()) << "replaced at once";
    }
    // The next start finds the empty cache: nothing to set aside, nothing to report.
    LearnerStores next(*kv);
    EXPECT_FALSE(next.takeDamagedRecords());
    EXPECT_EQ(*next.ranking.get(), RankingCache{});
    // Still the copy from the first start; setting the list aside a second time would make it two.
    EXPECT_EQ(damagedCopies().size(), 1u);
}

// One bad row condemns a stored list as a whole, where validRankingRows would drop just that row:
// the list ending in 7 yields an empty cache although its first row is good. The two texts built
// from repeated brackets are well-formed JSON, there for their depth: 100,000 levels in one, and
// 100 levels inside "rows" in the other.
INSTANTIATE_TEST_SUITE_P(
    DamagedCaches, RankingStoreTest,
    ::testing::Values(R"({"rows":[{"pos":1,"me":"yes"}],"at":null})",
                      R"({"rows":[{"pos":1,"me":true},7]})", R"({"rows":{"pos":1}})",
                      R"({"rows":[{"pos":1,"seconds":1e300}]})",
                      R"({"rows":[{"pos":1,"score":3.6e79}]})", R"({"rows":[],"at":5})",
                      R"({"rows":null})", R"([{"pos":1}])", R"("rows")",
                      std::string(100000, '[') + std::string(100000, ']'),
                      R"({"rows":[)" + std::string(100, '[') + std::string(100, ']') + "]}"));

TEST(RankingStore, AStoredListOfRowsIsReadWithItsRows) {
    TempDir dir;
    auto kv = SqliteKeyValueStore::open(dir.db());
    kv->set(keys::ranking,
            R"({"rows":[{"pos":1,"me":false,"call":"PY2AAA","score":50},{"pos":2,"me":true}],)"
            R"("at":"2026-12-20T08:00:00.000Z"})");
    LearnerStores stores(*kv);
    // The counterpart to the damaged cases: a sound list must raise no report, even though its
    // second row has no more than "pos" and "me".
    EXPECT_FALSE(stores.takeDamagedRecords());
    EXPECT_EQ(*stores.ranking.get(),
              (RankingCache{{{.pos = 1, .call = "PY2AAA", .score = 50}, {.pos = 2, .me = true}},
                            "2026-12-20T08:00:00.000Z"}));
}

} // namespace
} // namespace ritmora::state

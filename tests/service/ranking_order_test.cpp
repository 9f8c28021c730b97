/*
 * Covers the two steps behind a ranking answer: a comparator that puts entries in order, and a
 * builder that turns the leading entries and the asker's own into JSON. The builder takes
 * positions as already set on the entries.
 */
#include "rules/ranking_order.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ritmora::service {
namespace {

RankedEntry entry(std::string id, std::int64_t score, int stages, std::optional<double> accuracy,
                  UnixSeconds reachedAt) {
    RankedEntry e;
    e.installId = std::move(id);
    e.callsign = "PY2" + e.installId;
    e.score = score;
    e.stages = stages;
    e.accuracy = accuracy;
    e.reachedAt = reachedAt;
    return e;
}

TEST(ServiceRankingOrder, OrdersByScoreThenStagesThenAccuracyThenEarliestUpload) {
    // b leads on score and c on stages. d, h and e share accuracy 0.5, so the times 30, 30 and 40
    // put e last, and d comes before h by identifier. f follows with accuracy 0, ahead of g, whose
    // earlier upload doesn't help.
    std::vector<RankedEntry> rows = {
        entry("g", 100, 1, std::nullopt, 10), // no accuracy: below accuracy 0
        entry("f", 100, 1, 0.0, 50),          entry("e", 100, 1, 0.5, 40),
        entry("d", 100, 1, 0.5, 30), // the same figures, reached earlier
        entry("c", 100, 2, 0.1, 90),          entry("b", 200, 0, std::nullopt, 99),
        entry("h", 100, 1, 0.5, 30), // same as d in every figure: the identifier decides
    };
    std::sort(rows.begin(), rows.end(), ranksBefore);
    std::string order;
    for (const auto& row : rows)
        order += row.installId;
    EXPECT_EQ(order, "bcdhefg");
    for (const auto& row : rows)
        EXPECT_FALSE(ranksBefore(row, row));
}

TEST(ServiceRankingOrder, AnswersTheTopAndTheAskersOwnRowMarkedMe) {
    std::vector<RankedEntry> top = {entry("a", 300, 1, 0.9, 1), entry("b", 200, 1, 0.9, 1)};
    top[0].position = 1;
    top[1].position = 2;
    top[1].callsign.reset();
    top[1].name = "Zé";
    top[0].name = "Ana"; // a callsign hides the name

    RankedEntry own = entry("z", 5, 0, std::nullopt, 1);
    // Far outside the two leading rows, so the row is appended and keeps 250 instead of being
    // numbered 3.
    own.position = 250;
    const auto answer = rankingAnswer(top, own);
    ASSERT_EQ(answer["rows"].size(), 3u);
    EXPECT_EQ(answer["rows"][0]["me"], false);
    EXPECT_EQ(answer["rows"][0]["call"], "PY2a");
    EXPECT_TRUE(answer["rows"][0]["name"].is_null());
    EXPECT_TRUE(answer["rows"][1]["call"].is_null());
    EXPECT_EQ(answer["rows"][1]["name"], "Zé");
    EXPECT_EQ(answer["rows"][2]["pos"], 250);
    EXPECT_EQ(answer["rows"][2]["me"], true);
    EXPECT_TRUE(answer["rows"][2]["accuracy"].is_null());

    // Among the top, the row is marked there and not repeated.
    const auto listed = rankingAnswer(top, top[1]);
    ASSERT_EQ(listed["rows"].size(), 2u);
    EXPECT_EQ(listed["rows"][1]["me"], true);
    EXPECT_EQ(rankingAnswer({}, std::nullopt)["rows"].size(), 0u);
}

} // namespace
} // namespace ritmora::service

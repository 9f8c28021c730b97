/*
 * Pins the order of fallbacks in rankDisplayName: callsign, then name, then a dash, with an empty
 * text passed over just like an absent one.
 */
#include "online/ranking_row.h"

#include <gtest/gtest.h>

using namespace ritmora::online;

TEST(RankingRow, DisplayNamePrefersTheCallsign) {
    RankingRow row;
    row.call = "PY2ABC";
    row.name = "Ana";
    EXPECT_EQ(rankDisplayName(row), "PY2ABC");
    row.call.reset();
    EXPECT_EQ(rankDisplayName(row), "Ana");
    row.call = "";
    EXPECT_EQ(rankDisplayName(row), "Ana");
    row.name = "";
    EXPECT_EQ(rankDisplayName(row), "—");
    row.name.reset();
    row.call.reset();
    EXPECT_EQ(rankDisplayName(row), "—");
}

/*
 * Checks which folder entry names count as a graphics device, and that drawing falls to software
 * for just one of the four flag pairs.
 */
#include "app/scene_graph_choice.h"

#include <gtest/gtest.h>

using namespace ritmora::app;

TEST(SceneGraphChoice, ACardOrARenderNodeIsAGraphicsDevice) {
    EXPECT_TRUE(namesGraphicsDevice({"by-path", "card0"}));
    EXPECT_TRUE(namesGraphicsDevice({"renderD128"}));
    EXPECT_TRUE(namesGraphicsDevice({"by-path", "card1", "renderD129"}));
}

TEST(SceneGraphChoice, AnEmptyOrMissingFolderIsNone) {
    EXPECT_FALSE(namesGraphicsDevice({}));
    EXPECT_FALSE(namesGraphicsDevice({"by-path"}));
    // "scard" contains "card" without starting with it, so a plain substring search would wrongly
    // accept it.
    EXPECT_FALSE(namesGraphicsDevice({"controlD64", "scard"}));
}

TEST(SceneGraphChoice, SoftwareOnlyWithoutADeviceAndWithoutTheUsersOwnChoice) {
    EXPECT_TRUE(drawsInSoftware(false, false));
    EXPECT_FALSE(drawsInSoftware(true, false));
    EXPECT_FALSE(drawsInSoftware(false, true));
    EXPECT_FALSE(drawsInSoftware(true, true));
}

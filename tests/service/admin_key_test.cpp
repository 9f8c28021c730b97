/*
 * Checks both ends of the admin key's path: a key becomes a salted Argon2id string that later
 * candidates are matched against, and a candidate is taken out of an Authorization header.
 */
#include "http/admin_key.h"

#include <gtest/gtest.h>

namespace ritmora::service {
namespace {

TEST(ServiceAdminKey, AHashAcceptsItsKeyAndNothingElse) {
    // libsodium has to be initialised before its functions are used, so the test stops here if
    // that fails.
    ASSERT_TRUE(startSodium());
    const auto hash = hashAdminKey("segredo");
    ASSERT_TRUE(hash.has_value());
    EXPECT_TRUE(hash->starts_with("$argon2id$"));
    EXPECT_EQ(hash->find("segredo"), std::string::npos);
    EXPECT_TRUE(adminKeyMatches(*hash, "segredo"));
    for (const char* other : {"segredO", "segred", "segredo ", ""})
        EXPECT_FALSE(adminKeyMatches(*hash, other)) << other;
    EXPECT_NE(*hashAdminKey("segredo"), *hash); // salted
    EXPECT_FALSE(adminKeyMatches("", "segredo"));
    EXPECT_FALSE(adminKeyMatches("not a hash", "segredo"));
    EXPECT_FALSE(hashAdminKey("").has_value());
}

// The scheme is matched with its case, and later spaces stay in the key. "Bearer " alone gives an
// empty key, which differs from no key.
TEST(ServiceAdminKey, ReadsOnlyABearerHeader) {
    EXPECT_EQ(bearerKey("Bearer abc def"), "abc def");
    EXPECT_EQ(bearerKey("Bearer "), "");
    EXPECT_FALSE(bearerKey("bearer abc").has_value());
    EXPECT_FALSE(bearerKey("Basic abc").has_value());
    EXPECT_FALSE(bearerKey("").has_value());
}

} // namespace
} // namespace ritmora::service

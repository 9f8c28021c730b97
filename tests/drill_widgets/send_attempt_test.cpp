/*
 * Drives an attempt at sending a text in Morse, token by token, without timers or Qt. The text is
 * split into expected tokens, keyed tokens are gathered beside them, and the attempt is judged and
 * locked when their counts meet. From then on it ignores input until it is reset.
 */
#include "drill_widgets/send_attempt.h"

#include <gtest/gtest.h>

namespace ritmora::drill_widgets {
namespace {

using Tokens = std::vector<morse::Token>;

TEST(SendAttempt, ExpectsTheTokensWithoutWordSpaces) {
    EXPECT_EQ(SendAttempt("cq de").expected(), (Tokens{"C", "Q", "D", "E"}));
    EXPECT_EQ(SendAttempt("<SK>").expected(), (Tokens{"<SK>"}));
}

TEST(SendAttempt, JudgedAtTheCountAndLockedThen) {
    struct Case {
        const char* text;
        Tokens keyed;
        SendVerdict verdict;
    };
    const Case cases[] = {
        {"CQ DE", {"C", "Q", " ", "D", "E"}, SendVerdict::Right},  // word spaces ignored
        {"CQ", {"C", "*"}, SendVerdict::Wrong},                    // unreadable pattern
        {"<SK>", {"<SK>"}, SendVerdict::Right},                    // one prosign is one token
        {"ETA", {"E", "X", "<HH>", "T", "A"}, SendVerdict::Right}, // the error sign takes back
        {"ET", {"<HH>", "E", "T"}, SendVerdict::Right},            // nothing to take back
        {"<KN>", {"("}, SendVerdict::Right}, // KN's pattern decodes as "(", and is KN
        {"K<KN>", {"K", "<SK>"}, SendVerdict::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SendAttempt attempt(c.text);
        int judged = 0;
        // accept returns true only for the token that completes the count, so the sum must be
        // exactly one. For \"ETA\", the X is taken back at two of three, and the A then judges it.
        for (const morse::Token& token : c.keyed)
            judged += attempt.accept(token) ? 1 : 0;
        EXPECT_EQ(judged, 1);
        EXPECT_EQ(attempt.verdict(), c.verdict);
        EXPECT_TRUE(attempt.locked());
    }
}

TEST(SendAttempt, KnKeyedIsShownAsKn) {
    SendAttempt attempt("73 <KN>");
    // The third token fills the last position, where the decoded \"(\" is stored as the prosign
    // and so counts as right.
    for (const char* keyed : {"7", "3", "("})
        attempt.accept(keyed);
    EXPECT_EQ(attempt.sent(), (Tokens{"7", "3", "<KN>"}));
    EXPECT_EQ(attempt.result().rightCount(), 3);
}

TEST(SendAttempt, NothingUndoesAJudgedAttemptUntilReset) {
    SendAttempt attempt("AB");
    attempt.accept("A");
    // The second token completes the count, so the attempt is judged here although it is wrong.
    EXPECT_TRUE(attempt.accept("C"));
    EXPECT_FALSE(attempt.accept("<HH>"));
    attempt.erase();
    EXPECT_FALSE(attempt.accept("B"));
    EXPECT_EQ(attempt.sent(), (Tokens{"A", "C"}));
    EXPECT_EQ(attempt.verdict(), SendVerdict::Wrong);

    attempt.reset();
    EXPECT_FALSE(attempt.locked());
    EXPECT_TRUE(attempt.sent().empty());
    // Before the count is reached, erase does take back the last token.
    attempt.accept("A");
    attempt.erase();
    EXPECT_TRUE(attempt.sent().empty());
}

TEST(SendAttempt, TheResultCountsTheRightPositions) {
    SendAttempt attempt("C Q D");
    // The unreadable token holds its position, so the D after it still lines up and two of three
    // are right.
    for (const char* keyed : {"C", "*", "D"})
        attempt.accept(keyed);
    const SendResult result = attempt.result();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.sent, (Tokens{"C", "*", "D"}));
    EXPECT_EQ(result.expected, (Tokens{"C", "Q", "D"}));
    EXPECT_EQ(result.rightCount(), 2);
    // Fewer sent than expected (a hand-made result) counts only what is there.
    EXPECT_EQ((SendResult{false, {"C"}, {"C", "Q"}}.rightCount()), 1);
}

TEST(SendAttempt, AnEmptyTextIsNeverJudged) {
    SendAttempt attempt("");
    // With nothing expected there is no count to reach, so the token is neither kept nor judged.
    EXPECT_FALSE(attempt.accept("E"));
    EXPECT_FALSE(attempt.locked());
    EXPECT_TRUE(attempt.sent().empty());
}

} // namespace
} // namespace ritmora::drill_widgets

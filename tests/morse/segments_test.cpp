/*
 * Checks how text becomes a run of timed segments, sound and silence in turn. The first sound of
 * each character carries a mark, the index of its token, and a word break takes up an index
 * without being marked. Each text ends in a character gap. The last test feeds the same tokens
 * through the incremental builder and expects the result of the single call.
 */
#include "morse/segments.h"
#include "morse/timing.h"

#include <gtest/gtest.h>

using namespace ritmora::morse;

namespace {
std::vector<int> marksOf(const std::vector<Segment>& segments) {
    std::vector<int> marks;
    for (const auto& s : segments)
        if (s.mark)
            marks.push_back(*s.mark);
    return marks;
}
} // namespace

TEST(Segments, ParisIsFiftyUnitsLessTheFinalWordGap) {
    const auto s = buildSegments("PARIS", 20);
    ASSERT_EQ(s.size(), 28u);
    // PARIS has 14 elements, each followed by a silence, hence 28 segments. Its 50 units lose the
    // 7 of the word gap and regain 3 for the closing character gap: 46 × 0.06 s = 2.76 s.
    EXPECT_NEAR(totalSeconds(s), 2.76, 1e-12);
    EXPECT_EQ(marksOf(s), (std::vector<int>{0, 1, 2, 3, 4}));
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].on, i % 2 == 0) << i;
        // 0.07 s lies between the inner gap (0.06 s) and the character gap (0.18 s), so a longer
        // silence before a sound means a new character.
        EXPECT_EQ(s[i].mark.has_value(), s[i].on && (i == 0 || s[i - 1].seconds > 0.07)) << i;
    }
    EXPECT_DOUBLE_EQ(s.back().seconds, 0.18);
}

TEST(Segments, LetterShape) {
    const double u = 0.06;
    const std::vector<Segment> expected{
        {u, true, 0}, {u, false, {}}, {3 * u, true, {}}, {3 * u, false, {}}};
    EXPECT_EQ(buildSegments("a", 20), expected);
}

TEST(Segments, WordBreakReplacesTheCharacterGap) {
    const Timing t = timingFor(20, 20);
    const auto s = buildSegments("CQ CQ", 20);
    EXPECT_EQ(marksOf(s), (std::vector<int>{0, 1, 3, 4}));
    // C and Q have four elements each: the silence after the first Q is segment 15.
    ASSERT_EQ(s.size(), 32u);
    EXPECT_DOUBLE_EQ(s[15].seconds, t.wordGap);
    EXPECT_FALSE(s[15].on);
    EXPECT_DOUBLE_EQ(s[7].seconds, t.charGap);
}

TEST(Segments, FarnsworthGapsAndFullSpeedElements) {
    const Timing t = timingFor(18, 10);
    const auto s = buildSegments("E T", 18, 10);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_DOUBLE_EQ(s[0].seconds, t.unit);
    EXPECT_DOUBLE_EQ(s[1].seconds, t.wordGap);
    EXPECT_DOUBLE_EQ(s[2].seconds, 3 * t.unit);
    EXPECT_DOUBLE_EQ(s[3].seconds, t.charGap);
}

TEST(Segments, ProsignIsOneCharacter) {
    const double u = 0.06;
    const auto s = buildSegments("<SOS>", 20);
    ASSERT_EQ(s.size(), 18u);
    EXPECT_EQ(marksOf(s), std::vector<int>{0});
    // Stops before the last segment: the silences inside the prosign last one unit, the closing
    // one three.
    for (size_t i = 1; i + 1 < s.size(); i += 2)
        EXPECT_DOUBLE_EQ(s[i].seconds, u) << i;
    EXPECT_DOUBLE_EQ(s.back().seconds, 3 * u);
}

TEST(Segments, NothingPlayableGivesNothing) {
    EXPECT_TRUE(buildSegments("", 20).empty());
    EXPECT_TRUE(buildSegments("#* ÇÃ", 20).empty());
    // Dropped characters keep their token index out: marks follow the token list.
    EXPECT_EQ(marksOf(buildSegments("a # b", 20)), (std::vector<int>{0, 2}));
}

// A long text is built piece by piece: the pieces joined are the whole text's segments, marks
// included, wherever the token list is cut (before or after a word break too).
TEST(Segments, BuiltInPiecesLikeTheWhole) {
    const char* text = "cq de <sos>  pp5xx = ok?";
    const std::vector<Token> tokens = tokenize(text);
    for (const auto& [c, e] : {std::pair{20.0, 20.0}, std::pair{18.0, 10.0}}) {
        const std::vector<Segment> whole = buildSegments(text, c, e);
        // Runs up to and including the size, so either piece may be empty.
        for (std::size_t cut = 0; cut <= tokens.size(); ++cut) {
            SegmentBuilder builder(c, e);
            std::vector<Segment> pieces;
            builder.add(std::span(tokens).first(cut), pieces);
            builder.add(std::span(tokens).subspan(cut), pieces);
            builder.finish(pieces);
            EXPECT_EQ(pieces, whole) << "cut at " << cut << ", " << c << "/" << e;
        }
    }
}

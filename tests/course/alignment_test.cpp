/*
 * Checks the alignment of an expected text with a received one in two ways. A table of short texts
 * fixes the marks, counts and accuracy that alignText gives, with each entry written as a compact
 * string. alignTokens is held against a plain edit-distance table that is filled completely and
 * traced back, first on many short random token lists in several piece sizes, then on long lists
 * in the default size. Several alignments can cost the same, so the comparison passes only when
 * both sides settle ties alike.
 */
#include "course/align_tokens.h"
#include "course/alignment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace ritmora::course {
namespace {

// One entry written as "E>A:mark" with "_" for an absent token and "·" for a space.
std::string describe(const AlignedEntry& e) {
    // The space gets a visible sign so that a failure message shows a lost word gap,
    // "·>_:missing", apart from an absent token.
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
        // Expected tokens without the spaces: "CQ DE" counts 4, and a missing or extra space
        // changes neither count nor accuracy.
        int total;
        int correct;
        // In each row this is `correct` divided by `total` plus the extra tokens that are not
        // spaces. "KN <SK>" against "KN SK" has one extra S, so 2 / (3 + 1) = 0.5. With nothing to
        // divide by it is 1.
        double accuracy;
    };
    // Some rows fix a tie. "AB" against "BA" costs 2 as two wrong tokens or as one missing and one
    // extra, and the two wrong ones are wanted. In "AAB" against "AB" either A could be the
    // missing one, and it has to be the first.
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

// The alignment as first written: the whole (n + 1) × (m + 1) table, then the trace. Kept as the
// reference the bounded alignment must reproduce entry for entry, ties included.
std::vector<AlignedEntry> wholeTableAlignment(const std::vector<morse::Token>& e,
                                              const std::vector<morse::Token>& r) {
    const std::size_t n = e.size();
    const std::size_t m = r.size();
    // Stored row by row, m + 1 cells to a row. Cell (i, j) holds the fewest changes between the
    // first i tokens of `e` and the first j of `r`.
    std::vector<int> d((n + 1) * (m + 1));
    auto at = [&](std::size_t i, std::size_t j) -> int& { return d[i * (m + 1) + j]; };
    // Against an empty list each token is missing or extra, so the border cells equal the length.
    for (std::size_t i = 0; i <= n; ++i)
        at(i, 0) = int(i);
    for (std::size_t j = 0; j <= m; ++j)
        at(0, j) = int(j);
    // Going up in both indices means that the three neighbours a cell depends on are already
    // filled.
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const int c = e[i - 1] == r[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j - 1) + c, at(i - 1, j) + 1, at(i, j - 1) + 1});
        }
    std::vector<AlignedEntry> out;
    std::size_t i = n;
    std::size_t j = m;
    // The order of the tests decides ties: pair the tokens if that is on a cheapest path, else
    // call the expected one missing, else the received one extra. For "AAB" against "AB" the trace
    // pairs B, then the second A, and leaves the first A missing.
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0) {
            const bool same = e[i - 1] == r[j - 1];
            if (at(i, j) == at(i - 1, j - 1) + (same ? 0 : 1)) {
                out.push_back({e[i - 1], r[j - 1], same ? AlignMark::Ok : AlignMark::Wrong});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
            out.push_back({e[i - 1], std::nullopt, AlignMark::Missing});
            --i;
            continue;
        }
        // Here j is above 0: in column 0 each cell is one more than the cell above it, so the
        // missing branch has taken those steps.
        out.push_back({std::nullopt, r[j - 1], AlignMark::Extra});
        --j;
    }
    // The trace ran from the ends of the lists to their starts.
    std::reverse(out.begin(), out.end());
    return out;
}

// Random token lists over a few tokens, so that ties are everywhere; the received one is
// either unrelated or a copy of the expected one with a few tokens dropped, changed or added.
class RandomTexts {
public:
    // A fixed seed repeats the same lists on each run with the same standard library; another
    // library may map the generator's numbers differently.
    explicit RandomTexts(unsigned seed)
        : random_(seed) {}

    std::vector<morse::Token> exactly(const std::vector<morse::Token>& alphabet,
                                      std::size_t count) {
        std::vector<morse::Token> out(count);
        for (auto& token : out)
            token = alphabet[pick(alphabet.size())];
        return out;
    }
    // The length runs from 0 to `most` inclusive, so empty lists take part too.
    std::vector<morse::Token> tokens(const std::vector<morse::Token>& alphabet, std::size_t most) {
        return exactly(alphabet, pick(most + 1));
    }

    std::vector<morse::Token> received(const std::vector<morse::Token>& expected,
                                       const std::vector<morse::Token>& alphabet,
                                       std::size_t most) {
        if (pick(3) == 0)
            return tokens(alphabet, most);
        return edited(expected, alphabet);
    }
    std::vector<morse::Token> edited(const std::vector<morse::Token>& expected,
                                     const std::vector<morse::Token>& alphabet) {
        std::vector<morse::Token> out;
        for (const auto& token : expected) {
            // Five of the eight values keep the token. A replacement is drawn from the whole
            // alphabet and may equal the token it replaces; an added token goes before the kept
            // one.
            switch (pick(8)) {
            case 0:
                break; // dropped
            case 1:
                out.push_back(alphabet[pick(alphabet.size())]);
                break;
            case 2:
                out.push_back(alphabet[pick(alphabet.size())]);
                out.push_back(token);
                break;
            default:
                out.push_back(token);
            }
        }
        return out;
    }

private:
    // `count` has to be at least 1, since count - 1 would wrap round at 0. An empty alphabet is
    // therefore not allowed.
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }
    std::mt19937 random_;
};

TEST(AlignTokens, GivesTheWholeTableTraceInEveryPieceSize) {
    const std::vector<std::vector<morse::Token>> alphabets = {
        {"A", "B"}, {"A", "B", " "}, {"E", "T", "<SK>", " "}, {"C", "Q", "D", "E", " "}};
    RandomTexts random(20261220);
    int compared = 0;
    for (const auto& alphabet : alphabets)
        for (int round = 0; round < 1500; ++round) {
            // Both lists come from one generator, so changing the order or number of draws changes
            // all later cases.
            const auto e = random.tokens(alphabet, 14);
            const auto r = random.received(e, alphabet, 14);
            const auto expected = wholeTableAlignment(e, r);
            for (std::size_t blockCells : {std::size_t(1), std::size_t(2), std::size_t(7),
                                           std::size_t(40), alignmentBlockCells}) {
                ASSERT_EQ(alignTokens(e, r, blockCells), expected)
                    << ::testing::PrintToString(e) << " / " << ::testing::PrintToString(r)
                    << " in pieces of " << blockCells;
                ++compared;
            }
        }
    // 4 alphabets × 1500 rounds × 5 piece sizes = 30000 comparisons, which shows that no loop was
    // cut short.
    EXPECT_EQ(compared, 4 * 1500 * 5);
}

// Texts long enough to be split with the shipped piece size: similar, unrelated and of very
// different lengths.
TEST(AlignTokens, LongTextsAreSplitWithoutChangingTheTrace) {
    const std::vector<morse::Token> alphabet = {"A", "B", "C", " "};
    RandomTexts random(7);
    const auto copied = random.exactly(alphabet, 700);
    const std::pair<std::vector<morse::Token>, std::vector<morse::Token>> cases[] = {
        {copied, random.edited(copied, alphabet)},
        {random.exactly(alphabet, 500), random.exactly(alphabet, 520)},
        {random.exactly(alphabet, 1500), random.exactly(alphabet, 60)},
        {random.exactly(alphabet, 60), random.exactly(alphabet, 1500)},
    };
    for (const auto& [e, r] : cases) {
        // Keeps the test meaningful: a table that fits in one piece would not be split. The
        // smallest fixed one here has 61 × 1501 = 91561 cells.
        ASSERT_GT((e.size() + 1) * (r.size() + 1), alignmentBlockCells);
        EXPECT_EQ(alignTokens(e, r), wholeTableAlignment(e, r))
            << e.size() << " × " << r.size() << " tokens";
    }
}

} // namespace
} // namespace ritmora::course

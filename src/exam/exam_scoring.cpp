/*
 * Both scorers reduce the passage to its counted characters with examLetters, build the marks in
 * reading order and hand them to summarizeExamMarks, which does the counting and decides the pass.
 * Sending is compared by position, so one skipped character shifts all later comparisons; copying
 * is aligned by edit distance, so a skipped one need not spoil the rest.
 */
#include "exam/exam_scoring.h"

#include "exam/exam_format.h"
#include "exam/exam_text.h"

#include <algorithm>

namespace ritmora::exam {

using course::AlignedEntry;
using course::AlignMark;

ExamPartResult summarizeExamMarks(int total, std::vector<AlignedEntry> marks) {
    ExamPartResult result;
    result.total = total;
    const auto countMarked = [&](AlignMark mark) {
        return int(std::count_if(marks.begin(), marks.end(),
                                 [mark](const AlignedEntry& e) { return e.mark == mark; }));
    };
    result.correct = countMarked(AlignMark::Ok);
    result.inserted = countMarked(AlignMark::Extra);
    result.credited = std::max(0, result.correct - result.inserted);
    // 16 ok and 2 extra entries of 20 give 14 credited, and 14 / 20 = 0.7 just passes.
    result.accuracy = total > 0 ? double(result.credited) / double(total) : 0.0;
    result.passed = result.accuracy >= examPassMark;
    // The counting lambda reads `marks` by reference, so the move must come after the last count.
    result.marks = std::move(marks);
    return result;
}

ExamPartResult scoreTransmission(std::string_view passage,
                                 const std::vector<std::string>& decoded) {
    const std::vector<std::string> expected = examLetters(passage);
    std::vector<AlignedEntry> marks;
    marks.reserve(expected.size());
    // Expected A B C with A C keyed gives ok, wrong, missing: the C is held against B.
    for (std::size_t k = 0; k < expected.size(); ++k) {
        if (k < decoded.size())
            marks.push_back({expected[k], decoded[k],
                             decoded[k] == expected[k] ? AlignMark::Ok : AlignMark::Wrong});
        else
            marks.push_back({expected[k], std::nullopt, AlignMark::Missing});
    }
    return summarizeExamMarks(int(expected.size()), std::move(marks));
}

ExamPartResult scoreReception(std::string_view passage, std::string_view copy) {
    const std::vector<std::string> e = examLetters(passage);
    const std::vector<std::string> r = examLetters(copy);
    const std::size_t m = e.size();
    const std::size_t n = r.size();
    const std::size_t width = n + 1;

    // d[i * width + j]: edit distance between the first i expected and first j received letters.
    std::vector<int> d((m + 1) * width);
    // The borders: i expected letters against none are i missing, j received against none are j
    // extra.
    for (std::size_t i = 0; i <= m; ++i)
        d[i * width] = int(i);
    for (std::size_t j = 0; j <= n; ++j)
        d[j] = int(j);
    for (std::size_t i = 1; i <= m; ++i)
        for (std::size_t j = 1; j <= n; ++j) {
            const int cost = e[i - 1] == r[j - 1] ? 0 : 1;
            d[i * width + j] = std::min({d[(i - 1) * width + j - 1] + cost,
                                         d[(i - 1) * width + j] + 1, d[i * width + j - 1] + 1});
        }

    // From the ends backwards, preferring a pair, then a missing letter, then an extra one.
    std::vector<AlignedEntry> marks;
    std::size_t i = m;
    std::size_t j = n;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0) {
            const bool same = e[i - 1] == r[j - 1];
            // A step is taken when it explains the cell's distance. For AB copied as B, the
            // distance 1 at (2, 1) comes from the pair B/B at cost 0, then A is left over as
            // missing.
            if (d[i * width + j] == d[(i - 1) * width + j - 1] + (same ? 0 : 1)) {
                marks.push_back({e[i - 1], r[j - 1], same ? AlignMark::Ok : AlignMark::Wrong});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && d[i * width + j] == d[(i - 1) * width + j] + 1) {
            marks.push_back({e[i - 1], std::nullopt, AlignMark::Missing});
            --i;
        } else {
            // Here j is above 0: in column 0 the distance is i, so the missing branch is taken
            // there.
            marks.push_back({std::nullopt, r[j - 1], AlignMark::Extra});
            --j;
        }
    }
    std::reverse(marks.begin(), marks.end());
    return summarizeExamMarks(int(m), std::move(marks));
}

} // namespace ritmora::exam

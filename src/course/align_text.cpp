#include "course/alignment.h"

#include <algorithm>

namespace ritmora::course {

Alignment alignText(std::string_view expected, std::string_view received) {
    const std::vector<morse::Token> e = morse::tokenize(expected);
    const std::vector<morse::Token> r = morse::tokenize(received);
    const std::size_t n = e.size();
    const std::size_t m = r.size();

    // d[i * (m + 1) + j]: edit distance between the first i expected and first j received tokens.
    std::vector<int> d((n + 1) * (m + 1));
    auto at = [&](std::size_t i, std::size_t j) -> int& { return d[i * (m + 1) + j]; };
    for (std::size_t i = 0; i <= n; ++i)
        at(i, 0) = int(i);
    for (std::size_t j = 0; j <= m; ++j)
        at(0, j) = int(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const int c = e[i - 1] == r[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j - 1) + c, at(i - 1, j) + 1, at(i, j - 1) + 1});
        }

    Alignment result;
    std::size_t i = n;
    std::size_t j = m;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0) {
            const bool same = e[i - 1] == r[j - 1];
            if (at(i, j) == at(i - 1, j - 1) + (same ? 0 : 1)) {
                result.aligned.push_back(
                    {e[i - 1], r[j - 1], same ? AlignMark::Ok : AlignMark::Wrong});
                --i;
                --j;
                continue;
            }
        }
        if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
            result.aligned.push_back({e[i - 1], std::nullopt, AlignMark::Missing});
            --i;
            continue;
        }
        result.aligned.push_back({std::nullopt, r[j - 1], AlignMark::Extra});
        --j;
    }
    std::reverse(result.aligned.begin(), result.aligned.end());

    auto notSpace = [](const morse::Token& t) { return t != morse::wordBreak; };
    result.total = int(std::count_if(e.begin(), e.end(), notSpace));
    const int receivedCount = int(std::count_if(r.begin(), r.end(), notSpace));
    result.correct = int(
        std::count_if(result.aligned.begin(), result.aligned.end(), [&](const AlignedEntry& entry) {
            return entry.mark == AlignMark::Ok && notSpace(*entry.expected);
        }));
    const int denominator = std::max(result.total, receivedCount);
    result.accuracy = denominator == 0 ? 1.0 : double(result.correct) / double(denominator);
    return result;
}

} // namespace ritmora::course

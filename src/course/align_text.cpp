#include "course/align_tokens.h"
#include "course/alignment.h"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>

namespace ritmora::course {
namespace {

// D[i][j] is the edit distance between the first i expected and the first j received tokens.
// The trace walks back from D[n][m] and at each cell takes the first step that fits: a match
// or substitution, then a missing token, then an extra one. Where it goes depends only on D,
// and D[i][j] only on the cells above and to the left of it. So, knowing row `top` of D, rows
// below it can be rebuilt for columns 0..j alone, and the trace from (bottom, j) up to row
// `top` is found without the rest of the table.
class Tracer {
public:
    Tracer(const std::vector<morse::Token>& expected, const std::vector<morse::Token>& received,
           std::size_t blockCells)
        : expected_(expected)
        , received_(received)
        , blockCells_(std::max<std::size_t>(blockCells, 1)) {
        // Tokens as small numbers: the inner loop compares numbers, not strings.
        std::map<std::string_view, int> ids;
        for (const auto* tokens : {&expected, &received})
            for (const morse::Token& token : *tokens)
                ids.emplace(token, int(ids.size()));
        for (const morse::Token& token : expected)
            e_.push_back(ids.at(token));
        for (const morse::Token& token : received)
            r_.push_back(ids.at(token));
    }

    std::vector<AlignedEntry> run() {
        const std::size_t m = r_.size();
        std::vector<int> firstRow(m + 1);
        for (std::size_t j = 0; j <= m; ++j)
            firstRow[j] = int(j);
        // In row 0 only extra received tokens are left.
        for (std::size_t j = trace(0, e_.size(), m, firstRow); j > 0; --j)
            extra(j);
        std::reverse(out_.begin(), out_.end());
        return std::move(out_);
    }

private:
    // Turns `row`, row `from` of D over columns 0..row.size()-1, into row `to`.
    void advance(std::vector<int>& row, std::size_t from, std::size_t to) const {
        for (std::size_t i = from + 1; i <= to; ++i) {
            int diagonal = row[0];
            row[0] = int(i);
            for (std::size_t j = 1; j < row.size(); ++j) {
                const int above = row[j];
                row[j] = std::min(
                    {diagonal + (e_[i - 1] == r_[j - 1] ? 0 : 1), above + 1, row[j - 1] + 1});
                diagonal = above;
            }
        }
    }

    // Traces from (bottom, width) while the row is below `top`, emitting entries from the end
    // backwards; `topRow` is row `top` of D over columns 0..width. Returns the column at which
    // the trace reaches row `top`.
    std::size_t trace(std::size_t top, std::size_t bottom, std::size_t width,
                      std::span<const int> topRow) {
        const std::size_t rows = bottom - top;
        if (rows == 0)
            return width;
        if (rows == 1 || (rows + 1) * (width + 1) <= blockCells_)
            return traceBlock(top, bottom, width, topRow);
        // The lower half first, from the middle row; then the upper half, which the trace
        // enters at the column where it left the middle row.
        const std::size_t middle = top + rows / 2;
        std::size_t column = 0;
        {
            std::vector<int> middleRow(topRow.begin(), topRow.begin() + long(width + 1));
            advance(middleRow, top, middle);
            column = trace(middle, bottom, width, middleRow);
        }
        return trace(top, middle, column, topRow.first(column + 1));
    }

    std::size_t traceBlock(std::size_t top, std::size_t bottom, std::size_t width,
                           std::span<const int> topRow) {
        const std::size_t stride = width + 1;
        std::vector<int> d((bottom - top + 1) * stride);
        std::copy(topRow.begin(), topRow.begin() + long(stride), d.begin());
        for (std::size_t i = top + 1; i <= bottom; ++i) {
            int* row = &d[(i - top) * stride];
            const int* above = row - stride;
            row[0] = int(i);
            for (std::size_t j = 1; j <= width; ++j)
                row[j] = std::min({above[j - 1] + (e_[i - 1] == r_[j - 1] ? 0 : 1), above[j] + 1,
                                   row[j - 1] + 1});
        }
        const auto at = [&](std::size_t i, std::size_t j) { return d[(i - top) * stride + j]; };
        std::size_t i = bottom;
        std::size_t j = width;
        while (i > top) {
            if (j > 0) {
                const bool same = e_[i - 1] == r_[j - 1];
                if (at(i, j) == at(i - 1, j - 1) + (same ? 0 : 1)) {
                    out_.push_back({expected_[i - 1], received_[j - 1],
                                    same ? AlignMark::Ok : AlignMark::Wrong});
                    --i;
                    --j;
                    continue;
                }
            }
            if (at(i, j) == at(i - 1, j) + 1) {
                out_.push_back({expected_[i - 1], std::nullopt, AlignMark::Missing});
                --i;
                continue;
            }
            // Column 0 always steps up (D[i][0] = i), so here j > 0.
            extra(j);
            --j;
        }
        return j;
    }

    void extra(std::size_t j) {
        out_.push_back({std::nullopt, received_[j - 1], AlignMark::Extra});
    }

    const std::vector<morse::Token>& expected_;
    const std::vector<morse::Token>& received_;
    std::size_t blockCells_;
    std::vector<int> e_;
    std::vector<int> r_;
    std::vector<AlignedEntry> out_; // from the end backwards
};

} // namespace

std::vector<AlignedEntry> alignTokens(const std::vector<morse::Token>& expected,
                                      const std::vector<morse::Token>& received,
                                      std::size_t blockCells) {
    return Tracer(expected, received, blockCells).run();
}

Alignment alignText(std::string_view expected, std::string_view received) {
    const std::vector<morse::Token> e = morse::tokenize(expected);
    const std::vector<morse::Token> r = morse::tokenize(received);

    Alignment result;
    result.aligned = alignTokens(e, r);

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

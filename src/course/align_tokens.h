#pragma once
// The aligned entries of two token lists, as alignText gives them, in memory that grows with
// the length of the texts rather than with their product.

#include "course/alignment.h"

#include <cstddef>
#include <vector>

namespace ritmora::course {

// Up to this many cells of the distance table are filled and traced at once (256 KiB): texts
// of a few hundred tokens are aligned in one piece.
inline constexpr std::size_t alignmentBlockCells = std::size_t(1) << 16;

// The entries in text order: the same trace, with the same preferences on ties, as the whole
// (n + 1) × (m + 1) edit-distance table gives (see alignText). The table is never held whole:
// rows are split in halves until a piece has at most `blockCells` cells (or one row), so the
// memory is O(m log n) and the time O(n m) for texts of similar length, O(n m log n) at worst.
std::vector<AlignedEntry> alignTokens(const std::vector<morse::Token>& expected,
                                      const std::vector<morse::Token>& received,
                                      std::size_t blockCells = alignmentBlockCells);

} // namespace ritmora::course

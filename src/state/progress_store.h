#pragma once
// The progress record kept under "cw.progress.v1" and every change made to it. Each store
// operation is one set that builds a new record from the current one; the record functions
// beside them do the arithmetic on plain records.

#include "state/aligned_result.h"
#include "state/persisted_store.h"
#include "state/progress_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::state {

// Compiled once, with the members that read and write JSON, in progress_store.cpp.
extern template class PersistedStore<ProgressRecord>;
using ProgressStore = PersistedStore<ProgressRecord>;

RecordCodec<ProgressRecord> progressCodec();
ProgressStore createProgressStore(KeyValueStore& storage);

inline constexpr std::size_t recentWindow = 20;
inline constexpr std::size_t sessionsKept = 500;

// One answer to a drill item: its result for the item and, for each character it holds, that
// character's result. The characters follow the item's positions (a one-letter item: its
// letter; an item sent on the paddle: every expected position).
struct ItemAnswer {
    std::string stageId;
    std::string itemText;
    Direction direction = Direction::Rx;
    bool ok = false;
    std::vector<AlignedResult> characters;
};

// --- plain record arithmetic ---
ProgressRecord withAlignment(const ProgressRecord& progress,
                             const std::vector<AlignedResult>& alignment, Direction direction);
ProgressRecord withSession(const ProgressRecord& progress, const SessionEntry& entry);
ProgressRecord withItemResult(const ProgressRecord& progress, std::string_view stageId,
                              std::string_view itemText, Direction direction, bool ok);
// The item's result and its characters' results, as one new record.
ProgressRecord withItemAnswer(const ProgressRecord& progress, const ItemAnswer& answer);
// Without a list the stage's entry goes; with one, only the listed texts (the stage keeps an
// entry, possibly empty).
ProgressRecord withoutItems(const ProgressRecord& progress, std::string_view stageId,
                            const std::optional<std::vector<std::string>>& itemTexts);

// --- store operations: one write and one notification each ---
void recordAlignment(ProgressStore& store, const std::vector<AlignedResult>& alignment,
                     Direction direction);
void recordCharResult(ProgressStore& store, std::string_view character, bool ok,
                      Direction direction);
void recordSession(ProgressStore& store, const SessionEntry& entry);
void recordItemResult(ProgressStore& store, std::string_view stageId, std::string_view itemText,
                      Direction direction, bool ok);
// A whole answer at once, so that the screens following the record redraw once per answer.
void recordItemAnswer(ProgressStore& store, const ItemAnswer& answer);
void clearItems(ProgressStore& store, std::string_view stageId,
                const std::optional<std::vector<std::string>>& itemTexts = std::nullopt);
void resetProgress(ProgressStore& store);

} // namespace ritmora::state

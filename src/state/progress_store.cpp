/*
 * Turns practice results into new progress records and puts them into the store. The record
 * functions take the old record as const and return a changed copy, so whoever still holds the old
 * one sees no change. Recording and clearing wrap one such function in a single `store.set`, which
 * supplies the current record. Counters and the time total grow through saturatingAdd, so a count
 * already at its limit stays there.
 */
#include "state/progress_store.h"

#include "state/persisted_store_json.h"
#include "state/progress_fields.h"
#include "state/progress_json.h"
#include "state/saturating_add.h"
#include "state/store_keys.h"

#include <algorithm>

namespace ritmora::state {

template class PersistedStore<ProgressRecord>;

RecordCodec<ProgressRecord> progressCodec() {
    return {&progressToJson,
            [](const Json& merged, const ProgressRecord& d) { return progressFromJson(merged, d); },
            &progressToText, fieldNamesOf<ProgressRecord>};
}

ProgressStore createProgressStore(KeyValueStore& storage) {
    return createPersistedStore(storage, std::string(keys::progress), ProgressRecord{},
                                progressCodec());
}

ProgressRecord withAlignment(const ProgressRecord& progress,
                             const std::vector<AlignedResult>& alignment, Direction direction) {
    ProgressRecord next = progress;
    for (const AlignedResult& entry : alignment) {
        // This check must come before the map access below, since `operator[]` would create a
        // character entry for an empty text or a space.
        if (!entry.expected || entry.expected->empty() || *entry.expected == " ")
            continue;
        CharStats& stats = next.chars[*entry.expected];
        const int r = entry.ok ? 1 : 0;
        if (direction == Direction::Rx) {
            stats.rxOk = saturatingAdd(stats.rxOk, r);
            stats.rxTotal = saturatingAdd(stats.rxTotal, 1);
        } else {
            stats.txOk = saturatingAdd(stats.txOk, r);
            stats.txTotal = saturatingAdd(stats.txTotal, 1);
        }
        stats.recent.push_back(r);
        // Trims from the front, so the newest results stay. Usually one goes (21 becomes 20), but
        // a longer stored list is cut in one step: 25 results plus this one lose the first 6.
        if (stats.recent.size() > recentWindow)
            stats.recent.erase(stats.recent.begin(),
                               stats.recent.end() - static_cast<std::ptrdiff_t>(recentWindow));
    }
    return next;
}

ProgressRecord withSession(const ProgressRecord& progress, const SessionEntry& entry) {
    // Built field by field instead of copied whole, so that sessions about to be dropped aren't
    // copied. A field added to ProgressRecord must be carried over here too, or recording a
    // session would reset it.
    ProgressRecord next;
    next.chars = progress.chars;
    next.items = progress.items;
    next.sessions.reserve(std::min(progress.sessions.size() + 1, sessionsKept));
    next.sessions.push_back(entry);
    for (const SessionEntry& s : progress.sessions) {
        // The new entry already counts towards the limit: with 500 stored, 499 are copied and the
        // oldest falls off.
        if (next.sessions.size() >= sessionsKept)
            break;
        next.sessions.push_back(s);
    }
    // Added to the running total, not summed from the list, so sessions dropped from the list
    // still count.
    next.seconds = saturatingAdd(progress.seconds, double(entry.seconds));
    return next;
}

ProgressRecord withItemResult(const ProgressRecord& progress, std::string_view stageId,
                              std::string_view itemText, Direction direction, bool ok) {
    ProgressRecord next = progress;
    ItemStats& stats = next.items[std::string(stageId)][std::string(itemText)];
    // A reference into `next`, so the addition below lands in the returned record; a copy would
    // lose it.
    int& counter = direction == Direction::Rx ? (ok ? stats.rx : stats.rxMiss)
                                              : (ok ? stats.tx : stats.txMiss);
    counter = saturatingAdd(counter, 1);
    return next;
}

ProgressRecord withItemAnswer(const ProgressRecord& progress, const ItemAnswer& answer) {
    return withAlignment(
        withItemResult(progress, answer.stageId, answer.itemText, answer.direction, answer.ok),
        answer.characters, answer.direction);
}

ProgressRecord withoutItems(const ProgressRecord& progress, std::string_view stageId,
                            const std::optional<std::vector<std::string>>& itemTexts) {
    ProgressRecord next = progress;
    const std::string stage(stageId);
    if (!itemTexts) {
        next.items.erase(stage);
        return next;
    }
    // Creates the stage's entry if there was none, even when the list of texts is empty.
    auto& stageItems = next.items[stage];
    for (const std::string& text : *itemTexts)
        stageItems.erase(text);
    return next;
}

void recordAlignment(ProgressStore& store, const std::vector<AlignedResult>& alignment,
                     Direction direction) {
    store.set([&](const ProgressRecord& p) { return withAlignment(p, alignment, direction); });
}

void recordCharResult(ProgressStore& store, std::string_view character, bool ok,
                      Direction direction) {
    // As a one-entry alignment, the result follows the same skipping and trimming rules as a
    // longer one.
    recordAlignment(store, {AlignedResult{std::string(character), ok}}, direction);
}

void recordSession(ProgressStore& store, const SessionEntry& entry) {
    store.set([&](const ProgressRecord& p) { return withSession(p, entry); });
}

void recordItemResult(ProgressStore& store, std::string_view stageId, std::string_view itemText,
                      Direction direction, bool ok) {
    store.set([&](const ProgressRecord& p) {
        return withItemResult(p, stageId, itemText, direction, ok);
    });
}

void recordItemAnswer(ProgressStore& store, const ItemAnswer& answer) {
    store.set([&](const ProgressRecord& p) { return withItemAnswer(p, answer); });
}

void clearItems(ProgressStore& store, std::string_view stageId,
                const std::optional<std::vector<std::string>>& itemTexts) {
    store.set([&](const ProgressRecord& p) { return withoutItems(p, stageId, itemTexts); });
}

void resetProgress(ProgressStore& store) {
    store.reset();
}

} // namespace ritmora::state

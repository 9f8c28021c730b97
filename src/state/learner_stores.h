#pragma once
// Every store of the learner's state over one persistent key-value store, made once when the
// interface starts (and again when it restarts after a reset).

#include "state/exam_store.h"
#include "state/progress_store.h"
#include "state/ranking_store.h"
#include "state/route_store.h"
#include "state/settings_store.h"

namespace ritmora::state {

struct LearnerStores {
    // Removes the obsolete keys, then reads every store once.
    explicit LearnerStores(KeyValueStore& persistent);
    LearnerStores(const LearnerStores&) = delete;
    LearnerStores& operator=(const LearnerStores&) = delete;

    // Whether any store found its stored record unreadable and copied it aside, reported once
    // (so the learner is told once); a copy an earlier run had made is not reported again.
    bool takeDamagedRecords();
    // Whether any store could not read its stored record at all (so nothing is written over it
    // for now), reported once.
    bool takeUnreadableRecords();

    KeyValueStore& persistent;
    SettingsStore settings;
    ProgressStore progress;
    ExamStore exam;
    RankingStore ranking;
    RouteStore route;
};

} // namespace ritmora::state

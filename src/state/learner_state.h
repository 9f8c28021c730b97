#pragma once
// The composition of the learner's state: the database file and the stores over it.
//
// The application keeps the database at
//   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/" + databaseFileName
// and one MemoryKeyValueStore for the per-run keys, which outlives restarts.

#include "state/learner_stores.h"
#include "state/sqlite_key_value_store.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace ritmora::state {

inline constexpr std::string_view databaseFileName = "ritmora.sqlite3";

struct LearnerState {
    std::unique_ptr<SqliteKeyValueStore> persistent;
    std::unique_ptr<LearnerStores> stores;

    // After resetAllData: every store reads the (now empty) database again. Whatever held the
    // old stores (view models, subscriptions) must be dropped first.
    void rebuildStores() {
        stores.reset();
        stores = std::make_unique<LearnerStores>(*persistent);
    }
};

// Opens (or creates, or replaces when damaged) the database and builds every store over it.
std::unique_ptr<LearnerState> openLearnerState(const std::filesystem::path& databaseFile,
                                               SqliteKeyValueStore::Options options = {});

} // namespace ritmora::state

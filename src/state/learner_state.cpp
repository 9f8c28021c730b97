/*
 * Opens the database and builds the learner's stores over it.
 */
#include "state/learner_state.h"

namespace ritmora::state {

std::unique_ptr<LearnerState> openLearnerState(const std::filesystem::path& databaseFile,
                                               SqliteKeyValueStore::Options options) {
    auto state = std::make_unique<LearnerState>();
    state->persistent = SqliteKeyValueStore::open(databaseFile, options);
    // The stores keep a reference to *persistent, so it has to be opened first.
    state->stores = std::make_unique<LearnerStores>(*state->persistent);
    return state;
}

} // namespace ritmora::state

#include "state/learner_stores.h"

#include "state/direct_keys.h"

namespace ritmora::state {
namespace {

KeyValueStore& tidied(KeyValueStore& persistent) {
    removeObsoleteKeys(persistent);
    return persistent;
}

} // namespace

LearnerStores::LearnerStores(KeyValueStore& store)
    : persistent(tidied(store))
    , settings(createSettingsStore(store))
    , progress(createProgressStore(store))
    , exam(createExamStore(store))
    , ranking(createRankingStore(store))
    , route(store) {}

} // namespace ritmora::state

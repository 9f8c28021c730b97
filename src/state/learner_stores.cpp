#include "state/learner_stores.h"

#include "state/direct_keys.h"

#include <algorithm>
#include <iterator>

namespace ritmora::state {
namespace {

// Called from the first member's initialiser, so the obsolete keys are gone before any store is
// created.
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
    , route(store) {
    // A damaged ranking cache is kept aside once and not read again at every start.
    ranking.replaceDamagedText();
}

bool LearnerStores::takeDamagedRecords() {
    // Every store is asked, so none reports again later.
    const bool found[] = {
        settings.takeDamagedCopy().has_value(), progress.takeDamagedCopy().has_value(),
        exam.takeDamagedCopy().has_value(), ranking.takeDamagedCopy().has_value()};
    return std::find(std::begin(found), std::end(found), true) != std::end(found);
}

bool LearnerStores::takeUnreadableRecords() {
    // Filling the array calls all four stores before the search; a chain of || would stop at the
    // first true and leave the rest to report later.
    const bool found[] = {settings.takeUnreadable(), progress.takeUnreadable(),
                          exam.takeUnreadable(), ranking.takeUnreadable()};
    return std::find(std::begin(found), std::end(found), true) != std::end(found);
}

} // namespace ritmora::state

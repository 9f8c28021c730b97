/*
 * Ties each state object to its store: the constructor subscribes announce() and hands the
 * returned function to watch(), so a store notification raises the revision and emits changed
 * until the object is destroyed.
 */
#include "state/bridge/store_states.h"

namespace ritmora::state {

ProgressState::ProgressState(ritmora::state::ProgressStore& store, QObject* parent)
    : StoreObserver(parent)
    , store_(&store) {
    watch(store.subscribe([this] { announce(); }));
}

ExamState::ExamState(ritmora::state::ExamStore& store, QObject* parent)
    : StoreObserver(parent)
    , store_(&store) {
    watch(store.subscribe([this] { announce(); }));
}

RankingState::RankingState(ritmora::state::RankingStore& store, QObject* parent)
    : StoreObserver(parent)
    , store_(&store) {
    watch(store.subscribe([this] { announce(); }));
}

RouteState::RouteState(ritmora::state::RouteStore& store, QObject* parent)
    : StoreObserver(parent)
    , store_(&store) {
    watch(store.subscribe([this] { announce(); }));
}

void RouteState::navigate(const QString& screen, const QString& stageId) {
    ritmora::state::Route route{screen.toStdString(), std::nullopt};
    // An empty string becomes nullopt, the reverse of stageId(), which turns nullopt back into an
    // empty string.
    if (!stageId.isEmpty())
        route.stageId = stageId.toStdString();
    store_->navigate(std::move(route));
}

} // namespace ritmora::state

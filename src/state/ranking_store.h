#pragma once
// The ranking cache kept under "cw.ranking.v1".

#include "state/persisted_store.h"
#include "state/ranking_cache.h"

namespace ritmora::state {

// Compiled once, with the members that read and write JSON, in ranking_store.cpp.
extern template class PersistedStore<RankingCache>;
using RankingStore = PersistedStore<RankingCache>;

RecordCodec<RankingCache> rankingCodec();
RankingStore createRankingStore(KeyValueStore& storage);

} // namespace ritmora::state

/*
 * Ties the ranking cache to its storage key through a codec that writes with rankingToJson and
 * reads with rankingFromJson, whose DamagedRankingCache exception the reading function lets
 * through.
 */
#include "state/ranking_store.h"

#include "state/persisted_store_json.h"
#include "state/store_keys.h"

namespace ritmora::state {

template class PersistedStore<RankingCache>;

RecordCodec<RankingCache> rankingCodec() {
    return {&rankingToJson,
            [](const Json& merged, const RankingCache& d) { return rankingFromJson(merged, d); }};
}

RankingStore createRankingStore(KeyValueStore& storage) {
    return createPersistedStore(storage, std::string(keys::ranking), RankingCache{},
                                rankingCodec());
}

} // namespace ritmora::state

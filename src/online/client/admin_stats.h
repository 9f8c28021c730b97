#pragma once
// The administrator's statistics: one POST to /admin/stats with the key as a bearer token, and
// where the key is kept, only in the per-run store (gone when the program exits). The key is
// never written to the persistent store, never logged and never shown. Interface thread only.

#include "online/admin_statistics_reader.h"
#include "online/client/online_context.h"

#include <QObject>
#include <functional>

namespace ritmora::online {

struct AdminStatsResult {
    enum class Kind { stats, unauthorized, failed, invalid };
    Kind kind = Kind::failed;
    AdminStatistics stats;          // when kind is stats
    AdminStatisticsProblem problem; // what was wrong with the answer when kind is invalid
    QString error;                  // "HTTP {status}" or the network failure when kind is failed
};

// 401 gives unauthorized; another error status or a network failure fails. A success whose body
// is not statistics as the dashboard reads them (not JSON, a field missing or of the wrong
// kind, a count out of range) is invalid, with the first problem found.
void fetchAdminStats(const OnlineContext& context, const QString& key, QObject* receiver,
                     std::function<void(const AdminStatsResult&)> done);

// The key in the per-run store; empty when none.
QString adminKey(const OnlineContext& context);
void setAdminKey(const OnlineContext& context, const QString& key);
void clearAdminKey(const OnlineContext& context);

} // namespace ritmora::online

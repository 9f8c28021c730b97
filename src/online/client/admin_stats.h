#pragma once
// The administrator's statistics: one POST to /admin/stats with the key as a bearer token, and
// where the key is kept, only in the per-run store (gone when the program exits). The key is
// never written to the persistent store, never logged and never shown. Interface thread only.

#include "online/client/online_context.h"
#include "online/service_bodies.h"

#include <QObject>
#include <functional>
#include <nlohmann/json.hpp>

namespace ritmora::online {

struct AdminStatsResult {
    enum class Kind { stats, unauthorized, failed };
    Kind kind = Kind::failed;
    Json stats;    // the statistics when kind is stats
    QString error; // "HTTP {status}" or the network failure when kind is failed
};

// 401 gives unauthorized; another error status fails with "HTTP {status}"; a network failure or
// a body that is not a JSON object fails too.
void fetchAdminStats(const OnlineContext& context, const QString& key, QObject* receiver,
                     std::function<void(const AdminStatsResult&)> done);

// The key in the per-run store; empty when none.
QString adminKey(const OnlineContext& context);
void setAdminKey(const OnlineContext& context, const QString& key);
void clearAdminKey(const OnlineContext& context);

} // namespace ritmora::online

/*
 * Posts the request for the statistics with the key as a bearer token, and sorts the reply into
 * one AdminStatsResult for the callback. The three functions after it read, store and remove that
 * key in the context's perRun store; fetchAdminStats does not look there, so the caller passes the
 * key in.
 */
#include "online/client/admin_stats.h"

#include "online/service_bodies.h"
#include "state/store_keys.h"

#include <nlohmann/json.hpp>

namespace ritmora::online {

void fetchAdminStats(const OnlineContext& context, const QString& key, QObject* receiver,
                     std::function<void(const AdminStatsResult&)> done) {
    const Headers headers{{"Authorization", "Bearer " + key.toUtf8()}};
    context.client.postJson(
        QStringLiteral("/admin/stats"), Json::object(), statisticsAnswerBytes, receiver,
        [done](const ServiceReply& reply) {
            AdminStatsResult result;
            // The status is read only once the service was reached, and the body only after a
            // successful status. Each branch ends at the single call of done.
            if (!reply.reached()) {
                result.error = reply.failure;
            } else if (reply.status == 401) {
                result.kind = AdminStatsResult::Kind::unauthorized;
            } else if (!reply.ok()) {
                result.error = QStringLiteral("HTTP %1").arg(reply.status);
            } else {
                AdminStatisticsReading reading = readAdminStatistics(
                    std::string_view(reply.body.constData(), std::size_t(reply.body.size())));
                if (reading.statistics) {
                    result.kind = AdminStatsResult::Kind::stats;
                    result.stats = std::move(*reading.statistics);
                } else {
                    result.kind = AdminStatsResult::Kind::invalid;
                    result.problem = std::move(reading.problem);
                }
            }
            done(result);
        },
        headers);
}

QString adminKey(const OnlineContext& context) {
    // A key that was never set reads as empty text.
    return QString::fromStdString(context.perRun.get(state::keys::adminKey).value_or(""));
}

void setAdminKey(const OnlineContext& context, const QString& key) {
    context.perRun.set(state::keys::adminKey, key.toStdString());
}

void clearAdminKey(const OnlineContext& context) {
    context.perRun.remove(state::keys::adminKey);
}

} // namespace ritmora::online

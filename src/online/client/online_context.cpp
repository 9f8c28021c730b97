/*
 * Supplies the system's time zone and random generator as the functions an OnlineContext holds.
 */
#include "online/client/online_context.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace ritmora::online {

UtcOffsetAt systemUtcOffset() {
    return [](Instant at) {
        const QDateTime local =
            QDateTime::fromMSecsSinceEpoch(at.time_since_epoch().count(), Qt::LocalTime);
        // Qt counts seconds east of UTC: 19800 becomes 330 minutes.
        return std::chrono::minutes(local.offsetFromUtc() / 60);
    };
}

RandomSource systemRandom() {
    return [] { return QRandomGenerator::global()->generateDouble(); };
}

} // namespace ritmora::online

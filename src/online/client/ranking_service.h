#pragma once
// The learner's place in the online ranking: the score computed here from the records, the
// upload of its summary (once per change within a run), the withdrawal, the download of the
// ranked list into the ranking cache, and the synchronisation schedule. Failures are silent:
// a failed upload is simply tried again by the next run. Interface thread only.

#include "course/stage.h"
#include "online/client/online_context.h"
#include "online/ranking_score.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ritmora::online {

inline constexpr int rankingDebounceMs = 20000;
inline constexpr int rankingIntervalMs = 300000;

class RankingService {
public:
    using Done = std::function<void(bool)>;
    // The learner's current trail, as the application serves it to every screen.
    using Trail = std::function<std::shared_ptr<const std::vector<course::Stage>>()>;

    RankingService(OnlineContext context, Trail trail);
    RankingService(const RankingService&) = delete;
    RankingService& operator=(const RankingService&) = delete;

    // The trail followed by the bonus stage, over the current progress and exam records.
    RankingScore localRankingScore() const;

    // `done(true)` when the service has the current summary: sent now and accepted, or the
    // same text was accepted earlier in this run. False without consent or onboarding, without
    // a callsign or a first name, and on any failure.
    void submitRanking(QObject* context, Done done);
    // Withdraws this installation; the result is ignored.
    void leaveRanking();
    // Downloads the list into the ranking cache; `done(true)` when a new list was stored. Any
    // failure leaves the cache as it was.
    void fetchRanking(QObject* context, Done done);

    // An upload (or, without consent, a withdrawal), then a download.
    void syncRun();
    // A run now, every five minutes while the window is shown, 20 s after the last of a burst
    // of progress or exam changes, and at once when consent, callsign or name change.
    std::function<void()> startRankingSync();

private:
    OnlineContext context_;
    Trail trail_;
    std::string lastUploaded_; // serialised body of this run's last accepted upload
    // The body on its way and whoever waits for its answer: the same summary asked for again
    // meanwhile (the ranking screen opening as the start-up sync runs) joins that upload.
    struct Waiter {
        QPointer<QObject> context;
        bool bound; // had a context: told only while it lives
        Done done;
    };
    std::string uploading_;
    std::weak_ptr<std::vector<Waiter>> waiting_;
    QObject replies_; // context of the sync runs' own replies
};

} // namespace ritmora::online

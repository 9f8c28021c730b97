/*
 * Computes the learner's score from local records, uploads its summary, withdraws it, and
 * downloads the ranked list into the ranking cache. submitRanking compares serialised bodies: one
 * already accepted needs no request, and one still in flight is joined by later callers. syncRun
 * chains these operations, and startRankingSync triggers it from a timer and from store changes.
 * The upload and the sync runs pass the member replies_ as context, so an answer arriving after
 * the service is gone is not delivered to it.
 */
#include "online/client/ranking_service.h"

#include "course/curriculum.h"
#include "online/ranking_answer.h"
#include "online/service_bodies.h"
#include "state/install_id.h"

#include <QDateTime>
#include <QUrl>
#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>

namespace ritmora::online {

RankingService::RankingService(OnlineContext context, Trail trail)
    : context_(std::move(context))
    , trail_(std::move(trail)) {}

RankingScore RankingService::localRankingScore() const {
    const state::LearnerStores& stores = context_.stores();
    // Copied, because the bonus stage is appended and the shared trail must stay as it is.
    std::vector<course::Stage> stages = *trail_();
    stages.push_back(course::bonusStage());
    return rankingScore(stages, *stores.progress.get(), stores.exam.get()->certificate.has_value());
}

void RankingService::submitRanking(QObject* context, Done done) {
    const state::Settings& settings = *context_.stores().settings.get();
    if (!isInstalledApp() || !settings.onboarded || !settings.shareRanking ||
        (settings.myCall.empty() && firstNameWord(settings.name).empty())) {
        done(false);
        return;
    }
    const std::string id = state::installId(context_.persistent());
    const Json body = rankingUploadBody(id, settings, localRankingScore(), context_.version);
    std::string text = serialise(body);
    // The whole serialised body is the key, so a change in score, settings, id or version makes a
    // new upload.
    if (text == lastUploaded_) {
        done(true);
        return;
    }
    // A QPointer reads null both for "no context given" and "context destroyed"; `bound` keeps the
    // two apart.
    Waiter waiter{context, context != nullptr, std::move(done)};
    // The reply callback holds the list strongly and waiting_ weakly, so the lock fails once no
    // upload is in flight.
    if (const auto waiting = waiting_.lock(); waiting && text == uploading_) {
        waiting->push_back(std::move(waiter));
        return;
    }
    auto waiting = std::make_shared<std::vector<Waiter>>();
    waiting->push_back(std::move(waiter));
    // If a different body is still in flight, its callback keeps its own list, so those waiters
    // are still told; new callers join this upload instead.
    uploading_ = text;
    waiting_ = waiting;
    context_.client.postJson(QStringLiteral("/ranking"), body, &replies_,
                             [this, text = std::move(text), waiting](const ServiceReply& reply) {
                                 if (reply.ok())
                                     lastUploaded_ = text;
                                 // Closed to newcomers before anyone is told: a caller may
                                 // ask again at once.
                                 if (waiting_.lock() == waiting)
                                     waiting_.reset();
                                 // Moved into a local first, so the loop runs over a list that
                                 // nothing else can extend.
                                 const std::vector<Waiter> told = std::move(*waiting);
                                 for (const Waiter& w : told)
                                     if (!w.bound || w.context)
                                         w.done(reply.ok());
                             });
}

void RankingService::leaveRanking() {
    if (!isInstalledApp())
        return;
    // Without this, consenting again with an unchanged score would match the old text and report
    // success without sending anything.
    lastUploaded_.clear();
    context_.client.postJson(QStringLiteral("/ranking"),
                             rankingWithdrawalBody(state::installId(context_.persistent())),
                             nullptr, [](const ServiceReply&) {});
}

void RankingService::fetchRanking(QObject* context, Done done) {
    // The id goes into the query string, so reserved characters in it must be escaped.
    const QByteArray id =
        QUrl::toPercentEncoding(QString::fromStdString(state::installId(context_.persistent())));
    context_.client.get(
        QStringLiteral("/ranking?id=") + QString::fromLatin1(id), rankingAnswerBytes, context,
        [this, done](const ServiceReply& reply) {
            // Checked row by row before anything is stored: what is stored is what is shown.
            std::optional<RankingAnswer> answer =
                reply.ok() ? readRankingAnswer(std::string_view(reply.body.constData(),
                                                                std::size_t(reply.body.size())))
                           : std::nullopt;
            if (!answer) {
                done(false);
                return;
            }
            state::RankingCache cache;
            cache.rows = std::move(answer->rows);
            const QDateTime at =
                QDateTime::fromMSecsSinceEpoch(context_.now().time_since_epoch().count(), Qt::UTC);
            cache.at = at.toString(Qt::ISODateWithMs).toStdString();
            context_.stores().ranking.set(std::move(cache));
            done(true);
        });
}

void RankingService::syncRun() {
    if (context_.stores().settings.get()->shareRanking) {
        // The download waits for the upload's outcome, so the list can already include the new
        // score. It runs whether the upload succeeded or not, and at once when nothing had to be
        // sent.
        submitRanking(&replies_, [this](bool) { fetchRanking(&replies_, [](bool) {}); });
        return;
    }
    leaveRanking();
    fetchRanking(&replies_, [](bool) {});
}

namespace {

struct SyncSchedule {
    SyncSchedule(RankingService* s, OnlineContext c)
        : service(s)
        , context(std::move(c)) {}

    RankingService* service;
    OnlineContext context;
    // The values at the last settings-driven run; a settings change that leaves all three equal
    // starts no run.
    std::tuple<bool, std::string, std::string> consentAndIdentity;
    std::unique_ptr<timing::Wait> debounce;
    std::unique_ptr<timing::Wait> interval;
    std::vector<std::function<void()>> unsubscribes;

    static std::tuple<bool, std::string, std::string> of(const state::Settings& s) {
        return {s.shareRanking, s.myCall, s.name};
    }
    void armInterval() {
        // Armed again after a tick even if the window was hidden, so hiding skips runs without
        // ending the schedule.
        interval = context.timers->after(rankingIntervalMs, [this] {
            if (context.visibility.visible())
                service->syncRun();
            armInterval();
        });
    }
    void recordsChanged() {
        // Replacing the wait drops the one before it: changes at 0 s and 15 s give a single run at
        // 35 s.
        debounce = context.timers->after(rankingDebounceMs, [this] {
            debounce.reset();
            service->syncRun();
        });
    }
};

} // namespace

std::function<void()> RankingService::startRankingSync() {
    // The subscriptions and waits hold a raw pointer to the schedule, which avoids a cycle, and
    // the returned function owns it. The caller must therefore keep that function and call it
    // before letting it go, while the service still exists.
    auto schedule = std::make_shared<SyncSchedule>(this, context_);
    SyncSchedule* s = schedule.get();
    state::LearnerStores& stores = context_.stores();
    // Taken before the first run, so later settings changes are compared with what that run used.
    s->consentAndIdentity = SyncSchedule::of(*stores.settings.get());
    syncRun();
    s->armInterval();
    s->unsubscribes.push_back(stores.progress.subscribe([s] { s->recordsChanged(); }));
    s->unsubscribes.push_back(stores.exam.subscribe([s] { s->recordsChanged(); }));
    s->unsubscribes.push_back(stores.settings.subscribe([s, &stores] {
        auto now = SyncSchedule::of(*stores.settings.get());
        if (now == s->consentAndIdentity)
            return;
        s->consentAndIdentity = std::move(now);
        s->service->syncRun();
    }));
    return [schedule] {
        schedule->debounce.reset();
        schedule->interval.reset();
        for (const auto& unsubscribe : schedule->unsubscribes)
            unsubscribe();
    };
}

} // namespace ritmora::online

/*
 * Drives the dashboard from a key to displayed rows: a typed key is checked by fetching the
 * statistics with it, and once accepted it is stored and reused by a repeating refresh. Each
 * usable answer passes through setStats, which rebuilds all rows and signals once. Two waits, one
 * for the refresh and one for the clock, re-arm themselves until stop() releases them. Answers
 * arrive later through callbacks, so each request remembers generation_ and its answer is
 * discarded if the key has changed since.
 */
#include "online/qml/admin_view_model.h"

#include "online/admin_figures.h"
#include "online/client/admin_stats.h"
#include "online/relative_time.h"

namespace ritmora::online {

namespace {

const QString noConnection = QStringLiteral("Sem conexão com o servidor de estatísticas.");
const QString tryingAgain = QStringLiteral(" Tentando de novo…");

online::Instant instantOf(double msSinceEpoch) {
    return online::Instant{std::chrono::milliseconds(std::int64_t(msSinceEpoch))};
}

} // namespace

// now_ is initialised through timers_, which works because timers_ is declared before it and
// already points to the real timers. Reversing their order in the class would read an unset
// pointer.
AdminViewModel::AdminViewModel(QObject* parent)
    : QObject(parent)
    , now_(double(std::chrono::duration_cast<std::chrono::milliseconds>(
                      timers_->wallNow().time_since_epoch())
                      .count())) {}

AdminViewModel::~AdminViewModel() = default;

void AdminViewModel::setTimers(timing::Timers& timers) {
    timers_ = &timers;
    tick();
}

void AdminViewModel::setOnline(OnlineServices* online) {
    if (online_ == online)
        return;
    // The old waits go first, so none armed for the previous services survives the switch. With a
    // null pointer the key becomes empty and start() below arms nothing.
    stop();
    online_ = online;
    setKey(online_ ? online::adminKey(online_->context()) : QString());
    emit onlineChanged();
    start();
}

void AdminViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    emit activeChanged();
    if (active_) {
        // The key may have been entered or dropped elsewhere in this run.
        if (online_)
            setKey(online::adminKey(online_->context()));
        start();
    } else {
        stop();
    }
}

// Does nothing unless the screen is active, services are set and a key is present, so callers may
// call it after changing just one of these.
void AdminViewModel::start() {
    if (!active_ || !online_ || !hasKey())
        return;
    tick();
    refresh();
    armRefresh();
    armClock();
}

// Releases only the waits. A request already sent is not affected, and its answer is still
// accepted if generation_ is unchanged.
void AdminViewModel::stop() {
    refreshWait_.reset();
    clockWait_.reset();
}

void AdminViewModel::armRefresh() {
    refreshWait_ = timers_->after(refreshMs, [this] {
        refresh();
        // Checked after refresh() because a dropped key or a hidden screen has already called
        // stop(), and re-arming would undo that.
        if (hasKey() && active_)
            armRefresh();
    });
}

// Unlike the refresh, this re-arms without a condition, so it ends only when stop() releases
// clockWait_.
void AdminViewModel::armClock() {
    clockWait_ = timers_->after(clockMs, [this] {
        tick();
        armClock();
    });
}

void AdminViewModel::tick() {
    const double now = double(
        std::chrono::duration_cast<std::chrono::milliseconds>(timers_->wallNow().time_since_epoch())
            .count());
    if (now == now_)
        return;
    now_ = now;
    emit nowChanged();
}

void AdminViewModel::setKey(const QString& key) {
    if (key_ == key)
        return;
    key_ = key;
    // Bumped only on a real change: setting the same key again, as setActive() often does, leaves
    // pending answers valid.
    ++generation_;
    emit keyChanged();
}

void AdminViewModel::setStats(const online::AdminStatistics* stats) {
    // Dropping statistics that are not there emits nothing; a new answer always rebuilds the rows
    // and signals, even if its figures are the same.
    if (!stats && !hasStats_)
        return;
    hasStats_ = stats != nullptr;
    rows_ = {};
    if (stats) {
        const online::UtcOffsetAt offsetAt =
            online_ ? online_->context().offsetAt : online::fixedUtcOffset({});
        // The figures are computed against now_, so both answer callbacks call tick() before
        // passing statistics here.
        const online::AdminFigures figures =
            online::adminFigures(*stats, instantOf(now_), offsetAt);
        rows_.generatedAt = QString::fromStdString(stats->generatedAt);
        rows_.kpis = online::kpiCardRows(figures.kpis);
        rows_.activeChart = online::dailyChartRow(figures.activeChart);
        rows_.newChart = online::dailyChartRow(figures.newChart);
        rows_.downloadsChart = online::dailyChartRow(figures.downloadsChart);
        rows_.versions = online::shareBarRows(figures.versions);
        rows_.systems = online::shareBarRows(figures.systems);
        rows_.downloads = online::shareBarRows(figures.downloads);
        rows_.people = online::personRows(figures.people);
        rows_.nps = online::npsSummaryRow(figures.nps);
    }
    emit statsChanged();
}

void AdminViewModel::setError(const QString& error) {
    if (error_ == error)
        return;
    error_ = error;
    emit errorChanged();
}

void AdminViewModel::setProblem(const online::AdminStatisticsProblem& problem) {
    setError(QString::fromStdString(online::adminStatisticsProblemText(problem)) + tryingAgain);
}

// Clears the stored key as well as key_, since setActive() would otherwise read it back the next
// time the screen is shown. Emptying key_ also bumps generation_, so a refresh still pending
// cannot bring the figures back.
void AdminViewModel::dropKey() {
    stop();
    if (online_)
        online::clearAdminKey(online_->context());
    setKey({});
    setError({});
    setStats(nullptr);
}

void AdminViewModel::submitKey(const QString& key) {
    if (!online_ || checking_ || key.isEmpty())
        return;
    checking_ = true;
    formError_.clear();
    emit formChanged();
    const int generation = generation_;
    online::fetchAdminStats(online_->context(), key, this,
                            [this, key, generation](const online::AdminStatsResult& result) {
                                // Reset before the generation test, because leaving it set on a
                                // discarded answer would block every later submitKey().
                                checking_ = false;
                                if (generation != generation_) {
                                    emit formChanged();
                                    return;
                                }
                                using Kind = online::AdminStatsResult::Kind;
                                formError_ = result.kind == Kind::unauthorized
                                                 ? QStringLiteral("Senha incorreta.")
                                             : result.kind == Kind::failed ? noConnection
                                                                           : QString();
                                emit formChanged();
                                // A wrong key or a failed connection ends here with the form error
                                // set, and the typed key is not stored.
                                if (result.kind != Kind::stats && result.kind != Kind::invalid)
                                    return;
                                // The key is good even when the figures are not: the dashboard
                                // opens and says what was wrong with them.
                                online::setAdminKey(online_->context(), key);
                                setKey(key);
                                tick();
                                if (result.kind == Kind::stats) {
                                    setError({});
                                    setStats(&result.stats);
                                } else {
                                    setProblem(result.problem);
                                }
                                // The waits are armed directly rather than through start(), which
                                // would fetch again at once although an answer has just arrived.
                                // The next fetch comes after refreshMs.
                                if (active_) {
                                    armRefresh();
                                    armClock();
                                }
                            });
}

void AdminViewModel::refresh() {
    if (!online_ || !hasKey())
        return;
    const int generation = generation_;
    online::fetchAdminStats(online_->context(), key_, this,
                            [this, generation](const online::AdminStatsResult& result) {
                                if (generation != generation_)
                                    return;
                                using Kind = online::AdminStatsResult::Kind;
                                if (result.kind == Kind::unauthorized) {
                                    // A refused key returns the user to the form, dropping the
                                    // figures too. A failed connection further down keeps both the
                                    // key and the last figures and sets only the error.
                                    dropKey();
                                    return;
                                }
                                tick();
                                if (result.kind == Kind::stats) {
                                    setStats(&result.stats);
                                    setError({});
                                } else if (result.kind == Kind::invalid) {
                                    setProblem(result.problem); // the last figures stay
                                } else {
                                    setError(noConnection + tryingAgain);
                                }
                            });
}

void AdminViewModel::signOut() {
    dropKey();
    // dropKey() leaves the form's message alone, so it is cleared here, with a signal only if
    // there was one.
    if (!formError_.isEmpty()) {
        formError_.clear();
        emit formChanged();
    }
}

QString AdminViewModel::relativeTime(const QString& isoTime, double now) const {
    return QString::fromStdString(online::relativeTime(isoTime.toStdString(), instantOf(now)));
}

} // namespace ritmora::online

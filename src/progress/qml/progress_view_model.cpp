/*
 * Turns the learner's settings, progress record and trail stages into one report, then into the
 * lists that QML binds to. A change of learner rewires the store signals and forces a fresh
 * derivation; later store changes come in through refresh, which rebuilds the lists and emits
 * changed once when the report differs. The reset is a two-step exchange held in confirmingReset_:
 * askReset raises it, and confirmReset or cancelReset lowers it.
 */
#include "progress/qml/progress_view_model.h"

#include "course/qml/learner_trail.h"
#include "morse/morse_table.h"
#include "state/progress_store.h"

#include <QDateTime>

namespace ritmora::progress {

ProgressViewModel::ProgressViewModel(QObject* parent)
    : QObject(parent) {}

int ProgressViewModel::maxKochLesson() const {
    return morse::maxKochLessonNumber;
}

void ProgressViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // Connections to the former learner's stores have to go first, or its changes would still
    // trigger refresh here.
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    learner_ = learner;
    // Makes the next refresh publish even when the new learner's report equals the one already
    // held.
    derived_ = false;
    if (learner_) {
        connections_ = {
            connect(learner_->settings(), &state::StoreObserver::changed, this,
                    &ProgressViewModel::refresh),
            connect(learner_->progress(), &state::StoreObserver::changed, this,
                    &ProgressViewModel::refresh),
        };
    }
    emit learnerChanged();
    refresh();
}

void ProgressViewModel::refresh() {
    if (!learner_)
        return;
    const state::Settings& settings = learner_->settings()->settings();
    const state::ProgressStore::Value progress = learner_->progress()->record();
    ProgressReport report =
        progressReport(settings, *progress, course::LearnerTrail::of(*learner_).stages());
    // Without derived_, a first report equal to a default-built one would pass for no change and
    // not be announced.
    if (derived_ && report == report_)
        return;
    derived_ = true;
    report_ = std::move(report);

    rings_.clear();
    rings_.reserve(qsizetype(report_.rings.size()));
    for (const StageRing& ring : report_.rings)
        rings_.append(StageRingRow(ring));
    trend_.clear();
    trend_.reserve(qsizetype(report_.trend.size()));
    for (const TrendPoint& point : report_.trend)
        trend_.append(QVariant(QPointF(point.x, point.y)));
    mastery_.clear();
    mastery_.reserve(qsizetype(report_.mastery.size()));
    for (const MasteryTile& tile : report_.mastery)
        mastery_.append(MasteryTileRow(tile));
    history_.clear();
    history_.reserve(qsizetype(report_.history.size()));
    for (const HistoryRow& row : report_.history)
        history_.append(HistoryRowItem(row, shownDate(row.date)));
    emit changed();
}

QString ProgressViewModel::shownDate(const std::string& isoDate) {
    const QString stored = QString::fromStdString(isoDate);
    // Two formats are tried in turn, with milliseconds and then without, before the text counts as
    // no date.
    QDateTime when = QDateTime::fromString(stored, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(stored, Qt::ISODate);
    if (!when.isValid())
        return stored;
    return when.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

void ProgressViewModel::setConfirming(bool confirming) {
    if (confirmingReset_ == confirming)
        return;
    confirmingReset_ = confirming;
    emit confirmingResetChanged();
}

void ProgressViewModel::askReset() {
    setConfirming(true);
}

void ProgressViewModel::cancelReset() {
    setConfirming(false);
}

void ProgressViewModel::confirmReset() {
    // Without a pending question this does nothing, so a stray call can't erase the record.
    if (!confirmingReset_ || !learner_)
        return;
    resetProgress(learner_->progress()->store());
    setConfirming(false);
}

} // namespace ritmora::progress

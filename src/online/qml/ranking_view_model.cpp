/*
 * Turns the learner's records and the cached ranking into the texts and rows the screen binds to.
 * `follow` is the hub: changing the learner, the online services or `active` runs it, and once all
 * three are in place it connects to the records, reads them and starts a refresh. From then on
 * `readScore` feeds the learner's own figures and `readList` the table, from which position,
 * podium and subtitle are worked out on each read. A refresh reports only success or failure here;
 * rows reach the table through `readList`.
 */
#include "online/qml/ranking_view_model.h"

#include "online/local_time.h"
#include "online/ranking_weights.h"
#include "online/rounding.h"
#include "state/json_fields.h"
#include "state/settings_store.h"

#include <QDateTime>

namespace ritmora::online {

QString groupedNumber(qint64 value) {
    // The magnitude as unsigned, so the lowest int64 has one too.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude);
    // Walks left from the last three digits, so an insertion does not shift the places still to
    // come: 1234567 gets a dot at 4, then at 1, giving 1.234.567. A three-digit number starts at 0
    // and gets none.
    for (auto i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    // The sign joins last; grouped along with the digits, -123 would become -.123.
    return value < 0 ? "-" + digits : digits;
}

RankingViewModel::RankingViewModel(QObject* parent)
    : QObject(parent) {}

void RankingViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    following_ = false; // the connections were to the old bridge
    follow();
    emit learnerChanged();
}

void RankingViewModel::setOnline(OnlineServices* online) {
    if (online_ == online)
        return;
    online_ = online;
    following_ = false;
    follow();
    emit onlineChanged();
}

void RankingViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    follow();
    emit activeChanged();
}

void RankingViewModel::follow() {
    const bool wanted = active_ && learner_ && online_;
    // Already connected to the current pair, so a repeated call must not connect twice. The
    // setters clear `following_` to get past this when a part is replaced.
    if (wanted && following_)
        return;
    for (const auto& c : std::as_const(connections_))
        disconnect(c);
    connections_.clear();
    following_ = wanted;
    if (!wanted)
        return;
    const auto scoreMoved = [this] {
        readScore();
        emit recordsChanged();
    };
    connections_ << connect(learner_->progress(), &state::StoreObserver::changed, this, scoreMoved);
    connections_ << connect(learner_->exam(), &state::StoreObserver::changed, this, scoreMoved);
    // Settings count here too, as `sharing` is announced by `recordsChanged`.
    connections_ << connect(learner_->settings(), &state::LearnerSettings::changed, this,
                            scoreMoved);
    connections_ << connect(learner_->ranking(), &state::StoreObserver::changed, this,
                            &RankingViewModel::readList);
    // Signals missed while hidden are not replayed, so everything is read once now.
    readScore();
    emit recordsChanged();
    readList();
    refresh();
}

void RankingViewModel::readScore() {
    score_ = online_ ? online_->ranking().localRankingScore() : online::RankingScore{};
}

void RankingViewModel::readList() {
    if (learner_)
        table_.setRows(learner_->ranking()->record()->rows);
    // Sent even if the table kept its rows: the subtitle also shows the record's time, which can
    // change alone.
    emit listChanged();
}

bool RankingViewModel::sharing() const {
    return !learner_ || learner_->settings()->settings().shareRanking;
}

QString RankingViewModel::points() const {
    return groupedNumber(score_.score);
}

QString RankingViewModel::stagesDone() const {
    return QString::number(score_.stagesDone);
}

QString RankingViewModel::accuracy() const {
    return score_.accuracy ? QString::number(qint64(online::roundHalfUp(*score_.accuracy * 100)))
                           : QStringLiteral("—");
}

QList<ScorePartRow> RankingViewModel::breakdown() const {
    return {{QStringLiteral("Trilha"), groupedNumber(score_.course)},
            {QStringLiteral("Etapas"), groupedNumber(score_.stages)},
            {QStringLiteral("Prática"), groupedNumber(score_.practice)},
            {QStringLiteral("Prova"), groupedNumber(score_.exam)}};
}

QString RankingViewModel::position() const {
    for (const online::RankingRow& row : table_.rows())
        if (row.me)
            return groupedNumber(row.pos) + QStringLiteral("º");
    return QStringLiteral("—");
}

QString RankingViewModel::positionUnit() const {
    // Relies on the dash that `position` returns when no row is the learner's, so both literals
    // must stay the same. With a place, "12º" is followed by, say, "de 340".
    if (position() == QStringLiteral("—"))
        return {};
    return QStringLiteral("de %1").arg(groupedNumber(table_.count()));
}

QList<PodiumStepRow> RankingViewModel::podium() const {
    QList<PodiumStepRow> steps;
    // Second, first, third; absent places are left out.
    for (const int place : {2, 1, 3})
        for (const online::RankingRow& row : table_.rows())
            if (row.pos == place) {
                steps << PodiumStepRow{
                    .pos = row.pos,
                    .me = row.me,
                    .name = QString::fromStdString(online::rankDisplayName(row)),
                    .isCall = row.call && !row.call->empty(),
                    .score = groupedNumber(row.score),
                    .medal = medalOf(place),
                };
                // Only the first row of a place is used, so a shared place still fills one step.
                break;
            }
    return steps;
}

QString RankingViewModel::subtitle() const {
    if (!learner_)
        return {};
    const int n = table_.count();
    QString line = n == 1 ? QStringLiteral("1 operador")
                          : QStringLiteral("%1 operadores").arg(groupedNumber(n));
    const auto record = learner_->ranking()->record();
    // A missing or unreadable time leaves just the count on the line.
    if (record->at)
        if (const auto at = online::parseIsoTime(*record->at)) {
            const QDateTime local =
                QDateTime::fromMSecsSinceEpoch(at->time_since_epoch().count(), Qt::LocalTime);
            line += QStringLiteral(" · ") + local.toString(QStringLiteral("HH:mm"));
        }
    return line;
}

QList<ScoreRuleRow> RankingViewModel::rules() {
    const auto& w = online::rankingWeights;
    const auto rule = [](qint64 figure, const char* words) {
        return ScoreRuleRow{"+" + groupedNumber(figure), QString::fromUtf8(words)};
    };
    // Practice has a plain 1 because `rankingScore` applies no weight to it: one correct character
    // at speed factor 1 is one point.
    return {rule(w.rx, " por acerto ouvindo, até a meta de cada sinal"),
            rule(w.tx, " por acerto transmitindo, até a meta de cada sinal"),
            rule(w.stage, " por etapa concluída"),
            rule(1, " por caractere certo nas sessões de prática, valendo mais em velocidade alta"),
            rule(w.exam, " pela prova final aprovada")};
}

void RankingViewModel::refresh() {
    // One run at a time: `loading_` stays set across both requests, so showing the screen again
    // meanwhile starts no second run.
    if (!online_ || loading_)
        return;
    loading_ = true;
    emit stateChanged();
    // The upload's result is ignored: the list is fetched even after a failed one.
    online_->ranking().submitRanking(this, [this](bool) {
        if (!online_)
            return;
        online_->ranking().fetchRanking(this, [this](bool stored) {
            failed_ = !stored;
            loading_ = false;
            emit stateChanged();
        });
    });
}

void RankingViewModel::joinRanking() {
    if (learner_)
        state::updateSettings(learner_->settings()->store(),
                              [](state::Settings& s) { s.shareRanking = true; });
}

} // namespace ritmora::online

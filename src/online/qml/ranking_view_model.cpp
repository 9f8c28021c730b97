#include "online/qml/ranking_view_model.h"

#include "online/local_time.h"
#include "online/practice_time.h"
#include "online/ranking_row.h"
#include "online/ranking_weights.h"
#include "online/rounding.h"
#include "online/service_bodies.h"
#include "state/json_fields.h"
#include "state/settings_store.h"

#include <QDateTime>

using namespace ritmora;

namespace {

QString qtext(const std::string& value) {
    return QString::fromStdString(value);
}

QString percent(const std::optional<double>& value) {
    if (!value)
        return QStringLiteral("—");
    return QString::number(online::roundedWhole(*value * 100)) + "%";
}

} // namespace

QString groupedNumber(qint64 value) {
    QString digits = QString::number(value < 0 ? -value : value);
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return value < 0 ? "-" + digits : digits;
}

RankingViewModel::RankingViewModel(QObject* parent)
    : QObject(parent) {}

void RankingViewModel::setLearner(LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    follow();
    emit learnerChanged();
}

void RankingViewModel::setOnline(OnlineServices* online) {
    if (online_ == online)
        return;
    online_ = online;
    emit onlineChanged();
    emit recordsChanged();
}

void RankingViewModel::follow() {
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    if (!learner_)
        return;
    for (StoreObserver* observer : std::initializer_list<StoreObserver*>{
             learner_->progress(), learner_->exam(), learner_->ranking()})
        connections_ << connect(observer, &StoreObserver::changed, this,
                                &RankingViewModel::recordsChanged);
    connections_ << connect(learner_->settings(), &LearnerSettings::changed, this,
                            &RankingViewModel::recordsChanged);
    emit recordsChanged();
}

bool RankingViewModel::sharing() const {
    return !learner_ || learner_->settings()->settings().shareRanking;
}

QString RankingViewModel::position() const {
    if (!learner_)
        return QStringLiteral("—");
    for (const online::RankingRow& row : learner_->ranking()->record()->rows)
        if (row.me)
            return QString::number(row.pos) + QStringLiteral("º");
    return QStringLiteral("—");
}

QString RankingViewModel::positionUnit() const {
    if (!learner_ || position() == QStringLiteral("—"))
        return {};
    return QStringLiteral("de %1").arg(learner_->ranking()->rowCount());
}

QString RankingViewModel::points() const {
    return online_ ? groupedNumber(online_->ranking().localRankingScore().score) : "0";
}

QString RankingViewModel::stagesDone() const {
    return online_ ? QString::number(online_->ranking().localRankingScore().stagesDone) : "0";
}

QString RankingViewModel::accuracy() const {
    if (!online_)
        return QStringLiteral("—");
    const auto accuracy = online_->ranking().localRankingScore().accuracy;
    return accuracy ? QString::number(qint64(online::roundHalfUp(*accuracy * 100)))
                    : QStringLiteral("—");
}

QVariantList RankingViewModel::rows() const {
    QVariantList list;
    if (!learner_)
        return list;
    for (const online::RankingRow& row : learner_->ranking()->record()->rows) {
        QVariantMap shown;
        shown[QStringLiteral("pos")] = row.pos;
        shown[QStringLiteral("me")] = row.me;
        shown[QStringLiteral("name")] = qtext(online::rankDisplayName(row));
        shown[QStringLiteral("isCall")] = row.call && !row.call->empty();
        shown[QStringLiteral("stages")] = row.stages;
        shown[QStringLiteral("accuracy")] = percent(row.accuracy);
        shown[QStringLiteral("practice")] = qtext(online::formatPracticeTime(row.seconds));
        shown[QStringLiteral("score")] = groupedNumber(row.score);
        list << shown;
    }
    return list;
}

QVariantList RankingViewModel::podium() const {
    const QVariantList all = rows();
    QVariantList steps;
    // Second, first, third; absent places are left out.
    for (const int place : {2, 1, 3})
        for (const QVariant& row : all)
            if (row.toMap().value("pos").toInt() == place) {
                QVariantMap step = row.toMap();
                step["style"] = place == 1 ? "gold" : place == 2 ? "silver" : "bronze";
                steps << step;
                break;
            }
    return steps;
}

QString RankingViewModel::subtitle() const {
    if (!learner_)
        return {};
    const auto record = learner_->ranking()->record();
    const int n = int(record->rows.size());
    QString line = n == 1 ? QStringLiteral("1 operador") : QStringLiteral("%1 operadores").arg(n);
    if (record->at)
        if (const auto at = online::parseIsoTime(*record->at)) {
            const QDateTime local =
                QDateTime::fromMSecsSinceEpoch(at->time_since_epoch().count(), Qt::LocalTime);
            line += QStringLiteral(" · ") + local.toString(QStringLiteral("HH:mm"));
        }
    return line;
}

QVariantList RankingViewModel::breakdown() const {
    const online::RankingScore score =
        online_ ? online_->ranking().localRankingScore() : online::RankingScore{};
    return {QVariantMap{{"label", "Trilha"}, {"value", groupedNumber(score.course)}},
            QVariantMap{{"label", "Etapas"}, {"value", groupedNumber(score.stages)}},
            QVariantMap{{"label", "Prática"}, {"value", groupedNumber(score.practice)}},
            QVariantMap{{"label", "Prova"}, {"value", groupedNumber(score.exam)}}};
}

QVariantList RankingViewModel::rules() const {
    const auto& w = online::rankingWeights;
    const auto rule = [](qint64 figure, const char* words) {
        return QVariantMap{{"figure", "+" + groupedNumber(figure)},
                           {"text", QString::fromUtf8(words)}};
    };
    return {rule(w.rx, " por acerto ouvindo, até a meta de cada sinal"),
            rule(w.tx, " por acerto transmitindo, até a meta de cada sinal"),
            rule(w.stage, " por etapa concluída"),
            rule(1, " por caractere certo nas sessões de prática, valendo mais em velocidade alta"),
            rule(w.exam, " pela prova final aprovada")};
}

void RankingViewModel::refresh() {
    if (!online_ || loading_)
        return;
    loading_ = true;
    emit stateChanged();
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

/*
 * Serves the cached ranking rows to a QML list, turning a raw row into a medal, percentage,
 * duration or grouped score at the moment a role is read. New rows come in whole through
 * `setRows`, which resets the model, so `data` and `count` work on one vector that is not patched
 * row by row. The two free functions hold no state and can be used without a model.
 */
#include "online/qml/ranking_table_model.h"

#include "online/qml/ranking_view_model.h"
#include "online/rounding.h"
#include "text/duration_text.h"

namespace ritmora::online {

medal::Value medalOf(int pos) {
    switch (pos) {
    case 1:
        return medal::Gold;
    case 2:
        return medal::Silver;
    case 3:
        return medal::Bronze;
    default:
        return medal::None;
    }
}

QString accuracyText(std::optional<double> accuracy) {
    if (!accuracy)
        return QStringLiteral("—");
    return QString::number(qint64(roundHalfUp(*accuracy * 100))) + "%";
}

RankingTableModel::RankingTableModel(QObject* parent)
    : QAbstractListModel(parent) {}

bool RankingTableModel::setRows(std::vector<RankingRow> rows) {
    if (rows == rows_)
        return false;
    // Compared before the move, since `rows_` then takes the new size; `countChanged` goes out
    // after the reset, when `count` already gives the new value.
    const bool resized = rows.size() != rows_.size();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    if (resized)
        emit countChanged();
    return true;
}

int RankingTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RankingTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const RankingRow& row = rows_[std::size_t(index.row())];
    switch (role) {
    case PosRole:
        return row.pos;
    case NameRole:
        return QString::fromStdString(rankDisplayName(row));
    case IsCallRole:
        // An empty callsign counts as absent, as it does for `rankDisplayName`, so a first name is
        // not flagged as a callsign.
        return row.call && !row.call->empty();
    case MeRole:
        return row.me;
    case MedalRole:
        // Goes by the stored place, not by the index in the list.
        return int(medalOf(row.pos));
    case StagesRole:
        return row.stages;
    case AccuracyRole:
        return accuracyText(row.accuracy);
    case PracticeRole:
        return QString::fromStdString(text::formatDuration(double(row.seconds)));
    case ScoreRole:
        return groupedNumber(row.score);
    default:
        return {};
    }
}

QHash<int, QByteArray> RankingTableModel::roleNames() const {
    return {{PosRole, "pos"},           {NameRole, "name"},
            {IsCallRole, "isCall"},     {MeRole, "me"},
            {MedalRole, "medal"},       {StagesRole, "stages"},
            {AccuracyRole, "accuracy"}, {PracticeRole, "practice"},
            {ScoreRole, "score"}};
}

} // namespace ritmora::online

#pragma once
// The ranking's table as a list model: one entry per cached row, its figures formatted for
// the screen only when a delegate asks. Setting the same rows again changes nothing, so the
// view keeps its delegates when only the learner's own figures move. Interface thread only.

#include "online/qml/medal.h"
#include "online/ranking_row.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace ritmora::online {

class RankingTableModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the ranking screen's view model owns its table")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        PosRole = Qt::UserRole + 1,
        NameRole,     // the callsign, else the first name, else "—"
        IsCallRole,   // the name shown is a callsign (set in a monospaced face)
        MeRole,       // the row of this installation
        MedalRole,    // a Medal: Gold, Silver or Bronze for places 1 to 3, else None
        StagesRole,   // a number
        AccuracyRole, // "97%", or "—" when unknown
        PracticeRole, // "2h 5min"
        ScoreRole,    // pt-BR grouped: "1.234"
    };
    Q_ENUM(Role)

    explicit RankingTableModel(QObject* parent = nullptr);

    // True when the rows differ from the ones shown, which are then replaced.
    bool setRows(std::vector<RankingRow> rows);
    const std::vector<RankingRow>& rows() const { return rows_; }
    int count() const { return int(rows_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<RankingRow> rows_;
};

// The medal of places 1, 2 and 3; None for any other.
medal::Value medalOf(int pos);
// "97%" for 0.97; "—" when unknown.
QString accuracyText(std::optional<double> accuracy);

} // namespace ritmora::online

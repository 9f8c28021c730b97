#pragma once
// The trail's stage steps as a list model for the path: one row per stage, in trail order,
// with the roles of a `trailStep`. Rows that did not change keep their delegates; a trail of
// another length (a callsign or name stage added or gone) is a reset. Interface thread only.

#include "course/qml/trail_rows.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace ritmora::course {

class TrailStepList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by TrailMapViewModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        StateRole = Qt::UserRole + 1,
        NodeRole,
        NodeTextRole,
        HueRole,
        EyebrowRole,
        TitleRole,
        SubtitleRole,
        BlurbRole,
        ProgressRole,
        StatusRole,
        ActionRole,
        EnabledRole,
        AccessibleNameRole,
        AccessibleDescriptionRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(rows_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row at `index`; a default row outside the list.
    TrailStepRow at(int index) const;

    void setRows(std::vector<TrailStepRow> rows);

signals:
    void countChanged();

private:
    std::vector<TrailStepRow> rows_;
};

} // namespace ritmora::course

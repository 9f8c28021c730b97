/*
 * Serves the trail's steps to QML as a flat list model, one row per step and one role per shown
 * value. New rows arrive through setRows, which picks the smallest signal that fits: a full reset
 * when the number of steps changes, otherwise a data change for each row that differs, so the view
 * can keep its delegates.
 */
#include "course/qml/trail_step_list.h"

namespace ritmora::course {

// A flat list has rows only under the invalid root index; a valid parent is a step, which has no
// children.
int TrailStepList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant TrailStepList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TrailStepRow& row = rows_[std::size_t(index.row())];
    switch (Role(role)) {
    case StateRole:
        return row.state;
    case NodeRole:
        return row.node;
    case NodeTextRole:
        return row.nodeText;
    case HueRole:
        return row.hue;
    case EyebrowRole:
        return row.eyebrow;
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case BlurbRole:
        return row.blurb;
    // A step without progress gives 0 here, the same as one not yet begun; the row from at() tells
    // them apart by hasProgress.
    case ProgressRole:
        return row.progress;
    case StatusRole:
        return row.status;
    case ActionRole:
        return row.action;
    case EnabledRole:
        return row.enabled;
    case AccessibleNameRole:
        return row.accessibleName;
    case AccessibleDescriptionRole:
        return row.accessibleDescription;
    }
    return {};
}

QHash<int, QByteArray> TrailStepList::roleNames() const {
    return {
        {StateRole, "state"},
        {NodeRole, "node"},
        {NodeTextRole, "nodeText"},
        {HueRole, "hue"},
        {EyebrowRole, "eyebrow"},
        {TitleRole, "title"},
        {SubtitleRole, "subtitle"},
        {BlurbRole, "blurb"},
        {ProgressRole, "progress"},
        {StatusRole, "status"},
        {ActionRole, "action"},
        {EnabledRole, "enabled"},
        {AccessibleNameRole, "accessibleName"},
        {AccessibleDescriptionRole, "accessibleDescription"},
    };
}

TrailStepRow TrailStepList::at(int index) const {
    // An index off the list gives a default row, which is not enabled and has empty texts.
    if (index < 0 || index >= count())
        return {};
    return rows_[std::size_t(index)];
}

void TrailStepList::setRows(std::vector<TrailStepRow> rows) {
    if (rows.size() != rows_.size()) {
        // rows_ may change only between the begin and end calls, and countChanged waits until the
        // new rows can be read.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        emit countChanged();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == rows_[i])
            continue;
        rows_[i] = std::move(rows[i]);
        const QModelIndex changed = index(int(i));
        // No roles are named, so views read every role of this row again. If only the third of
        // five steps changed, row 2 alone is signalled.
        emit dataChanged(changed, changed);
    }
}

} // namespace ritmora::course

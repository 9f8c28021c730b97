/*
 * Serves a flat list of SidebarRow values to QML and swaps in a new list while announcing just
 * what differs. A view asks rowCount for the size and data for one role of one row; data
 * translates the shell's enums through the small mapping functions and words the status text on
 * the spot. setRows changes rows_ and brackets each insertion or removal with Qt's begin and end
 * calls, so that views and rows_ agree on the row count.
 */
#include "shell/qml/sidebar_model.h"

#include <cmath>

namespace ritmora::shell {

namespace {

SidebarModel::Kind kindOf(SidebarRowKind kind) {
    switch (kind) {
    case SidebarRowKind::Heading:
        return SidebarModel::Heading;
    case SidebarRowKind::ToolsToggle:
        return SidebarModel::ToolsToggle;
    case SidebarRowKind::Entry:
        break;
    }
    return SidebarModel::Entry;
}

SidebarModel::Trailing trailingOf(SidebarTrailing trailing) {
    switch (trailing) {
    case SidebarTrailing::Ring:
        return SidebarModel::RingTrailing;
    case SidebarTrailing::Check:
        return SidebarModel::CheckTrailing;
    case SidebarTrailing::None:
        break;
    }
    return SidebarModel::NoTrailing;
}

// What the ring and the check icon show, for those who do not see them: a stage's progress in
// whole percent (halves up, as the trail map rounds), or that it is done.
QString statusText(const SidebarRow& row) {
    if (row.kind != SidebarRowKind::Entry)
        return {};
    // Rounded to the nearest whole percent: 0.125 gives 12.5, plus 0.5 is 13, so the text is "13%
    // concluída".
    if (row.trailing == SidebarTrailing::Ring)
        return QStringLiteral("%1% concluída").arg(int(std::floor(row.ringFraction * 100 + 0.5)));
    if (row.icon == SidebarIcon::Check)
        return QStringLiteral("concluída");
    return {};
}

// The same row in the sense of the list: what changes in place are its looks and figures.
bool sameRow(const SidebarRow& a, const SidebarRow& b) {
    // A changed label makes a different row: when "Prova final" becomes "Prova e certificado",
    // setRows removes the one and inserts the other.
    return a.kind == b.kind && a.label == b.label;
}

} // namespace

const char* iconName(SidebarIcon icon) {
    switch (icon) {
    case SidebarIcon::Trophy:
        return "trophy";
    case SidebarIcon::Map:
        return "map";
    case SidebarIcon::Check:
        return "check";
    case SidebarIcon::Lock:
        return "lock";
    case SidebarIcon::Medal:
        return "medal";
    case SidebarIcon::Sparkle:
        return "sparkle";
    case SidebarIcon::Pulse:
        return "pulse";
    case SidebarIcon::Ear:
        return "ear";
    case SidebarIcon::TelegraphKey:
        return "telegraphKey";
    case SidebarIcon::Antenna:
        return "antenna";
    case SidebarIcon::Book:
        return "book";
    case SidebarIcon::BarChart:
        return "barChart";
    case SidebarIcon::Gear:
        return "gear";
    case SidebarIcon::Gauge:
        return "gauge";
    case SidebarIcon::Info:
        return "info";
    case SidebarIcon::StageNumber:
        break;
    }
    return "";
}

int SidebarModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SidebarModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= rows_.size())
        return {};
    const SidebarRow& row = rows_[std::size_t(index.row())];
    const bool entry = row.kind == SidebarRowKind::Entry;
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return QString::fromStdString(row.label);
    case KindRole:
        return int(kindOf(row.kind));
    case IconNameRole:
        // Headings and the toggle keep the default icon, Map, so without this test they would
        // report "map".
        return entry ? QString::fromLatin1(iconName(row.icon)) : QString();
    case IconTextRole:
        return QString::fromStdString(row.iconText);
    case HintRole:
        return QString::fromStdString(row.hint);
    case TrailingRole:
        return int(trailingOf(row.trailing));
    case RingFractionRole:
        return row.ringFraction;
    case StatusTextRole:
        return statusText(row);
    case FeaturedRole:
        return row.featured;
    case ActiveRole:
        return row.active;
    case LockedRole:
        return row.locked;
    case OpenRole:
        return row.open;
    default:
        return {};
    }
}

QHash<int, QByteArray> SidebarModel::roleNames() const {
    // QML delegates bind to these names. The base class's names are not merged in, so data answers
    // Qt::DisplayRole but it has no name here.
    return {
        {KindRole, "kind"},
        {LabelRole, "label"},
        {IconNameRole, "iconName"},
        {IconTextRole, "iconText"},
        {HintRole, "hint"},
        {TrailingRole, "trailing"},
        {RingFractionRole, "ringFraction"},
        {StatusTextRole, "statusText"},
        {FeaturedRole, "featured"},
        {ActiveRole, "active"},
        {LockedRole, "locked"},
        {OpenRole, "open"},
    };
}

void SidebarModel::setRows(std::vector<SidebarRow> next) {
    // The rows that stay are the common run at the front and at the back; what lies between
    // is removed and the new rows inserted in its place. Then the rows that stayed but look
    // different are announced as changed.
    std::size_t front = 0;
    while (front < rows_.size() && front < next.size() && sameRow(rows_[front], next[front]))
        ++front;
    std::size_t back = 0;
    // Rows already counted at the front are kept out of the back run. Otherwise going from one row
    // A to two rows A, A would count the old row twice and the subtraction below would wrap
    // around.
    while (back < rows_.size() - front && back < next.size() - front &&
           sameRow(rows_[rows_.size() - 1 - back], next[next.size() - 1 - back]))
        ++back;

    // When the tools group opens with four entries, the toggle was the last row, so front covers
    // the whole old list, back is 0, nothing is removed and four rows are inserted at the end.
    const std::size_t removed = rows_.size() - front - back;
    if (removed > 0) {
        beginRemoveRows({}, int(front), int(front + removed - 1));
        rows_.erase(rows_.begin() + std::ptrdiff_t(front),
                    rows_.begin() + std::ptrdiff_t(front + removed));
        endRemoveRows();
    }
    const std::size_t inserted = next.size() - front - back;
    if (inserted > 0) {
        beginInsertRows({}, int(front), int(front + inserted - 1));
        // Copied, not moved: the loop below still compares these rows with next, and moved-from
        // strings would look like a change and overwrite the new rows.
        rows_.insert(rows_.begin() + std::ptrdiff_t(front), next.begin() + std::ptrdiff_t(front),
                     next.begin() + std::ptrdiff_t(front + inserted));
        endInsertRows();
    }
    // Both lists now have the same length and the same kind and label at each index, so a pairwise
    // walk is enough. dataChanged names no roles, which tells views that any of them may have
    // changed.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i] == next[i])
            continue;
        rows_[i] = std::move(next[i]);
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

} // namespace ritmora::shell

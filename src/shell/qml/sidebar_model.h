#pragma once
// The rows of the sidebar as QML lists them: one row per heading, the "Ferramentas" toggle and
// each entry, with its looks as roles. Made and kept current by the frame's view model; when
// the rows change, only the rows that differ are announced (the tools group's entries come and
// go as inserted and removed rows), so the entries that stay keep their items and the
// keyboard focus. Interface thread only.

#include "shell/sidebar_rows.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace ritmora::shell {

class SidebarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the frame's view model")

public:
    enum Kind { Heading, ToolsToggle, Entry };
    Q_ENUM(Kind)
    enum Trailing { NoTrailing, RingTrailing, CheckTrailing };
    Q_ENUM(Trailing)
    enum Role {
        KindRole = Qt::UserRole + 1,
        LabelRole,
        IconNameRole, // a name of the line icon family; empty for a stage number
        IconTextRole, // the stage number
        HintRole,
        TrailingRole,
        RingFractionRole,
        StatusTextRole, // what a screen reader adds after the label: "45% concluída", "concluída"
        FeaturedRole,
        ActiveRole,
        LockedRole,
        OpenRole, // the toggle: the tools group is open
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<SidebarRow>& rows() const { return rows_; }
    void setRows(std::vector<SidebarRow> rows);

private:
    std::vector<SidebarRow> rows_;
};

// The icon's name in the line icon family ("trophy", "telegraphKey" ...); empty for the stage
// number, which is text.
const char* iconName(SidebarIcon icon);

} // namespace ritmora::shell

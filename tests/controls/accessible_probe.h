#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ritmora::testing {

// What the accessibility bridge reads from an item: its role, name, description, states and
// value, through the same QAccessibleInterface a screen reader's bridge uses.
class AccessibleProbe : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Whether accessibility is switched on, as when a screen reader runs.
    Q_INVOKABLE bool active() const;
    // The QAccessible::Role number, or -1 when the item has no accessible interface.
    Q_INVOKABLE int role(QQuickItem* item) const;
    Q_INVOKABLE QString name(QQuickItem* item) const;
    Q_INVOKABLE QString description(QQuickItem* item) const;
    Q_INVOKABLE bool checkable(QQuickItem* item) const;
    Q_INVOKABLE bool checked(QQuickItem* item) const;
    Q_INVOKABLE bool disabled(QQuickItem* item) const;
    Q_INVOKABLE bool focusable(QQuickItem* item) const;
    // The value interface's current, minimum and maximum values; invalid without one.
    Q_INVOKABLE QVariant currentValue(QQuickItem* item) const;
    Q_INVOKABLE QVariant minimumValue(QQuickItem* item) const;
    Q_INVOKABLE QVariant maximumValue(QQuickItem* item) const;
    // The names of the actions the item offers ("Press", "Toggle", "SetFocus"…).
    Q_INVOKABLE QStringList actions(QQuickItem* item) const;
    // Runs the action as a screen reader does; false when the item does not offer it.
    Q_INVOKABLE bool doAction(QQuickItem* item, const QString& action) const;
    // Whether the item is a node of the accessible tree under its window.
    Q_INVOKABLE bool inTree(QQuickItem* item) const;
};

} // namespace ritmora::testing

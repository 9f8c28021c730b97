/*
 * Reads what assistive technology would be told about a Quick item by asking Qt for the item's
 * accessible interface afresh on each call, so no state is kept here. The item getters go through
 * interfaceOf or valueOf, which turn a null item or an absent interface into null; the getter then
 * answers with false, -1, an empty string or list, or an invalid QVariant. A false state alone
 * thus does not show that an interface exists, while role does. The tree check works the other
 * way, searching down from the window.
 */
#include "accessible_probe.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QQuickItem>
#include <QQuickWindow>

namespace ritmora::testing {

namespace {
QAccessibleInterface* interfaceOf(QQuickItem* item) {
    return item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QAccessibleValueInterface* valueOf(QQuickItem* item) {
    QAccessibleInterface* iface = interfaceOf(item);
    return iface != nullptr ? iface->valueInterface() : nullptr;
}

// Depth-first search by pointer, which works because Qt keeps one cached interface per object. The
// root is depth 0, so nodes down to depth 64 are compared and a deeper one counts as absent.
bool containsInterface(QAccessibleInterface* node, QAccessibleInterface* wanted, int depth) {
    if (node == nullptr || depth > 64)
        return false;
    if (node == wanted)
        return true;
    for (int i = 0; i < node->childCount(); ++i)
        if (containsInterface(node->child(i), wanted, depth + 1))
            return true;
    return false;
}
} // namespace

QStringList AccessibleProbe::actions(QQuickItem* item) const {
    QAccessibleInterface* iface = interfaceOf(item);
    QAccessibleActionInterface* action = iface != nullptr ? iface->actionInterface() : nullptr;
    return action != nullptr ? action->actionNames() : QStringList();
}

bool AccessibleProbe::doAction(QQuickItem* item, const QString& name) const {
    QAccessibleInterface* iface = interfaceOf(item);
    QAccessibleActionInterface* action = iface != nullptr ? iface->actionInterface() : nullptr;
    // The interface's doAction returns nothing, so the name is looked up first. True means the
    // action was offered and requested, not that it had an effect.
    if (action == nullptr || !action->actionNames().contains(name))
        return false;
    action->doAction(name);
    return true;
}

bool AccessibleProbe::active() const {
    return QAccessible::isActive();
}

int AccessibleProbe::role(QQuickItem* item) const {
    QAccessibleInterface* iface = interfaceOf(item);
    return iface != nullptr ? static_cast<int>(iface->role()) : -1;
}

QString AccessibleProbe::name(QQuickItem* item) const {
    QAccessibleInterface* iface = interfaceOf(item);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

QString AccessibleProbe::description(QQuickItem* item) const {
    QAccessibleInterface* iface = interfaceOf(item);
    return iface != nullptr ? iface->text(QAccessible::Description) : QString();
}

bool AccessibleProbe::checkable(QQuickItem* item) const {
    QAccessibleInterface* iface = interfaceOf(item);
    return iface != nullptr && iface->state().checkable;
}

bool AccessibleProbe::checked(QQuickItem* item) const {
    QAccessibleInterface* iface = interfaceOf(item);
    return iface != nullptr && iface->state().checked;
}

bool AccessibleProbe::disabled(QQuickItem* item) const {
    QAccessibleInterface* iface = interfaceOf(item);
    return iface != nullptr && iface->state().disabled;
}

bool AccessibleProbe::focusable(QQuickItem* item) const {
    QAccessibleInterface* iface = interfaceOf(item);
    return iface != nullptr && iface->state().focusable;
}

QVariant AccessibleProbe::currentValue(QQuickItem* item) const {
    QAccessibleValueInterface* value = valueOf(item);
    return value != nullptr ? value->currentValue() : QVariant();
}

QVariant AccessibleProbe::minimumValue(QQuickItem* item) const {
    QAccessibleValueInterface* value = valueOf(item);
    return value != nullptr ? value->minimumValue() : QVariant();
}

QVariant AccessibleProbe::maximumValue(QQuickItem* item) const {
    QAccessibleValueInterface* value = valueOf(item);
    return value != nullptr ? value->maximumValue() : QVariant();
}

bool AccessibleProbe::inTree(QQuickItem* item) const {
    if (item == nullptr || item->window() == nullptr)
        return false;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(item->window());
    // An item without an interface passes null as the wanted node; null nodes are rejected before
    // the comparison, so the answer is false.
    return containsInterface(root, interfaceOf(item), 0);
}

} // namespace ritmora::testing

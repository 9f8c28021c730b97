#include "app/accessible_item_states.h"

#include <QAccessible>
#include <QObject>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace ritmora::app {

namespace {

// Qt Quick's own accessible item, with `disabled` taken from whether the item can be used.
class AccessibleItemWithEnabledState final : public QAccessibleQuickItem {
public:
    explicit AccessibleItemWithEnabledState(QQuickItem* item)
        : QAccessibleQuickItem(item) {
        // The interface lives as long as the item (the accessibility cache deletes it with the
        // item), so the connection goes with it.
        QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        return state;
    }
};

QAccessibleInterface* accessibleItem(const QString& /*className*/, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    // Qt Quick's factory makes interfaces for accessible items only; a page keeps the
    // templates' own interface.
    if (item == nullptr || !QQuickItemPrivate::get(item)->isAccessible ||
        item->inherits("QQuickPage"))
        return nullptr;
    return new AccessibleItemWithEnabledState(item);
}

} // namespace

void installAccessibleItemStates() {
    // The factories installed last are asked first, so this one comes before Qt Quick's.
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleItem);
        return true;
    }();
    (void)installed;
}

} // namespace ritmora::app

/*
 * Watches key events on their way through the application and turns an Enter press nobody took
 * into a button press. A press reaches eventFilter first at the window, where it is classified and
 * remembered, and again at the items; arriving at the root item queues pressDefaultButton, which
 * looks the button up in the scope of that moment. pending_ and pendingRoot_ carry the state
 * between those two sightings. The filter returns false on each path, so it never keeps a key from
 * its receiver.
 */
#include "shell/qml/default_action_filter.h"

#include "audio/keying/qml/key_event_codes.h"
#include "shell/default_action_key.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <vector>

namespace ritmora::shell {

namespace {

KeyTargetKind targetKindOf(const QQuickItem* item) {
    if (!item)
        return KeyTargetKind::Other;
    // TextField and TextInput, also inside an editable ComboBox; TextArea and TextEdit.
    if (item->inherits("QQuickTextInput"))
        return KeyTargetKind::TextField;
    if (item->inherits("QQuickTextEdit"))
        return KeyTargetKind::TextArea;
    // The walk starts at the item itself, so a plain combo box counts as well as an item inside
    // one. It comes after the text tests because the field of an editable combo box must count as
    // text.
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (up->inherits("QQuickComboBox"))
            return KeyTargetKind::SelectionList;
    if (item->flags() & QQuickItem::ItemAcceptsInputMethod)
        return KeyTargetKind::Editable;
    return KeyTargetKind::Other;
}

bool asksForDefaultAction(const QKeyEvent& event, const QQuickItem* focused) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool enterKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    DefaultActionKeyPress press;
    press.code = audio::keyCodeOf(event).value_or(std::string_view{});
    press.key = enterKey ? std::string_view("Enter") : std::string_view{};
    press.autoRepeat = event.isAutoRepeat();
    press.modifiers =
        KeyModifiers{mods.testFlag(Qt::MetaModifier), mods.testFlag(Qt::ControlModifier),
                     mods.testFlag(Qt::AltModifier), mods.testFlag(Qt::ShiftModifier)};
    press.target = targetKindOf(focused);
    press.buttonHasFocus = focused && focused->inherits("QQuickAbstractButton");
    return isDefaultActionPress(press);
}

// AppButtons (and any other button with an `enterPriority`) under `item`, in item order.
void collectMarkedButtons(QQuickItem* item, std::vector<QQuickItem*>& buttons) {
    // Depth first, a parent before its own children: this order settles ties between equal
    // priorities.
    for (QQuickItem* child : item->childItems()) {
        // An item without the property yields an invalid QVariant, which reads as 0 and fails the
        // test.
        if (child->inherits("QQuickAbstractButton") && child->property("enterPriority").toInt() > 0)
            buttons.push_back(child);
        collectMarkedButtons(child, buttons);
    }
}

} // namespace

DefaultActionKey::DefaultActionKey(QObject* parent)
    : QObject(parent) {}

void DefaultActionKey::setScope(QQuickItem* scope) {
    if (scope_ == scope)
        return;
    // The QPointer empties itself when the screen is destroyed, and defaultButtonIn then finds
    // nothing.
    scope_ = scope;
    emit scopeChanged();
}

bool DefaultActionKey::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && receiver->isWindowType()) {
        // The press has been delivered by now, taken or not.
        pending_ = nullptr;
        pendingRoot_ = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    if (receiver->isWindowType()) {
        // A new press drops the one before, so an event taken by some item cannot match a later
        // one that happens to have the same address.
        pending_ = nullptr;
        pendingRoot_ = nullptr;
        auto* window = qobject_cast<QQuickWindow*>(receiver);
        if (!window ||
            !asksForDefaultAction(*static_cast<QKeyEvent*>(event), window->activeFocusItem()))
            return false;
        if (!window->activeFocusItem()) {
            // No item will see the press, so none can take it.
            QMetaObject::invokeMethod(this, &DefaultActionKey::pressDefaultButton,
                                      Qt::QueuedConnection);
            return false;
        }
        pending_ = event;
        pendingRoot_ = window->contentItem();
        return false;
    }
    // The window hands the press to the focused item, then to each parent in turn until one
    // takes it: reaching the root item means that no screen did.
    if (event == pending_ && receiver == pendingRoot_) {
        pending_ = nullptr;
        pendingRoot_ = nullptr;
        // Queued, so the button's action, which may replace the screen, does not change the item
        // tree while the window is still delivering the key.
        QMetaObject::invokeMethod(this, &DefaultActionKey::pressDefaultButton,
                                  Qt::QueuedConnection);
    }
    return false;
}

QQuickItem* DefaultActionKey::defaultButtonIn(QQuickItem* scope) {
    if (!scope)
        return nullptr;
    std::vector<QQuickItem*> buttons;
    collectMarkedButtons(scope, buttons);
    std::vector<DefaultButtonCandidate> candidates;
    candidates.reserve(buttons.size());
    // Candidates keep the order of buttons, so the chosen index fits both lists: priorities 1, 2,
    // 2, all visible and enabled, give index 1.
    for (const QQuickItem* button : buttons)
        candidates.push_back(
            {button->property("enterPriority").toInt(), button->isVisible(), button->isEnabled()});
    const std::optional<std::size_t> chosen = defaultButtonToPress(candidates);
    return chosen ? buttons[*chosen] : nullptr;
}

void DefaultActionKey::pressDefaultButton() {
    QQuickItem* button = defaultButtonIn(scope_);
    if (!button)
        return;
    // The program's buttons activate as a keyboard press does; any other button clicks.
    if (button->metaObject()->indexOfMethod("activate()") >= 0)
        QMetaObject::invokeMethod(button, "activate");
    else
        QMetaObject::invokeMethod(button, "clicked");
}

std::unique_ptr<DefaultActionKey> installDefaultActionKey(QGuiApplication& app) {
    // Made without a parent: the returned pointer is the only owner, and destroying the object
    // also removes it from the application's filters.
    auto key = std::make_unique<DefaultActionKey>();
    app.installEventFilter(key.get());
    return key;
}

} // namespace ritmora::shell

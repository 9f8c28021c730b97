#pragma once
// The window-wide default-action key (`DefaultActionKey` in QML): Enter presses the shown
// screen's default button. It filters the application's key events and is installed before
// the paddle keys' filter, so it sees only what the paddles leave: Enter bound to a paddle
// keys and presses nothing. On a press that asks for the default action (see
// default_action_key.h) it lets the window deliver the key first; when no item on the way from
// the focused item up to the window's root takes it, on the next turn of the event loop it
// presses the visible, enabled AppButton of the highest `enterPriority` in `scope`, the first
// in item order among equals.
//
// Interface thread only.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QEvent;
class QGuiApplication;
class QKeyEvent;

namespace ritmora::shell {

class DefaultActionKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("installed once by the composition root")
    // The screen shown: its marked buttons are the candidates. None: Enter presses nothing.
    Q_PROPERTY(QQuickItem* scope READ scope WRITE setScope NOTIFY scopeChanged)

public:
    explicit DefaultActionKey(QObject* parent = nullptr);

    QQuickItem* scope() const { return scope_; }
    void setScope(QQuickItem* scope);

    bool eventFilter(QObject* receiver, QEvent* event) override;

    // The button Enter would press in `scope` now, or null.
    static QQuickItem* defaultButtonIn(QQuickItem* scope);

signals:
    void scopeChanged();

private:
    void pressDefaultButton();

    QPointer<QQuickItem> scope_;
    // The press that asks for the default action while the window delivers it, and the root
    // item it reaches when no item takes it. Compared, never followed.
    const QEvent* pending_ = nullptr;
    const QQuickItem* pendingRoot_ = nullptr;
};

// Installs the key on the application for as long as the returned object lives. Install it
// before the paddle keys' filter: the filter installed last sees events first.
std::unique_ptr<DefaultActionKey> installDefaultActionKey(QGuiApplication& app);

} // namespace ritmora::shell

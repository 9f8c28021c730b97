#pragma once
// The about screen's state: the PIX payload and its QR Code, built once when the screen is
// made, the copy buttons' mark, and the maker's addresses. Interface thread only.

#include "shell/about/copied_item.h"
#include "timing/wait_timers.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace ritmora::about {

inline constexpr int copyMarkMs = 2200;

class AboutViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString payload READ payload CONSTANT)
    Q_PROPERTY(QString pixKey READ pixKey CONSTANT)
    // The QR Code as an SVG data address; "" until it is ready (or when it cannot be made).
    Q_PROPERTY(QString qrSource READ qrSource CONSTANT)
    // What was copied last and is still marked.
    Q_PROPERTY(ritmora::about::copied_item::Value copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
    Q_PROPERTY(QString guideAddress READ guideAddress CONSTANT)
    Q_PROPERTY(QString downloadPageAddress READ downloadPageAddress CONSTANT)
    Q_PROPERTY(QString webDomain READ webDomain CONSTANT)

public:
    // Puts text on the clipboard; false when the clipboard did not take it.
    using ClipboardWriter = std::function<bool(const QString&)>;

    explicit AboutViewModel(QObject* parent = nullptr);
    ~AboutViewModel() override;

    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    void setClipboardWriter(ClipboardWriter writer) { writeClipboard_ = std::move(writer); }

    Q_INVOKABLE void copyPayload() { copyWithFeedback(copied_item::Payload, payload_); }
    Q_INVOKABLE void copyKey() { copyWithFeedback(copied_item::Key, pixKey()); }

    QString payload() const { return payload_; }
    QString pixKey() const;
    QString qrSource() const { return qrSource_; }
    copied_item::Value copied() const { return copied_; }
    QString versionLabel() const;
    QString guideAddress() const;
    QString downloadPageAddress() const;
    QString webDomain() const;

signals:
    void copiedChanged();

private:
    void copyWithFeedback(copied_item::Value item, const QString& text);

    QString payload_;
    QString qrSource_;
    copied_item::Value copied_ = copied_item::Nothing;
    timing::Timers* timers_ = &timing::realTimers();
    ClipboardWriter writeClipboard_;
    // Each copy's own clearing: a later copy does not cancel an earlier one's wait.
    std::vector<std::unique_ptr<timing::Wait>> clearings_;
};

} // namespace ritmora::about

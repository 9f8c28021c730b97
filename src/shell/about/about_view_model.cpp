/*
 * Builds the payment text and its QR image in the constructor, then serves them to QML as
 * constants beside the build's addresses. The copy buttons share one path, which writes through a
 * replaceable clipboard function, marks the item and books the mark's removal.
 */
#include "shell/about/about_view_model.h"

#include "build_settings.h"
#include "shell/pix_payload.h"
#include "shell/qr_svg.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ritmora::about {

namespace {

bool writeSystemClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    // Reading the text back is how a refused write is noticed, since setText returns nothing.
    return clipboard->text() == text;
}

} // namespace

AboutViewModel::AboutViewModel(QObject* parent)
    : QObject(parent)
    , writeClipboard_(writeSystemClipboard) {
    const std::string payload =
        shell::buildPixPayload({build::pixKey, build::pixPayeeName, build::pixPayeeCity});
    payload_ = QString::fromStdString(payload);
    // The image encodes the same payload that the copy button gives. When no SVG comes back,
    // qrSource_ stays empty.
    if (const auto svg = shell::qrCodeSvg(payload))
        qrSource_ = QStringLiteral("data:image/svg+xml;base64,") +
                    QString::fromLatin1(QByteArray::fromStdString(*svg).toBase64());
}

AboutViewModel::~AboutViewModel() = default;

QString AboutViewModel::pixKey() const {
    return QString::fromUtf8(build::pixKey);
}
QString AboutViewModel::versionLabel() const {
    return QString::fromUtf8(build::versionLabel);
}
QString AboutViewModel::guideAddress() const {
    return QString::fromUtf8(build::guideAddress);
}
QString AboutViewModel::downloadPageAddress() const {
    return QString::fromUtf8(build::downloadPageAddress);
}
QString AboutViewModel::webDomain() const {
    return QString::fromUtf8(build::webDomain);
}

void AboutViewModel::copyWithFeedback(copied_item::Value item, const QString& text) {
    // A failed write leaves an earlier mark as it was.
    if (!writeClipboard_ || !writeClipboard_(text))
        return;
    if (copied_ != item) {
        copied_ = item;
        emit copiedChanged();
    }
    // 2200 ms after this write the mark goes, if it still names this item.
    clearings_.push_back(timers_->after(copyMarkMs, [this, item] {
        // Payload copied at 0 ms and Key at 1000: the wait ending at 2200 finds Key and leaves it,
        // and the one ending at 3200 clears it.
        if (copied_ == item) {
            copied_ = copied_item::Nothing;
            emit copiedChanged();
        }
    }));
    // Waits that have run are harmless to drop; keep the list short.
    if (clearings_.size() > 8)
        clearings_.erase(clearings_.begin());
}

} // namespace ritmora::about

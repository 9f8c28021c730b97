#include "exam/qml/certificate_preview.h"

#include "exam/certificate_layout.h"
#include "exam/certificate_painter.h"
#include "exam/certificate_theme.h"

#include <QPainter>

namespace ritmora::exam {

CertificatePreview::CertificatePreview(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CertificatePreview::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    if (learner_)
        disconnect(learner_->exam(), nullptr, this, nullptr);
    learner_ = learner;
    if (learner_)
        connect(learner_->exam(), &state::StoreObserver::changed, this, [this] { update(); });
    emit learnerChanged();
    update();
}

void CertificatePreview::setTheme(const QString& theme) {
    if (theme_ == theme)
        return;
    theme_ = theme;
    emit themeChanged();
    update();
}

void CertificatePreview::paint(QPainter* painter) {
    if (!learner_ || width() <= 0)
        return;
    const auto record = learner_->exam()->record();
    if (!record->certificate)
        return;
    drawCertificate(*painter, *record->certificate, certificateTheme(theme_.toStdString()),
                    width() / pageWidth);
}

} // namespace ritmora::exam

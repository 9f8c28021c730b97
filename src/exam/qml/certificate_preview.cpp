/*
 * Draws the learner's stored certificate without keeping a copy of it. The setters and the stores'
 * change signals only request a repaint through update(); paint() then reads the record, settings,
 * progress and theme afresh, and draws nothing while there is no learner, width or certificate.
 */
#include "exam/qml/certificate_preview.h"

#include "exam/certificate_achievement.h"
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
    // Without this the earlier learner's stores would go on repainting the item. A learner already
    // destroyed reads as null through the QPointer and is skipped.
    if (learner_) {
        disconnect(learner_->exam(), nullptr, this, nullptr);
        disconnect(learner_->progress(), nullptr, this, nullptr);
        disconnect(learner_->settings(), nullptr, this, nullptr);
    }
    learner_ = learner;
    if (learner_) {
        // The certificate, and the wording that follows the trail's progress and stages.
        for (state::StoreObserver* store :
             {static_cast<state::StoreObserver*>(learner_->exam()),
              static_cast<state::StoreObserver*>(learner_->progress()),
              static_cast<state::StoreObserver*>(learner_->settings())})
            connect(store, &state::StoreObserver::changed, this, [this] { update(); });
    }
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
    const CertificateAchievement achievement =
        certificateAchievement(learner_->settings()->settings(), *learner_->progress()->record());
    // The last argument comes from the width alone: an item half as wide as pageWidth gives 0.5,
    // and the item's height takes no part.
    drawCertificate(*painter, *record->certificate, achievement,
                    certificateTheme(theme_.toStdString()), width() / pageWidth);
}

} // namespace ritmora::exam

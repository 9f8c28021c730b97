#pragma once
// The certificate page drawn live on the certificate screen, at the size the item is shown
// (its device pixel ratio included), by the same drawing as the exported files. Each paint
// draws the latest certificate and theme, so a change that comes before the paint simply wins.
// Interface thread (Qt Quick's painted items paint on it).

#include "state/bridge/learner_state_bridge.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::exam {

class CertificatePreview : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged)
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)

public:
    explicit CertificatePreview(QQuickItem* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    QString theme() const { return theme_; }
    void setTheme(const QString& theme);

    void paint(QPainter* painter) override;

signals:
    void learnerChanged();
    void themeChanged();

private:
    QPointer<state::LearnerStateBridge> learner_;
    QString theme_ = QStringLiteral("noite");
};

} // namespace ritmora::exam

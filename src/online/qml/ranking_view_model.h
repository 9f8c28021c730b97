#pragma once
// The ranking screen's state: the local score and its breakdown, the cached list as rows for
// the podium and the table, and the refresh (an upload, then a download). Numbers come out in
// their pt-BR form. Interface thread only.

#include "online/qml/online_services.h"
#include "state/bridge/learner_state_bridge.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ritmora::online {

class RankingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged)
    Q_PROPERTY(
        ritmora::online::OnlineServices* online READ online WRITE setOnline NOTIFY onlineChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool sharing READ sharing NOTIFY recordsChanged)
    Q_PROPERTY(QString position READ position NOTIFY recordsChanged)
    Q_PROPERTY(QString positionUnit READ positionUnit NOTIFY recordsChanged)
    Q_PROPERTY(QString points READ points NOTIFY recordsChanged)
    Q_PROPERTY(QString stagesDone READ stagesDone NOTIFY recordsChanged)
    Q_PROPERTY(QString accuracy READ accuracy NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList podium READ podium NOTIFY recordsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList breakdown READ breakdown NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList rules READ rules CONSTANT)

public:
    explicit RankingViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    OnlineServices* online() const { return online_; }
    void setOnline(OnlineServices* online);

    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    bool sharing() const;
    QString position() const;
    QString positionUnit() const;
    QString points() const;
    QString stagesDone() const;
    QString accuracy() const;
    QVariantList rows() const;
    QVariantList podium() const;
    QString subtitle() const;
    QVariantList breakdown() const;
    QVariantList rules() const;

    // An upload, then a download; the failure note follows the download.
    Q_INVOKABLE void refresh();
    // Back into the ranking (the settings change starts a sync run).
    Q_INVOKABLE void joinRanking();

signals:
    void learnerChanged();
    void onlineChanged();
    void stateChanged();
    void recordsChanged();

private:
    void follow();

    QPointer<state::LearnerStateBridge> learner_;
    QPointer<OnlineServices> online_;
    bool loading_ = false;
    bool failed_ = false;
    QList<QMetaObject::Connection> connections_;
};

// "1.234.567": pt-BR digit grouping.
QString groupedNumber(qint64 value);

} // namespace ritmora::online

#pragma once
// The ranking screen's state: the local score and its breakdown, the cached list as the
// podium and a table model, and the refresh (an upload, then a download). Numbers come out in
// their pt-BR form. While the screen is on view (`active`) it follows the records: progress,
// exam and settings changes move the learner's own figures only, and the table is rebuilt
// only when the cached rows themselves change. Hidden, it follows nothing; shown again, it
// reads everything anew and refreshes. Interface thread only.

#include "online/qml/online_services.h"
#include "online/qml/ranking_rows.h"
#include "online/qml/ranking_table_model.h"
#include "state/bridge/learner_state_bridge.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ritmora::online {

class RankingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged)
    Q_PROPERTY(
        ritmora::online::OnlineServices* online READ online WRITE setOnline NOTIFY onlineChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool sharing READ sharing NOTIFY recordsChanged)
    Q_PROPERTY(QString points READ points NOTIFY recordsChanged)
    Q_PROPERTY(QString stagesDone READ stagesDone NOTIFY recordsChanged)
    Q_PROPERTY(QString accuracy READ accuracy NOTIFY recordsChanged)
    Q_PROPERTY(QList<ritmora::online::ScorePartRow> breakdown READ breakdown NOTIFY recordsChanged)
    Q_PROPERTY(QString position READ position NOTIFY listChanged)
    Q_PROPERTY(QString positionUnit READ positionUnit NOTIFY listChanged)
    Q_PROPERTY(QList<ritmora::online::PodiumStepRow> podium READ podium NOTIFY listChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY listChanged)
    Q_PROPERTY(ritmora::online::RankingTableModel* table READ table CONSTANT)
    Q_PROPERTY(QList<ritmora::online::ScoreRuleRow> rules READ rules CONSTANT)

public:
    explicit RankingViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    OnlineServices* online() const { return online_; }
    void setOnline(OnlineServices* online);
    bool active() const { return active_; }
    void setActive(bool active);

    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    bool sharing() const;
    QString points() const;
    QString stagesDone() const;
    QString accuracy() const;
    QList<ScorePartRow> breakdown() const;
    QString position() const;
    QString positionUnit() const;
    QList<PodiumStepRow> podium() const;
    QString subtitle() const;
    RankingTableModel* table() { return &table_; }
    static QList<ScoreRuleRow> rules();

    // An upload, then a download; the failure note follows the download.
    Q_INVOKABLE void refresh();
    // Back into the ranking (the settings change starts a sync run).
    Q_INVOKABLE void joinRanking();

signals:
    void learnerChanged();
    void onlineChanged();
    void activeChanged();
    void stateChanged();
    // The learner's own figures.
    void recordsChanged();
    // The cached list: position, podium, subtitle (the table model says its own changes).
    void listChanged();

private:
    // Follows the records and refreshes while shown with both parts set; else follows nothing.
    void follow();
    void readScore();
    void readList();

    QPointer<state::LearnerStateBridge> learner_;
    QPointer<OnlineServices> online_;
    bool active_ = false;
    bool following_ = false;
    bool loading_ = false;
    bool failed_ = false;
    ritmora::online::RankingScore score_;
    RankingTableModel table_;
    QList<QMetaObject::Connection> connections_;
};

// "1.234.567": pt-BR digit grouping.
QString groupedNumber(qint64 value);

} // namespace ritmora::online

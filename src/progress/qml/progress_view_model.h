#pragma once
// The progress report's state: what `progressReport` derives from the learner's settings and
// progress, typed for QML, and the erasing of the progress behind its confirmation. It
// follows both stores and derives the report again after each of their changes, over the
// learner's shared trail. Interface thread only.

#include "progress/progress_report.h"
#include "progress/qml/progress_rows.h"
#include "state/bridge/learner_state_bridge.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ritmora::progress {

class ProgressViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)

    // The four tiles.
    Q_PROPERTY(QString practiceTime READ practiceTime NOTIFY changed)
    Q_PROPERTY(int sessionCount READ sessionCount NOTIFY changed)
    Q_PROPERTY(int kochLesson READ kochLesson NOTIFY changed)
    Q_PROPERTY(int maxKochLesson READ maxKochLesson CONSTANT)
    Q_PROPERTY(QString recentAccuracy READ recentAccuracy NOTIFY changed)
    Q_PROPERTY(bool hasRecentAccuracy READ hasRecentAccuracy NOTIFY changed)

    Q_PROPERTY(QList<ritmora::progress::StageRingRow> rings READ rings NOTIFY changed)
    // The trend line's points in its 300 x 74 area, oldest first; empty without a line.
    Q_PROPERTY(QVariantList trend READ trend NOTIFY changed)
    Q_PROPERTY(QString trendSpoken READ trendSpoken NOTIFY changed)
    Q_PROPERTY(QList<ritmora::progress::MasteryTileRow> mastery READ mastery NOTIFY changed)
    Q_PROPERTY(QString masterySpoken READ masterySpoken NOTIFY changed)
    Q_PROPERTY(QList<ritmora::progress::HistoryRowItem> history READ history NOTIFY changed)

    // "Zerar" was pressed and waits for "Sim, apagar" or "Cancelar".
    Q_PROPERTY(bool confirmingReset READ confirmingReset NOTIFY confirmingResetChanged)

public:
    explicit ProgressViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);

    QString practiceTime() const { return text(report_.practiceTime); }
    int sessionCount() const { return report_.sessionCount; }
    int kochLesson() const { return report_.kochLesson; }
    int maxKochLesson() const;
    QString recentAccuracy() const { return text(report_.recentAccuracy); }
    bool hasRecentAccuracy() const { return report_.hasRecentAccuracy; }
    QList<StageRingRow> rings() const { return rings_; }
    QVariantList trend() const { return trend_; }
    QString trendSpoken() const { return text(report_.trendSpoken); }
    QList<MasteryTileRow> mastery() const { return mastery_; }
    QString masterySpoken() const { return text(report_.masterySpoken); }
    QList<HistoryRowItem> history() const { return history_; }
    bool confirmingReset() const { return confirmingReset_; }

    // The report as last derived, for the tests.
    const ProgressReport& report() const { return report_; }

    Q_INVOKABLE void askReset();
    Q_INVOKABLE void cancelReset();
    // Erases the progress record (the settings, the Koch lesson among them, stay).
    Q_INVOKABLE void confirmReset();

    Q_INVOKABLE void refresh();

    // A stored session date as the learner reads it: local date and time in the Brazilian
    // short forms, "05/03/2026 21:07"; the stored text itself when it is not a date.
    static QString shownDate(const std::string& isoDate);

signals:
    void learnerChanged();
    void changed();
    void confirmingResetChanged();

private:
    static QString text(const std::string& s) { return QString::fromStdString(s); }
    void setConfirming(bool confirming);

    QPointer<state::LearnerStateBridge> learner_;
    QList<QMetaObject::Connection> connections_;

    bool derived_ = false;
    ProgressReport report_;
    QList<StageRingRow> rings_;
    QVariantList trend_;
    QList<MasteryTileRow> mastery_;
    QList<HistoryRowItem> history_;
    bool confirmingReset_ = false;
};

} // namespace ritmora::progress

#pragma once
// The administrator dashboard's state: the key form and its check, the statistics with their
// refresh every 30 s while the screen is shown, and the clock that moves the relative times on
// every 5 s. The key lives in the per-run store (gone when the program exits) and in this
// object while it is in use; it is never written elsewhere, logged or shown. Each answer is
// read once into a typed record by the client and turned into rows once, when it arrives; an
// answer that cannot be read keeps the last figures and says why. Interface thread only.

#include "online/admin_statistics_reader.h"
#include "online/qml/admin_rows.h"
#include "online/qml/online_services.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ritmora::online {

class AdminViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ritmora::online::OnlineServices* online READ online WRITE setOnline NOTIFY onlineChanged)
    // Whether the screen is shown: the refresh and the clock run only then.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY keyChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY formChanged)
    Q_PROPERTY(QString formError READ formError NOTIFY formChanged)
    Q_PROPERTY(bool hasStats READ hasStats NOTIFY statsChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The clock the relative times are read against, in milliseconds since the epoch.
    Q_PROPERTY(double now READ now NOTIFY nowChanged)
    Q_PROPERTY(QString generatedAt READ generatedAt NOTIFY statsChanged)
    Q_PROPERTY(QList<ritmora::online::KpiCardRow> kpis READ kpis NOTIFY statsChanged)
    Q_PROPERTY(ritmora::online::DailyChartRow activeChart READ activeChart NOTIFY statsChanged)
    Q_PROPERTY(ritmora::online::DailyChartRow newChart READ newChart NOTIFY statsChanged)
    Q_PROPERTY(
        ritmora::online::DailyChartRow downloadsChart READ downloadsChart NOTIFY statsChanged)
    Q_PROPERTY(QList<ritmora::online::ShareBarRow> versions READ versions NOTIFY statsChanged)
    Q_PROPERTY(QList<ritmora::online::ShareBarRow> systems READ systems NOTIFY statsChanged)
    Q_PROPERTY(QList<ritmora::online::ShareBarRow> downloads READ downloads NOTIFY statsChanged)
    Q_PROPERTY(QList<ritmora::online::PersonRow> people READ people NOTIFY statsChanged)
    Q_PROPERTY(ritmora::online::NpsSummaryRow nps READ nps NOTIFY statsChanged)

public:
    static constexpr int refreshMs = 30000;
    static constexpr int clockMs = 5000;

    explicit AdminViewModel(QObject* parent = nullptr);
    ~AdminViewModel() override;

    // Before the screen is shown (tests).
    void setTimers(ritmora::timing::Timers& timers);

    OnlineServices* online() const { return online_; }
    void setOnline(OnlineServices* online);
    bool active() const { return active_; }
    void setActive(bool active);

    bool hasKey() const { return !key_.isEmpty(); }
    bool checking() const { return checking_; }
    QString formError() const { return formError_; }
    bool hasStats() const { return hasStats_; }
    QString error() const { return error_; }
    double now() const { return now_; }
    QString generatedAt() const { return rows_.generatedAt; }
    QList<ritmora::online::KpiCardRow> kpis() const { return rows_.kpis; }
    ritmora::online::DailyChartRow activeChart() const { return rows_.activeChart; }
    ritmora::online::DailyChartRow newChart() const { return rows_.newChart; }
    ritmora::online::DailyChartRow downloadsChart() const { return rows_.downloadsChart; }
    QList<ritmora::online::ShareBarRow> versions() const { return rows_.versions; }
    QList<ritmora::online::ShareBarRow> systems() const { return rows_.systems; }
    QList<ritmora::online::ShareBarRow> downloads() const { return rows_.downloads; }
    QList<ritmora::online::PersonRow> people() const { return rows_.people; }
    ritmora::online::NpsSummaryRow nps() const { return rows_.nps; }

    // The key form: checks the typed key against the service.
    Q_INVOKABLE void submitKey(const QString& key);
    Q_INVOKABLE void refresh();
    // Drops the key and the statistics: back to the form.
    Q_INVOKABLE void signOut();
    // "agora", "há 5 min" ... of an ISO time at the clock value given (pass `now`, so that a
    // binding follows the clock).
    Q_INVOKABLE QString relativeTime(const QString& isoTime, double now) const;

signals:
    void onlineChanged();
    void activeChanged();
    void keyChanged();
    void formChanged();
    void statsChanged();
    void errorChanged();
    void nowChanged();

private:
    void start();
    void stop();
    void armRefresh();
    void armClock();
    void tick();
    void setKey(const QString& key);
    // Takes an answer's figures, or none to drop them.
    void setStats(const ritmora::online::AdminStatistics* stats);
    void setError(const QString& error);
    // What a refused answer shows, in the lead.
    void setProblem(const ritmora::online::AdminStatisticsProblem& problem);
    void dropKey();

    // Everything the panels read, made once per answer.
    struct Rows {
        QString generatedAt;
        QList<ritmora::online::KpiCardRow> kpis;
        ritmora::online::DailyChartRow activeChart;
        ritmora::online::DailyChartRow newChart;
        ritmora::online::DailyChartRow downloadsChart;
        QList<ritmora::online::ShareBarRow> versions;
        QList<ritmora::online::ShareBarRow> systems;
        QList<ritmora::online::ShareBarRow> downloads;
        QList<ritmora::online::PersonRow> people;
        ritmora::online::NpsSummaryRow nps;
    };

    QPointer<OnlineServices> online_;
    ritmora::timing::Timers* timers_ = &ritmora::timing::realTimers();
    bool active_ = false;
    QString key_;
    // Bumped whenever the key changes, so that an answer for an older key is ignored.
    int generation_ = 0;
    bool checking_ = false;
    QString formError_;
    bool hasStats_ = false;
    Rows rows_;
    QString error_;
    double now_ = 0;
    std::unique_ptr<ritmora::timing::Wait> refreshWait_;
    std::unique_ptr<ritmora::timing::Wait> clockWait_;
};

} // namespace ritmora::online

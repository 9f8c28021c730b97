/*
 * Wraps four stores in StoreObserver subclasses that hold no data of their own. Each getter asks
 * the store at the time of the call, and the inherited changed signal tells bindings when to call
 * it again. C++ code reaches the store itself through store(), while QML can change only the
 * route, through navigate(). A store must outlive its wrapper, which keeps a bare pointer to it
 * and unsubscribes on destruction.
 */
#pragma once
// The progress, exam, ranking and route stores as view models and QML see them. View models
// read the whole record from C++; QML gets the few figures it binds to directly.

#include "state/bridge/store_observer.h"
#include "state/exam_store.h"
#include "state/progress_store.h"
#include "state/ranking_store.h"
#include "state/route_store.h"

#include <QString>

namespace ritmora::state {

// Both properties share the one changed signal, so a set of the progress store makes QML re-read
// both, even when only one figure moved.
class ProgressState : public StoreObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application over its progress store")
    Q_PROPERTY(double seconds READ seconds NOTIFY changed)
    Q_PROPERTY(int sessionCount READ sessionCount NOTIFY changed)

public:
    ProgressState(ritmora::state::ProgressStore& store, QObject* parent = nullptr);

    ritmora::state::ProgressStore::Value record() const { return store_->get(); }
    ritmora::state::ProgressStore& store() const { return *store_; }
    double seconds() const { return store_->get()->seconds; }
    int sessionCount() const { return static_cast<int>(store_->get()->sessions.size()); }

private:
    // Not owned; taken from a reference in the constructor, so it is never null.
    ritmora::state::ProgressStore* store_;
};

class ExamState : public StoreObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application over its exam store")
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY changed)
    Q_PROPERTY(int attemptCount READ attemptCount NOTIFY changed)

public:
    ExamState(ritmora::state::ExamStore& store, QObject* parent = nullptr);

    ritmora::state::ExamStore::Value record() const { return store_->get(); }
    ritmora::state::ExamStore& store() const { return *store_; }
    // withCertificate may replace a certificate but never removes one, so saving a lower result
    // leaves this true.
    bool hasCertificate() const { return store_->get()->certificate.has_value(); }
    // Not a lifetime total: withAttempt keeps at most attemptsKept entries, so after 60 recorded
    // attempts this reads 50.
    int attemptCount() const { return static_cast<int>(store_->get()->attempts.size()); }

private:
    ritmora::state::ExamStore* store_;
};

class RankingState : public StoreObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application over its ranking store")
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)

public:
    RankingState(ritmora::state::RankingStore& store, QObject* parent = nullptr);

    ritmora::state::RankingStore::Value record() const { return store_->get(); }
    ritmora::state::RankingStore& store() const { return *store_; }
    int rowCount() const { return static_cast<int>(store_->get()->rows.size()); }

private:
    ritmora::state::RankingStore* store_;
};

// Navigation is a round trip: navigate() passes the route to the store, and screen and stageId
// read it back from there, with no copy kept here that could disagree.
class RouteState : public StoreObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application over its route store")
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QString stageId READ stageId NOTIFY changed)

public:
    RouteState(ritmora::state::RouteStore& store, QObject* parent = nullptr);

    ritmora::state::RouteStore& store() const { return *store_; }
    QString screen() const { return QString::fromStdString(store_->get()->screen); }
    // Empty when the route has no stage.
    QString stageId() const { return QString::fromStdString(store_->get()->stageId.value_or("")); }

    // An empty stage id navigates without one.
    Q_INVOKABLE void navigate(const QString& screen, const QString& stageId = {});

private:
    ritmora::state::RouteStore* store_;
};

} // namespace ritmora::state

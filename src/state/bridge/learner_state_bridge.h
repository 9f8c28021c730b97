#pragma once
// Every store of the learner's state as one object the application hands to QML (for example
// as a required property of the main window). It must not outlive the stores; after a reset
// the application makes a new one over the rebuilt stores. Interface thread only.

#include "state/bridge/learner_settings.h"
#include "state/bridge/store_states.h"
#include "state/learner_stores.h"

namespace ritmora::state {

class LearnerStateBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application over its stores")
    Q_PROPERTY(ritmora::state::LearnerSettings* settings READ settings CONSTANT)
    Q_PROPERTY(ritmora::state::ProgressState* progress READ progress CONSTANT)
    Q_PROPERTY(ritmora::state::ExamState* exam READ exam CONSTANT)
    Q_PROPERTY(ritmora::state::RankingState* ranking READ ranking CONSTANT)
    Q_PROPERTY(ritmora::state::RouteState* route READ route CONSTANT)

public:
    explicit LearnerStateBridge(ritmora::state::LearnerStores& stores, QObject* parent = nullptr)
        : QObject(parent)
        , settings_(new LearnerSettings(stores.settings, this))
        , progress_(new ProgressState(stores.progress, this))
        , exam_(new ExamState(stores.exam, this))
        , ranking_(new RankingState(stores.ranking, this))
        , route_(new RouteState(stores.route, this)) {}

    LearnerSettings* settings() const { return settings_; }
    ProgressState* progress() const { return progress_; }
    ExamState* exam() const { return exam_; }
    RankingState* ranking() const { return ranking_; }
    RouteState* route() const { return route_; }

private:
    LearnerSettings* settings_;
    ProgressState* progress_;
    ExamState* exam_;
    RankingState* ranking_;
    RouteState* route_;
};

} // namespace ritmora::state

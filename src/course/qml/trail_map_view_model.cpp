/*
 * Keeps the last map that trailMap() worked out from the learner's records and the clock's hour,
 * along with the rows QML shows. Store signals, a new learner or a new clock lead to refresh(),
 * which rebuilds the rows only when the map differs. The open functions act on that stored map:
 * they check that the target exists or is enabled, then go() navigates through the learner's
 * route.
 */
#include "course/qml/trail_map_view_model.h"

#include "course/curriculum.h"
#include "course/qml/learner_trail.h"

namespace ritmora::course {

TrailMapViewModel::TrailMapViewModel(QObject* parent)
    : QObject(parent)
    , clock_([] { return QTime::currentTime(); })
    , stages_(new TrailStepList(this)) {}

void TrailMapViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    learner_ = learner;
    // Makes the next refresh() publish its map even if it equals the former learner's.
    derived_ = false;
    if (learner_) {
        connections_ = {
            connect(learner_->settings(), &state::StoreObserver::changed, this,
                    &TrailMapViewModel::refresh),
            connect(learner_->progress(), &state::StoreObserver::changed, this,
                    &TrailMapViewModel::refresh),
            connect(learner_->exam(), &state::StoreObserver::changed, this,
                    &TrailMapViewModel::refresh),
        };
    }
    emit learnerChanged();
    refresh();
}

void TrailMapViewModel::setClock(Clock clock) {
    clock_ = std::move(clock);
    refresh();
}

QString TrailMapViewModel::continueLabel() const {
    return map_.continueButton ? text(map_.continueButton->label) : QString();
}

void TrailMapViewModel::refresh() {
    if (!learner_)
        return;
    const state::Settings& settings = learner_->settings()->settings();
    const state::ProgressStore::Value progress = learner_->progress()->record();
    TrailMap map = trailMap({LearnerTrail::of(*learner_).stages(), bonusStage(), settings,
                             *progress, learner_->exam()->hasCertificate(), clock_().hour()});
    // Comparing alone would not do for the first pass: a map equal to the default map_ would never
    // be announced.
    if (derived_ && map == map_)
        return;
    derived_ = true;
    map_ = std::move(map);

    sign_.clear();
    for (const morse::Token& token : map_.sign)
        sign_.append(SignTokenRow(token));
    std::vector<TrailStepRow> rows;
    rows.reserve(map_.stages.size());
    for (const TrailStep& step : map_.stages)
        rows.emplace_back(step);
    // `stages` is a constant property, so the list object stays and only its rows are replaced.
    stages_->setRows(std::move(rows));
    exam_ = TrailStepRow(map_.exam);
    bonus_ = TrailStepRow(map_.bonus);
    closing_ = TrailClosingRow(map_.closing);
    // Emitted last, so that listeners find the map and the rows from the same pass.
    emit changed();
}

bool TrailMapViewModel::go(const state::Route& route) {
    if (!learner_)
        return false;
    // Both strings are made before navigate() is entered, so `route` may refer into map_ even if
    // navigating leads to a refresh. A route without a stage passes "".
    learner_->route()->navigate(text(route.screen), text(route.stageId.value_or("")));
    return true;
}

bool TrailMapViewModel::open(int index) {
    if (index < 0 || std::size_t(index) >= map_.stages.size())
        return false;
    const TrailStep& step = map_.stages[std::size_t(index)];
    return step.enabled && go(step.route);
}

bool TrailMapViewModel::openContinue() {
    return map_.continueButton && go(map_.continueButton->route);
}

bool TrailMapViewModel::openExam() {
    return map_.exam.enabled && go(map_.exam.route);
}

bool TrailMapViewModel::openBonus() {
    return map_.bonus.enabled && go(map_.bonus.route);
}

bool TrailMapViewModel::openClosing(int index) {
    const std::vector<TrailButton>& buttons = map_.closing.buttons;
    if (index < 0 || std::size_t(index) >= buttons.size())
        return false;
    return go(buttons[std::size_t(index)].route);
}

} // namespace ritmora::course

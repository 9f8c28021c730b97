/*
 * Turns the learner's progress record into a finished list of goal rows. Each setter drops an
 * unchanged value, otherwise stores it, announces the inputs and calls refresh(); the current
 * learner's progress and settings signals end in the same refresh(). That method rebuilds the list
 * from scratch and publishes it only when it differs, so no row is ever patched in place.
 */
#include "course/drills/goal_panel_view_model.h"

#include "course/qml/learner_trail.h"
#include "drill_widgets/qml/drill_text.h"

#include <algorithm>

namespace ritmora::drills {

using drill_widgets::shownText;

GoalPanelViewModel::GoalPanelViewModel(QObject* parent)
    : QObject(parent) {}

void GoalPanelViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner == learner_)
        return;
    // The former learner's signals have to go first, or its changes would keep triggering
    // refresh() for a panel that now shows somebody else. learner_ is already null if that bridge
    // was destroyed, and then there is nothing to disconnect.
    if (learner_) {
        learner_->progress()->disconnect(this);
        learner_->settings()->disconnect(this);
    }
    learner_ = learner;
    if (learner) {
        connect(learner->progress(), &state::ProgressState::changed, this,
                &GoalPanelViewModel::refresh);
        connect(learner->settings(), &state::LearnerSettings::changed, this,
                &GoalPanelViewModel::refresh);
    }
    emit inputsChanged();
    refresh();
}

void GoalPanelViewModel::setStageId(const QString& id) {
    if (id == stageId_)
        return;
    stageId_ = id;
    emit inputsChanged();
    refresh();
}

void GoalPanelViewModel::setItems(const QStringList& items) {
    if (items == items_)
        return;
    items_ = items;
    emit inputsChanged();
    refresh();
}

void GoalPanelViewModel::setDirection(const QString& direction) {
    if (direction == direction_)
        return;
    direction_ = direction;
    emit inputsChanged();
    refresh();
}

QString GoalPanelViewModel::heading() const {
    return (direction_ == QStringLiteral("tx") ? QStringLiteral("Transmitir")
                                               : QStringLiteral("Ouvir")) +
           QStringLiteral(" · meta por item");
}

void GoalPanelViewModel::refresh() {
    QList<GoalRow> rows;
    // Without a learner the list stays empty, which clears rows shown earlier.
    if (learner_) {
        const std::optional<course::Stage> stage =
            course::LearnerTrail::of(*learner_).find(stageId_.toStdString());
        const state::ProgressStore::Value progress = learner_->progress()->record();
        const bool sent = direction_ == QStringLiteral("tx");
        // An unknown stage gives goal 0 instead of dropping the items, so their texts still
        // appear.
        const int goal = stage ? (sent ? stage->goal.tx : stage->goal.rx) : 0;
        const auto stageItems = progress->items.find(stageId_.toStdString());
        for (const QString& text : items_) {
            GoalRow row;
            row.text = shownText(text);
            row.goal = goal;
            int count = 0;
            if (stageItems != progress->items.end()) {
                const auto found = stageItems->second.find(text.toStdString());
                if (found != stageItems->second.end())
                    count = sent ? found->second.tx : found->second.rx;
            }
            // Successes beyond the goal light no extra pips: with goal 5, a count of 7 gives lit 5
            // and done, a count of 3 gives lit 3 and not done.
            row.lit = std::clamp(count, 0, goal);
            // The test for a positive goal matters for an unknown stage, where 0 >= 0 would
            // otherwise mark every item as done.
            row.done = goal > 0 && count >= goal;
            row.accessibleName =
                row.done ? QStringLiteral("%1: meta cumprida, %2 de %3")
                               .arg(row.text)
                               .arg(row.lit)
                               .arg(goal)
                         : QStringLiteral("%1: %2 de %3").arg(row.text).arg(row.lit).arg(goal);
            rows.append(row);
        }
    }
    // Many progress or settings changes leave these rows as they were; stopping here spares QML
    // from rebuilding the panel for them.
    if (rows == rows_)
        return;
    rows_ = std::move(rows);
    emit rowsChanged();
}

} // namespace ritmora::drills

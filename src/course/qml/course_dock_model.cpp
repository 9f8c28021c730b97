/*
 * Keeps the learner and the stage that QML sets, and hands both to one clearItems call on the
 * learner's progress store when a reset is asked for.
 */
#include "course/qml/course_dock_model.h"

#include "state/progress_store.h"

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::course {

void CourseDockModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    emit learnerChanged();
}

void CourseDockModel::setStageId(const QString& stageId) {
    if (stageId_ == stageId)
        return;
    stageId_ = stageId;
    emit stageIdChanged();
}

bool CourseDockModel::reset(const QVariant& texts) {
    // The QPointer turns null when the learner is destroyed, so this also covers one that went
    // away after it was set.
    if (!learner_ || stageId_.isEmpty())
        return false;
    std::optional<std::vector<std::string>> items;
    // An unset optional asks for the whole stage, while an empty list still sets it, to a vector
    // with no texts, so the two requests stay distinct.
    if (texts.isValid() && !texts.isNull()) {
        items.emplace();
        for (const QString& text : texts.toStringList())
            items->push_back(text.toStdString());
    }
    state::clearItems(learner_->progress()->store(), stageId_.toStdString(), items);
    return true;
}

} // namespace ritmora::course

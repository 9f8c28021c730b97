#include "course/drills/send_drill_view_model.h"

#include "course/drill_choice.h"
#include "drill_widgets/qml/drill_text.h"
#include "state/progress_store.h"

namespace ritmora::drills {

using drill_widgets::shownText;

SendDrillViewModel::SendDrillViewModel(QObject* parent)
    : QObject(parent) {}

void SendDrillViewModel::setLearner(LearnerStateBridge* learner) {
    if (learner == learner_)
        return;
    learner_ = learner;
    reload();
}

void SendDrillViewModel::setStageId(const QString& id) {
    if (id == stageId_)
        return;
    stageId_ = id;
    reload();
}

void SendDrillViewModel::setBlockIndex(int index) {
    if (index == blockIndex_)
        return;
    blockIndex_ = index;
    reload();
}

void SendDrillViewModel::setShowGuide(bool on) {
    if (on == showGuide_)
        return;
    showGuide_ = on;
    emit changed();
}

double SendDrillViewModel::keyerWpm() const {
    return learner_ ? learner_->settings()->settings().keyerWpm : 20;
}

void SendDrillViewModel::reload() {
    drill_ = learner_ ? loadDrillStage(*learner_, stageId_, blockIndex_) : std::nullopt;
    item_.reset();
    lastResult_.reset();
    if (drill_)
        pick();
    emit changed();
}

void SendDrillViewModel::pick() {
    const state::ProgressStore::Value progress = learner_->progress()->record();
    std::optional<std::string> last;
    if (item_)
        last = item_->text;
    const std::vector<course::StageItem>& review = drill_->review;
    if (!review.empty() && random_() < 0.2)
        item_ = review[course::uniformIndex(review.size() - 1, random_)];
    else
        item_ = course::pickDrillItem(drill_->items, drill_->stage, *progress, state::Direction::Tx,
                                      last, random_);
    int sent = 0;
    const auto stage = progress->items.find(drill_->stage.id);
    if (stage != progress->items.end()) {
        const auto found = stage->second.find(item_->text);
        if (found != stage->second.end())
            sent = found->second.tx;
    }
    showGuide_ = sent < 1;
}

void SendDrillViewModel::model() {
    if (item_)
        emit playRequested(itemText(), keyerWpm());
}

void SendDrillViewModel::skip() {
    if (!drill_)
        return;
    lastResult_.reset();
    pick();
    emit changed();
}

void SendDrillViewModel::sendResult(bool ok, const QStringList& sent, const QStringList& expected) {
    if (!drill_ || !item_ || !learner_)
        return;
    state::ProgressStore& store = learner_->progress()->store();
    state::recordItemResult(store, drill_->stage.id, item_->text, state::Direction::Tx, ok);
    for (qsizetype i = 0; i < expected.size(); ++i)
        state::recordCharResult(store, expected[i].toStdString(),
                                i < sent.size() && sent[i] == expected[i], state::Direction::Tx);
    lastOk_ = ok;
    if (ok) {
        lastResult_ = QStringLiteral("Perfeito!");
        pick();
    } else {
        lastResult_ =
            QStringLiteral("Você enviou %1 — tente de novo").arg(shownText(sent.join(QString())));
        showGuide_ = true;
    }
    emit changed();
}

} // namespace ritmora::drills

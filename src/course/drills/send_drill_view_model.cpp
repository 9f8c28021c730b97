/*
 * Drives a sending exercise around a target that judges the keying. Each pick sets the item and
 * the guide, and showItem() hands the text to the target; its verdict returns through
 * sendResult(), which updates the record and either picks again or keeps the item for another try.
 * A new learner, stage or block restarts this through reload(), whereas hiding the screen only
 * silences it and leaves the item in place.
 */
#include "course/drills/send_drill_view_model.h"

#include "course/drill_choice.h"
#include "drill_widgets/qml/drill_text.h"
#include "state/progress_store.h"

namespace ritmora::drills {

using drill_widgets::shownText;

SendDrillViewModel::SendDrillViewModel(QObject* parent)
    : QObject(parent)
    , target_(new drill_widgets::SendTargetViewModel(this))
    , player_(new audio::TextPlayer(this)) {
    target_->setActive(active_);
    connect(target_, &drill_widgets::SendTargetViewModel::result, this,
            &SendDrillViewModel::sendResult);
    // The word on the last attempt goes as soon as the next one is judged: a "Perfeito!" left
    // under an attempt that has just turned red would say the opposite of it.
    connect(target_, &drill_widgets::SendTargetViewModel::judged, this, [this] {
        if (lastResult_) {
            lastResult_.reset();
            emit changed();
        }
    });
}

void SendDrillViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner == learner_)
        return;
    // Otherwise a former learner's settings would go on announcing keyer speed changes.
    disconnect(settingsConnection_);
    learner_ = learner;
    if (learner_)
        settingsConnection_ = connect(learner_->settings(), &state::StoreObserver::changed, this,
                                      &SendDrillViewModel::keyerWpmChanged);
    reload();
    // reload() emits only changed(), and the keyer speed, which also depends on the learner, has
    // its own signal.
    emit keyerWpmChanged();
}

void SendDrillViewModel::setEngine(audio::AudioEngine* engine) {
    if (engine == player_->engine())
        return;
    // The sound is stopped while the player still holds the engine it is playing on.
    if (player_->playing())
        player_->stop();
    player_->setEngine(engine);
    target_->setEngine(engine);
    emit engineChanged();
}

void SendDrillViewModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    target_->setActive(active);
    if (!active && player_->playing())
        player_->stop();
    emit activeChanged();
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
    // Without a learner the speed falls back to 20.
    return learner_ ? learner_->settings()->settings().keyerWpm : 20;
}

void SendDrillViewModel::reload() {
    drill_ = learner_ ? loadDrillStage(*learner_, stageId_, blockIndex_) : std::nullopt;
    // Cleared before pick(), so the first item of a new block is chosen without regard to the last
    // one of the old block.
    item_.reset();
    lastResult_.reset();
    if (drill_)
        pick();
    // Runs even when no drill was loaded, so that the target gets an empty text and does not go on
    // judging the former item.
    showItem();
    emit changed();
}

void SendDrillViewModel::showItem() {
    target_->setText(itemText());
}

// Needs both learner_ and drill_ to be set, which its callers see to. It leaves the target
// untouched, so showItem() has to follow.
void SendDrillViewModel::pick() {
    const state::ProgressStore::Value progress = learner_->progress()->record();
    std::optional<std::string> last;
    if (item_)
        last = item_->text;
    const std::vector<course::StageItem>& review = drill_->review;
    // About one item in five is a review item, when there are any.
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
    // Each new item decides the guide afresh, overriding what setShowGuide() set: on with no
    // recorded sending success, off from the first one.
    showGuide_ = sent < 1;
}

void SendDrillViewModel::model() {
    if (item_ && active_)
        player_->play(itemText(), keyerWpm());
}

void SendDrillViewModel::skip() {
    if (!drill_)
        return;
    lastResult_.reset();
    pick();
    showItem();
    emit changed();
}

void SendDrillViewModel::sendResult(const drill_widgets::SendResult& result) {
    if (!drill_ || !item_ || !learner_)
        return;
    // The item and each expected position: one change of the record.
    state::ItemAnswer answer{drill_->stage.id, item_->text, state::Direction::Tx, result.ok, {}};
    answer.characters.reserve(result.expected.size());
    for (std::size_t i = 0; i < result.expected.size(); ++i)
        answer.characters.push_back(
            {result.expected[i], i < result.sent.size() && result.sent[i] == result.expected[i]});
    // Recorded before pick(), which reads the progress again to choose the next item and set its
    // guide.
    state::recordItemAnswer(learner_->progress()->store(), answer);
    lastOk_ = result.ok;
    if (result.ok) {
        lastResult_ = QStringLiteral("Perfeito!");
        // The praise is for the item just replaced; it stays beside the new one until the target
        // judges again or the item is skipped.
        pick();
        showItem();
    } else {
        std::string sent;
        for (const morse::Token& token : result.sent)
            sent += token;
        lastResult_ = QStringLiteral("Você enviou %1 — tente de novo")
                          .arg(shownText(QString::fromStdString(sent)));
        // Comes on for the retry even if the learner had switched it off.
        showGuide_ = true;
    }
    emit changed();
}

} // namespace ritmora::drills

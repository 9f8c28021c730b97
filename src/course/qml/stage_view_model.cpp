/*
 * Turns one stage of the learner's trail and the progress records into the values and rows that
 * the getters hand to QML. Setters and record signals lead to derive(), which recalculates them,
 * lets considerStep() look for an automatic step and emits `changed` when something differs.
 * selectBlock(), setPhase() and afterReset() go through choose(), which sets block and phase
 * before deriving. After a change of learner or stage, rebuildStage() must run before derive(),
 * which reads the copy in stage_. One step at most waits in pending_, and it acts through the same
 * functions as the buttons.
 */
#include "course/qml/stage_view_model.h"

#include "course/curriculum.h"
#include "course/letter_relatives.h"
#include "course/practice_pool.h"
#include "course/progression.h"
#include "course/qml/learner_trail.h"
#include "course/stage_advance.h"
#include "course/stage_texts.h"
#include "state/progress_queries.h"
#include "text/spoken_sentences.h"
#include "text/whole_percent.h"

#include <cmath>
#include <tuple>

namespace ritmora::course {

namespace {

// Fewest pool entries for which a stage with a practice offers it: three are too few, four are
// enough.
constexpr std::size_t practiceMinimum = 4;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

StageViewModel::StageViewModel(QObject* parent)
    : QObject(parent) {}

StageViewModel::~StageViewModel() = default;

// Null is accepted: the old connections are dropped, stage_ is emptied and derive() clears the
// blocks and chips.
void StageViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    follow();
    emit learnerChanged();
    rebuildStage();
    openOnCurrentBlock();
}

// The records are followed only while the screen shows: a hidden screen redraws nothing.
void StageViewModel::follow() {
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    if (!learner_ || !active_)
        return;
    connections_ = {
        // A new callsign or name gives a new trail, and the stage may be another.
        connect(&LearnerTrail::of(*learner_), &LearnerTrail::changed, this,
                [this] {
                    // Rebuilt first, or derive() would work on the old copy of the stage.
                    rebuildStage();
                    derive();
                }),
        connect(learner_->settings(), &state::StoreObserver::changed, this,
                &StageViewModel::derive),
        connect(learner_->progress(), &state::StoreObserver::changed, this,
                &StageViewModel::derive),
    };
}

void StageViewModel::setStageId(const QString& stageId) {
    if (stageId == stageId_)
        return;
    stageId_ = stageId;
    emit stageIdChanged();
    // A new stage: everything afresh.
    rebuildStage();
    openOnCurrentBlock();
}

void StageViewModel::setStageNumber(int number) {
    if (number == stageNumber_)
        return;
    stageNumber_ = number;
    emit changed();
}

void StageViewModel::setNextStageId(const QString& id) {
    if (id == nextStageId_)
        return;
    nextStageId_ = id;
    derive();
    // The next stage is not in derive()'s snapshot, so derive() may stay silent although the
    // banner's next-stage button depends on it.
    emit changed();
}

void StageViewModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    follow();
    if (active_) {
        // Back on view: the stage opens again on the block the records name.
        rebuildStage();
        openOnCurrentBlock();
    } else {
        cancelStep();
    }
    emit activeChanged();
}

void StageViewModel::rebuildStage() {
    stage_.reset();
    // Forces the next derive() to notify: title, blurb and lesson are not in its snapshot, so a
    // new stage with equal progress would go unseen.
    derivedFor_.clear();
    if (!learner_)
        return;
    stage_ = LearnerTrail::of(*learner_).find(stageId_.toStdString());
}

// Null means no id, no learner or an id the trail lacks. The pointer leads into the trail's own
// list, so callers use it at once and do not keep it.
const Stage* StageViewModel::nextStage() const {
    const std::string id = nextStageId_.toStdString();
    if (id.empty() || !learner_)
        return nullptr;
    for (const Stage& stage : LearnerTrail::of(*learner_).stages())
        if (stage.id == id)
            return &stage;
    return nullptr;
}

void StageViewModel::openOnCurrentBlock() {
    cancelStep();
    if (!stage_ || !learner_) {
        derive();
        return;
    }
    const state::ProgressStore::Value progress = learner_->progress()->record();
    const int current = int(currentBlockIndex(*stage_, *progress));
    const bool started =
        blockProgress(*stage_, stage_->blocks[std::size_t(current)], *progress) > 0;
    // Forgets the previous view, so that the derive() inside choose() does not take the difference
    // between two stages for progress just made.
    seen_ = {};
    choose(current, started ? StagePhase::Ouvir : StagePhase::Conhecer);
}

void StageViewModel::choose(int block, StagePhase phase) {
    // Compared before the fields are overwritten. Choosing what is already selected keeps a
    // waiting step; a real move drops it, as it was planned for the old block or phase.
    const bool same = block == block_ && phase == phase_;
    block_ = block;
    phase_ = phase;
    if (!same)
        cancelStep();
    derive();
    emit selectionChanged();
}

// An index off the stage or a block that isBlockOpen() rejects leaves the selection and a waiting
// step as they were.
bool StageViewModel::selectBlock(int index) {
    if (!stage_ || !learner_ || index < 0 || index >= blockCount())
        return false;
    const state::ProgressStore::Value progress = learner_->progress()->record();
    const bool unlockAll = learner_->settings()->settings().unlockAll;
    if (!isBlockOpen(*stage_, std::size_t(index), *progress, unlockAll))
        return false;
    const bool started = blockProgress(*stage_, stage_->blocks[std::size_t(index)], *progress) > 0;
    choose(index, started ? StagePhase::Ouvir : StagePhase::Conhecer);
    return true;
}

void StageViewModel::setPhase(stage_phase::Value value) {
    // The range is checked before fromQml() converts the value, which relies on Conhecer being the
    // first value and Palavras the last.
    if (value < stage_phase::Conhecer || value > stage_phase::Palavras)
        return;
    const StagePhase phase = stage_phase::fromQml(value);
    if (phase == StagePhase::Palavras && !practiceOffered_)
        return;
    if (phase == phase_)
        return;
    choose(block_, phase);
}

void StageViewModel::goNextBlock() {
    if (nextBlockExists())
        selectBlock(block_ + 1);
}

bool StageViewModel::goNextStage() {
    const Stage* next = nextStage();
    if (!next || !learner_)
        return false;
    cancelStep();
    learner_->route()->navigate(QStringLiteral("etapa"), qs(next->id));
    return true;
}

void StageViewModel::practiseQsos() {
    if (!learner_)
        return;
    cancelStep();
    learner_->route()->navigate(QStringLiteral("transmissao"));
}

void StageViewModel::afterReset(bool wholeStage) {
    // choose() cancels only when block or phase differs, so this covers a reset of what is already
    // selected.
    cancelStep();
    choose(wholeStage ? 0 : block_, StagePhase::Conhecer);
}

const std::vector<StageItem>& StageViewModel::blockItems() const {
    // A shared empty list lets the function return a reference even without a stage. A reference
    // to a real block lasts only until stage_ is rebuilt.
    static const std::vector<StageItem> none;
    if (!stage_ || block_ < 0 || std::size_t(block_) >= stage_->blocks.size())
        return none;
    return stage_->blocks[std::size_t(block_)];
}

bool StageViewModel::nextBlockExists() const {
    return stage_ && std::size_t(block_ + 1) < stage_->blocks.size();
}

void StageViewModel::derive() {
    if (!stage_ || !learner_) {
        blocks_.clear();
        chips_.clear();
        emit changed();
        return;
    }
    const Stage& stage = *stage_;
    const state::ProgressStore::Value progress = learner_->progress()->record();
    const bool unlockAll = learner_->settings()->settings().unlockAll;
    // Every change of a record comes here; the screen redraws (and its block buttons are
    // made again) only when something it shows differs.
    const auto snapshot = [this] {
        return std::make_tuple(block_, phase_, stageProgress_, blockComplete_, stageComplete_,
                               blockHeard_, practiceOffered_, practiceEntries_, blocks_, chips_);
    };
    const auto before = snapshot();

    stageProgress_ = course::stageProgress(stage, *progress);
    stageComplete_ = stageProgress_ >= 1;
    const std::vector<StageItem>& items = blockItems();
    blockComplete_ = blockProgress(stage, items, *progress) >= 1;
    // True until one item falls short: with a goal of 3, counts of 3 and 2 give false, 3 and 4
    // give true. An empty block counts as heard.
    blockHeard_ = true;
    for (const StageItem& item : items)
        if (state::itemStats(*progress, stage.id, item.text).rx < stage.goal.rx)
            blockHeard_ = false;

    const std::vector<std::string> entries = practicePool(stage, std::size_t(block_));
    practiceEntries_.clear();
    for (const std::string& entry : entries)
        practiceEntries_.append(qs(entry));
    practiceOffered_ = stage.practice && entries.size() >= practiceMinimum;
    if (phase_ == StagePhase::Palavras && !practiceOffered_)
        phase_ = StagePhase::Conhecer;

    blocks_.clear();
    for (std::size_t i = 0; i < stage.blocks.size(); ++i)
        blocks_.append(blockRow(stage, i, *progress, unlockAll, int(i) == block_));
    chips_.clear();
    for (const StageItem& item : items)
        chips_.append(chipRow(stage, item, *progress));

    // Must run ahead of the early return below: switching the automatic advance off changes
    // nothing in the snapshot, yet has to cancel a waiting step.
    considerStep();
    // Further results in the same complete block stay quiet, because the pair of stage and block
    // is unchanged. A block that loses its completion clears the pair and can be celebrated again.
    const std::pair<std::string, int> place{stage_->id, block_};
    const bool appeared = blockComplete_ && bannerFor_ != place;
    bannerFor_ = blockComplete_ ? std::optional(place) : std::nullopt;
    if (appeared)
        emit bannerAppeared();
    if (derivedFor_ == stage_->id && snapshot() == before)
        return;
    derivedFor_ = stage_->id;
    emit changed();
}

void StageViewModel::considerStep() {
    const bool autoAdvance = learner_->settings()->settings().autoAdvance;
    const StageView now{block_, phase_, blockComplete_, blockHeard_};
    const StageView before = seen_;
    // Stored before the returns below, so that results gained while the setting is off or the
    // screen is hidden are not taken for fresh ones later.
    seen_ = now;
    if (!autoAdvance) {
        cancelStep();
        return;
    }
    if (!active_)
        return;
    switch (stageAdvance(before, now, nextBlockExists(), nextStage() != nullptr, autoAdvance)) {
    case StageStep::NextBlock:
        // block_ counts from 0 and the label from 1: on block 0 the label says 2 and the step
        // selects index 1. The lambda reads block_ when it fires; it still holds the same block,
        // since choose() cancels the wait on a move.
        schedule(QStringLiteral("%1 %2").arg(blockWord()).arg(block_ + 2),
                 [this] { selectBlock(block_ + 1); });
        break;
    case StageStep::NextStage:
        // The pointer is used unchecked, so stageAdvance() must return NextStage only when told
        // that a next stage exists.
        schedule(qs(nextStage()->title), [this] { goNextStage(); });
        break;
    case StageStep::Transmitir:
        schedule(QStringLiteral("Transmitir"), [this] { setPhase(stage_phase::Transmitir); });
        break;
    case StageStep::None:
        // A step already waiting goes on: another result during the delay must not stop it.
        break;
    }
}

void StageViewModel::schedule(const QString& label, std::function<void()> step) {
    pendingLabel_ = label;
    pending_ = timers_->after(stageStepAfterMs, [this, step = std::move(step)] {
        // The step may replace this very wait: keep its action alive until it has run.
        const std::function<void()> run = step;
        // Cleared before the step runs, so that a cancelStep() reached from within it finds no
        // label and does not signal a second time.
        pendingLabel_.clear();
        emit pendingChanged();
        run();
    });
    emit pendingChanged();
}

void StageViewModel::cancelStep() {
    // Dropped even without a label, since a running step has cleared its label while its wait is
    // still held. The signal goes out only if a label was showing, so repeated calls are silent.
    pending_.reset();
    if (pendingLabel_.isEmpty())
        return;
    pendingLabel_.clear();
    emit pendingChanged();
}

QString StageViewModel::eyebrow() const {
    return stage_ ? qs(stageEyebrow(*stage_, stageNumber_)) : QString();
}

QString StageViewModel::title() const {
    return stage_ ? qs(stage_->title) : QString();
}

QString StageViewModel::blurb() const {
    return stage_ ? qs(stage_->blurb) : QString();
}

int StageViewModel::stagePercent() const {
    // Rounded down: "100%" only once the stage is done.
    return int(text::wholePercentOfFraction(stageProgress_));
}

int StageViewModel::blockCount() const {
    return stage_ ? int(stage_->blocks.size()) : 0;
}

QString StageViewModel::blockWord() const {
    return stage_ ? qs(course::blockWord(*stage_)) : QStringLiteral("Bloco");
}

QList<controls::SegmentOption> StageViewModel::phaseOptions() const {
    // The qualifier is needed: inside the class the bare name would find this member, which takes
    // no arguments.
    return course::phaseOptions(practiceLabel(), practiceOffered_);
}

QStringList StageViewModel::itemTexts() const {
    QStringList texts;
    for (const StageItem& item : blockItems())
        texts.append(qs(item.text));
    return texts;
}

bool StageViewModel::hasLesson() const {
    return stage_ && stage_->lessons && std::size_t(block_) < stage_->lessons->size();
}

QString StageViewModel::lessonTitle() const {
    return hasLesson() ? qs((*stage_->lessons)[std::size_t(block_)].title) : QString();
}

QString StageViewModel::lessonIdea() const {
    return hasLesson() ? qs((*stage_->lessons)[std::size_t(block_)].idea) : QString();
}

QString StageViewModel::practiceLabel() const {
    return stage_ && stage_->practice ? qs(stage_->practice->label) : QString();
}

// Items of the blocks before the selected one, in stage order: blocks 0 and 1 when block 2 is
// selected, none for block 0.
QStringList StageViewModel::reviewTexts() const {
    QStringList texts;
    if (!stage_)
        return texts;
    for (int b = 0; b < block_ && std::size_t(b) < stage_->blocks.size(); ++b)
        for (const StageItem& item : stage_->blocks[std::size_t(b)])
            texts.append(qs(item.text));
    return texts;
}

// Worked out afresh for each banner getter. Until the block is complete it returns empty texts, so
// title and button labels are "".
CelebrationTexts StageViewModel::celebration() const {
    if (!stage_ || !blockComplete_)
        return {};
    return celebrationTexts(*stage_,
                            {block_, stageComplete_, practiceOffered_,
                             phase_ == StagePhase::Palavras, nextBlockExists(), nextStage()});
}

QString StageViewModel::bannerTitle() const {
    return qs(celebration().title);
}

QString StageViewModel::bannerText() const {
    return qs(celebration().text);
}

QString StageViewModel::bannerSpoken() const {
    const CelebrationTexts texts = celebration();
    return qs(text::joinSentences({texts.title, texts.text}));
}

QString StageViewModel::practiceButton() const {
    return qs(celebration().practiceButton);
}

QString StageViewModel::nextBlockButton() const {
    return qs(celebration().nextBlockButton);
}

QString StageViewModel::nextStageButton() const {
    return qs(celebration().nextStageButton);
}

QString StageViewModel::qsoButton() const {
    return qs(celebration().qsoButton);
}

QList<StageDockTarget> StageViewModel::dockTargets() const {
    return stage_ ? course::dockTargets(*stage_, block_) : QList<StageDockTarget>();
}

QString StageViewModel::dockStatus() const {
    return pendingLabel_.isEmpty() ? QString() : qs(pendingStatus(pendingLabel_.toStdString()));
}

} // namespace ritmora::course

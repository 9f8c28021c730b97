/*
 * Keeps a personal stage's screen in step with the learner's records. Almost every change of input
 * or record ends in `refresh`, which looks up the stage and the one after it, reads the item's
 * counters, picks a phase if the stage has just been opened, and compares the result with the
 * previous pass in `seen_`. That comparison is what starts an automatic step: a goal must be
 * crossed between two passes, not merely be met. `schedule` holds the one pending step and
 * `cancelStep` drops it when the phase, the screen or the auto-advance setting changes.
 */
#include "course/personal/personal_stage_view_model.h"

#include "course/progression.h"
#include "course/qml/learner_trail.h"
#include "state/progress_queries.h"
#include "text/whole_percent.h"

#include <algorithm>
#include <cmath>

namespace ritmora::personal {

namespace {

using personal_phase::Conhecer;
using personal_phase::Escada;
using personal_phase::Reconhecer;
using personal_phase::Transmitir;

// Other ids leave `stage_` empty and the screen invalid, even when the trail has a stage by that
// id.
bool isPersonal(const QString& id) {
    return id == QLatin1String("indicativo") || id == QLatin1String("nome");
}

} // namespace

PersonalStageViewModel::PersonalStageViewModel(QObject* parent)
    : QObject(parent) {}

PersonalStageViewModel::~PersonalStageViewModel() = default;

void PersonalStageViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    // Another learner may have the same stage and item, so the opening is forgotten and the phase
    // is chosen again from the new counters.
    openedFor_.reset();
    follow();
    emit learnerChanged();
    refresh();
}

// The records are followed only while the screen shows: a hidden screen redraws nothing.
void PersonalStageViewModel::follow() {
    // Old links go first, so repeated calls never leave two links to the same store, which would
    // refresh twice per change.
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    if (!learner_ || !active_)
        return;
    connections_ = {
        connect(learner_->settings(), &state::StoreObserver::changed, this,
                &PersonalStageViewModel::refresh),
        connect(learner_->progress(), &state::StoreObserver::changed, this,
                &PersonalStageViewModel::refresh),
    };
}

void PersonalStageViewModel::setStageId(const QString& id) {
    if (stageId_ == id)
        return;
    stageId_ = id;
    emit inputsChanged();
    refresh();
}

void PersonalStageViewModel::setStageNumber(int number) {
    if (stageNumber_ == number)
        return;
    stageNumber_ = number;
    emit inputsChanged();
    // The number appears only in the heading, so the getters are announced without reading the
    // records again.
    emit changed();
}

void PersonalStageViewModel::setNextStageId(const QString& id) {
    if (nextStageId_ == id)
        return;
    nextStageId_ = id;
    emit inputsChanged();
    refresh();
}

void PersonalStageViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    // Links are restored before `reopen` reads the records, so that read also catches up with what
    // changed while hidden.
    follow();
    emit inputsChanged();
    if (!active_)
        cancelStep();
    else
        reopen();
}

void PersonalStageViewModel::setTimers(timing::Timers& timers) {
    // The pending wait came from the old timers, so it is dropped rather than carried over to the
    // new ones.
    cancelStep();
    timers_ = &timers;
}

QString PersonalStageViewModel::title() const {
    return stage_ ? QString::fromStdString(stage_->title) : QString();
}

QString PersonalStageViewModel::heading() const {
    return QStringLiteral("Etapa %1 · %2").arg(stageNumber_).arg(title());
}

QString PersonalStageViewModel::word() const {
    return stageId_ == QLatin1String("nome") ? QStringLiteral("nome")
                                             : QStringLiteral("indicativo");
}

QString PersonalStageViewModel::lead() const {
    if (stageId_ == QLatin1String("nome"))
        return QStringLiteral("Num contato o outro operador te chama pelo nome, como em OP %1. "
                              "Domine o ritmo dele e você reconhece o seu nome no meio de "
                              "qualquer frase.")
            .arg(item());
    return QStringLiteral("Seu indicativo é o que você mais vai transmitir e ouvir. Domine o "
                          "ritmo dele e você reconhece sua chamada até no meio de um pileup.");
}

int PersonalStageViewModel::percent() const {
    // Rounded down: "100%" only once the stage is done.
    return int(text::wholePercentOfFraction(progress_));
}

void PersonalStageViewModel::setPhase(personal_phase::Value phase) {
    // An enum value arriving from QML can hold any integer, so values outside the four phases are
    // refused.
    if (phase < Conhecer || phase > Transmitir)
        return;
    if (phase_ == phase)
        return;
    // A step scheduled for the phase being left must not fire in the one chosen now.
    cancelStep();
    phase_ = phase;
    emit phaseChanged();
    refresh();
}

QList<controls::SegmentOption> PersonalStageViewModel::phaseOptions() const {
    return {
        {int(Conhecer), QStringLiteral("1 · Conhecer")},
        {int(Escada), QStringLiteral("2 · Escada de velocidade")},
        {int(Reconhecer), QStringLiteral("3 · Reconhecer %1/%2").arg(rx_).arg(goalRx())},
        {int(Transmitir), QStringLiteral("4 · Transmitir %1/%2").arg(tx_).arg(goalTx())},
    };
}

QString PersonalStageViewModel::bannerTitle() const {
    return stageId_ == QLatin1String("nome") ? QStringLiteral("Nome dominado!")
                                             : QStringLiteral("Indicativo dominado!");
}

QString PersonalStageViewModel::bannerText() const {
    return QStringLiteral("Você reconhece e transmite %1 com confiança. 73!").arg(item());
}

QString PersonalStageViewModel::nextLabel() const {
    return next_ ? QStringLiteral("Próxima: %1").arg(QString::fromStdString(next_->title))
                 : QString();
}

QList<course::StageDockTarget> PersonalStageViewModel::dockTargets() {
    return {course::StageDockTarget{
        .label = QStringLiteral("a etapa inteira"), .texts = {}, .wholeStage = true}};
}

QString PersonalStageViewModel::dockStatus() const {
    return pendingLabel_.isEmpty() ? QString() : QStringLiteral("Indo para %1…").arg(pendingLabel_);
}

bool PersonalStageViewModel::openNext() {
    if (!learner_ || !next_)
        return false;
    // Opening by hand during the delay drops the waiting step, which would otherwise navigate a
    // second time.
    cancelStep();
    learner_->route()->navigate(QStringLiteral("etapa"), QString::fromStdString(next_->id));
    return true;
}

void PersonalStageViewModel::resetDone() {
    setPhase(Conhecer);
}

void PersonalStageViewModel::reopen() {
    // Makes `refresh` treat the same stage and item as a new opening, with the phase picked again
    // and `opened` emitted.
    openedFor_.reset();
    refresh();
}

void PersonalStageViewModel::refresh() {
    if (!learner_)
        return;
    stage_.reset();
    next_.reset();
    for (const course::Stage& stage : course::LearnerTrail::of(*learner_).stages()) {
        if (isPersonal(stageId_) && stage.id == stageId_.toStdString())
            stage_ = stage;
        if (!nextStageId_.isEmpty() && stage.id == nextStageId_.toStdString())
            next_ = stage;
    }
    // The stage is not in the trail. Forgetting the opening here means that if it comes back, even
    // with the same item, it opens afresh.
    if (!stage_) {
        cancelStep();
        item_.clear();
        seen_.reset();
        openedFor_.reset();
        emit changed();
        return;
    }

    const state::ProgressStore::Value progress = learner_->progress()->record();
    // Needs a first block with at least one item, since `front()` on an empty container is
    // undefined.
    item_ = stage_->blocks.front().front().text;
    const state::ItemStats stats = state::itemStats(*progress, stage_->id, item_);
    // Capped for display: with a goal of 10, 12 receptions show as 10/10. `heard_` below compares
    // the uncapped count.
    rx_ = std::min(stats.rx, stage_->goal.rx);
    tx_ = std::min(stats.tx, stage_->goal.tx);
    progress_ = stageProgress(*stage_, *progress);
    done_ = progress_ >= 1;
    heard_ = stats.rx >= stage_->goal.rx;

    // Opening a stage (or the same stage for another callsign or name): the phase follows
    // what the learner has already done, and nothing earlier counts as "just" happened.
    const std::pair<QString, std::string> opening{stageId_, item_};
    if (!openedFor_ || *openedFor_ != opening) {
        // Stored before the signals below, so a `refresh` they set off does not open the stage
        // again.
        openedFor_ = opening;
        cancelStep();
        seen_.reset();
        // With a reception goal of 10: no results at all gives Conhecer, 4 received gives
        // Reconhecer, 10 received gives Transmitir. Items sent but none received also give
        // Reconhecer. Escada is never picked here, only through `setPhase`.
        const personal_phase::Value phase = stats.rx + stats.tx == 0     ? Conhecer
                                            : stats.rx < stage_->goal.rx ? Reconhecer
                                                                         : Transmitir;
        if (phase_ != phase) {
            phase_ = phase;
            emit phaseChanged();
        }
        emit opened();
    }

    const Seen now{phase_, done_, heard_, learner_->settings()->settings().autoAdvance};
    // Switching auto-advance either way drops a waiting step; turning it on does not start one for
    // a goal met earlier.
    if (seen_ && seen_->autoAdvance != now.autoAdvance)
        cancelStep();
    else if (seen_ && seen_->phase == now.phase && now.autoAdvance && active_ && !step_) {
        // Both steps need a crossing seen within one phase. With a goal of 10 in Reconhecer, going
        // from 9 to 10 turns `heard_` true while `seen_->heard` is still false, so Transmitir is
        // scheduled unless that result also completed the stage. The next pass finds both true and
        // schedules nothing. After an opening `seen_` is empty, so that pass only records.
        if ((phase_ == Reconhecer || phase_ == Transmitir) && done_ && !seen_->done && next_)
            schedule(QString::fromStdString(next_->title), [this] { openNext(); });
        else if (phase_ == Reconhecer && heard_ && !seen_->heard && !done_)
            schedule(QStringLiteral("Transmitir"), [this] { setPhase(Transmitir); });
    }
    seen_ = now;
    emit changed();
}

void PersonalStageViewModel::schedule(const QString& label, std::function<void()> step) {
    pendingLabel_ = label;
    step_ = timers_->after(stepDelayMs, [this, step = std::move(step)] {
        // The wait is dropped by the step (cancelStep); keep the action alive until it ends.
        const std::function<void()> run = step;
        // Emptying `step_` before the action runs means a `cancelStep` inside it finds nothing
        // pending and emits no second signal, and a `refresh` it causes is free to schedule a new
        // step.
        auto wait = std::move(step_);
        pendingLabel_.clear();
        emit pendingChanged();
        run();
    });
    emit pendingChanged();
}

void PersonalStageViewModel::cancelStep() {
    // Noted before clearing, so the signal goes out only when something was pending; many callers
    // come here with nothing waiting.
    const bool had = step_ != nullptr || !pendingLabel_.isEmpty();
    step_.reset();
    pendingLabel_.clear();
    if (had)
        emit pendingChanged();
}

} // namespace ritmora::personal

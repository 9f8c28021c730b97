/*
 * Runs a listening quiz: plays either the learner's own item or a look-alike and asks which it
 * was. `begin` draws a trial and fixes its speed, `playTrial` sounds it, and `answer` judges it,
 * records the result and, when right, schedules the next `begin`. The streak of right answers
 * links trials by raising the speed. `started_` and `answered_` decide what is accepted: replay
 * needs a started trial, an answer needs one not yet answered. Hiding the screen discards the
 * trial and the streak.
 */
#include "course/personal/recognize_drill_view_model.h"

#include "course/look_alike.h"
#include "course/personal_stages.h"
#include "state/progress_queries.h"
#include "state/progress_store.h"
#include "text/pt_br_numbers.h"

#include <QVariantMap>
#include <algorithm>

namespace ritmora::personal {

RecognizeDrillViewModel::RecognizeDrillViewModel(QObject* parent)
    : QObject(parent)
    , random_(text::systemRandomSource()) {
    play_ = [this](const std::string& text, double wpm, std::function<void()> done) {
        if (!audio_) {
            done();
            return;
        }
        // Picking one's own call out of a noisy band is the skill: the band conditions apply.
        audio_->playText(
            text, {}, wpm, [done = std::move(done)](const std::optional<std::string>&) { done(); },
            audio::PlayRoute::ThroughBand);
    };
    stopSound_ = [this] {
        if (audio_)
            audio_->stop();
    };
}

RecognizeDrillViewModel::~RecognizeDrillViewModel() {
    // The waiting trial is dropped first, so nothing new can start while the sound is being
    // stopped.
    nextWait_.reset();
    if (sounding_ > 0 && stopSound_)
        stopSound_();
}

void RecognizeDrillViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    follow();
    emit learnerChanged();
    readCounts();
    emit trialChanged();
}

// The progress record is followed only while the screen shows.
void RecognizeDrillViewModel::follow() {
    // Unlinked before the check, so a hidden screen or a missing learner ends up with no link, and
    // a repeated call with just one.
    disconnect(progressConnection_);
    if (learner_ && active_)
        progressConnection_ = connect(learner_->progress(), &state::StoreObserver::changed, this,
                                      &RecognizeDrillViewModel::readCounts);
}

void RecognizeDrillViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    soundHold_.follow(audio_, active_);
    if (!active_) {
        // Without this, a right answer given just before hiding would still call `begin` after the
        // delay.
        nextWait_.reset();
        if (sounding_ > 0 && stopSound_)
            stopSound_();
        // With `started_` false, `speed` shows the listening speed again, and coming back needs a
        // new `begin` before an answer or replay is accepted.
        started_ = answered_ = lastRight_ = false;
        streak_ = 0;
    }
    follow();
    // Results recorded while the screen was hidden were not followed, so the counts are read again
    // on return.
    readCounts();
    emit activeChanged();
    emit trialChanged();
}

void RecognizeDrillViewModel::setAudio(audio::AudioEngine* audio) {
    if (audio_ == audio)
        return;
    audio_ = audio;
    soundHold_.follow(audio_, active_);
    emit audioChanged();
}

void RecognizeDrillViewModel::setStageId(const QString& id) {
    if (stageId_ == id)
        return;
    stageId_ = id;
    emit inputsChanged();
    readCounts();
}

void RecognizeDrillViewModel::setCall(const QString& call) {
    if (call_ == call)
        return;
    call_ = call;
    emit inputsChanged();
    readCounts();
}

void RecognizeDrillViewModel::setWord(const QString& word) {
    if (word_ == word)
        return;
    word_ = word;
    // The word appears only in the texts, so unlike the stage and the call it needs no new counts.
    emit inputsChanged();
}

void RecognizeDrillViewModel::setPlayer(PlayText play, std::function<void()> stop) {
    play_ = std::move(play);
    stopSound_ = std::move(stop);
}

QString RecognizeDrillViewModel::prompt() const {
    return QStringLiteral("Era o seu %1?").arg(word_);
}

QString RecognizeDrillViewModel::intro() const {
    const QString alike = word_ == QLatin1String("nome") ? QStringLiteral("um nome parecido")
                                                         : QStringLiteral("um indicativo parecido");
    return QStringLiteral("Vou tocar %1 ou %2, com uma letra diferente. A cada acerto a "
                          "velocidade sobe.")
        .arg(call_, alike);
}

QString RecognizeDrillViewModel::question() const {
    return QStringLiteral("É o seu %1?").arg(word_);
}

QList<PlayedCharRow> RecognizeDrillViewModel::playedChars() const {
    QList<PlayedCharRow> chars;
    if (!answered_)
        return chars;
    const std::string call = call_.toStdString();
    // Compared place by place: with the call PY2AB and PY2AC played, only the last character is
    // marked. The size test comes first so that `call[i]` is not read past its end.
    for (std::size_t i = 0; i < played_.size(); ++i)
        chars.append({
            .text = QString(QChar::fromLatin1(played_[i])),
            .differs = i >= call.size() || call[i] != played_[i],
        });
    return chars;
}

QString RecognizeDrillViewModel::resultText() const {
    if (!answered_)
        return {};
    const QString played = QString::fromStdString(played_);
    if (isCall_)
        return lastRight_ ? QStringLiteral("Certo! Era o seu %1, %2.").arg(word_, played)
                          : QStringLiteral("Errado. Era o seu %1, %2.").arg(word_, played);
    // A wrong answer also names the learner's own item, so the two can be compared.
    return lastRight_
               ? QStringLiteral("Certo! Tocou %1, não o seu %2.").arg(played, word_)
               : QStringLiteral("Errado. Tocou %1, não o seu %2 %3.").arg(played, word_, call_);
}

double RecognizeDrillViewModel::listenWpm() const {
    return learner_ ? learner_->settings()->settings().listenWpm : 0;
}

double RecognizeDrillViewModel::speed() const {
    // A trial keeps the speed it was drawn with, even if the listening setting changes meanwhile.
    return started_ ? trialWpm_ : listenWpm();
}

QString RecognizeDrillViewModel::speedText() const {
    return QString::fromStdString(text::formatDecimal(speed(), 0, 1));
}

int RecognizeDrillViewModel::rx() const {
    return std::min(rawRx_, goalRx_);
}

void RecognizeDrillViewModel::readCounts() {
    if (!learner_ || call_.isEmpty())
        return;
    const std::string call = call_.toStdString();
    // The stage is built from the call just to learn its reception goal; the count itself comes
    // from the progress record under `stageId_`. With an empty call nothing is read and the
    // previous counts stay.
    const course::Stage stage =
        stageId_ == QLatin1String("nome") ? course::nameStage(call) : course::callsignStage(call);
    goalRx_ = stage.goal.rx;
    rawRx_ = state::itemStats(*learner_->progress()->record(), stageId_.toStdString(), call).rx;
    emit countsChanged();
}

void RecognizeDrillViewModel::begin() {
    if (call_.isEmpty() || !active_)
        return;
    // Moving on by hand during the delay after a right answer drops the waiting trial, which would
    // otherwise replace the new one midway.
    nextWait_.reset();
    const std::string call = call_.toStdString();
    isCall_ = random_() < 0.5;
    // `lookAlikeText` throws when the call has no character other than "/", so the call must
    // contain at least one.
    played_ = isCall_ ? call : course::lookAlikeText(call, random_);
    // One WPM more per right answer in a row: from a listening speed of 20, a streak of 3 gives
    // 23, held at `topWpm`. A wrong answer resets the streak, so the next trial is back at 20.
    trialWpm_ = std::min(topWpm, listenWpm() + streak_);
    started_ = true;
    answered_ = false;
    lastRight_ = false;
    emit trialChanged();
    playTrial();
}

void RecognizeDrillViewModel::next() {
    begin();
}

bool RecognizeDrillViewModel::answer(bool mine) {
    // One answer counts per trial: a second key press returns false and records nothing, so the
    // counters and the streak move once.
    if (!active_ || !started_ || answered_)
        return false;
    answered_ = true;
    lastRight_ = mine == isCall_;
    streak_ = lastRight_ ? streak_ + 1 : 0;
    if (learner_)
        state::recordItemResult(learner_->progress()->store(), stageId_.toStdString(),
                                call_.toStdString(), state::Direction::Rx, lastRight_);
    // After a wrong answer no wait is set: the result stays until `next` or `begin` is called,
    // leaving time to replay what was played.
    if (lastRight_)
        nextWait_ = timers_->after(nextDelayMs, [this] { begin(); });
    emit trialChanged();
    return true;
}

void RecognizeDrillViewModel::replay() {
    if (active_ && started_)
        playTrial();
}

bool RecognizeDrillViewModel::pressKey(int key) {
    switch (key) {
    case Qt::Key_Space:
        // Space counts as handled even when there is no trial to replay, while the answer keys
        // report whether the answer was accepted.
        replay();
        return true;
    case Qt::Key_S:
    case Qt::Key_Left:
        return answer(true);
    case Qt::Key_N:
    case Qt::Key_Right:
        return answer(false);
    default:
        return false;
    }
}

void RecognizeDrillViewModel::playTrial() {
    // A count rather than a flag, because a replay can start before the previous sound has
    // reported its end; that earlier end must not make the drill look silent. It is raised before
    // `play_`, which calls back at once when there is no audio engine.
    ++sounding_;
    play_(played_, trialWpm_, [self = QPointer<RecognizeDrillViewModel>(this)] {
        if (self)
            --self->sounding_;
    });
}

} // namespace ritmora::personal

/*
 * Carries each judged sending from the send target into the learner's progress record and reads
 * the counters back from it. The target emits a result, sent() writes it to the store, and
 * readCounts() refreshes the figures when the record or the settings change; sent() does not raise
 * rawTx_ itself. The figures depend on learner, stage and call together, so each of those setters
 * rereads them and they may be set in any order.
 */
#include "course/personal/send_call_drill_view_model.h"

#include "course/personal_stages.h"
#include "morse/tokens.h"
#include "state/progress_queries.h"
#include "state/progress_store.h"
#include "text/pt_br_numbers.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace ritmora::personal {

namespace {

// Written in UTC with milliseconds: 0 ms after the epoch gives 1970-01-01T00:00:00.000Z.
std::string isoDate(std::chrono::system_clock::time_point at) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC)
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

} // namespace

// Members initialise in declaration order and timers_ comes before openedMs_, so the clock is
// already set when nowMs() is read here. The target is a child of this object, which deletes it.
SendCallDrillViewModel::SendCallDrillViewModel(QObject* parent)
    : QObject(parent)
    , target_(new drill_widgets::SendTargetViewModel(this))
    , openedMs_(timers_->nowMs()) {
    target_->setActive(active_);
    connect(target_, &drill_widgets::SendTargetViewModel::result, this,
            &SendCallDrillViewModel::sent);
}

void SendCallDrillViewModel::setEngine(audio::AudioEngine* engine) {
    if (engine == engine_)
        return;
    engine_ = engine;
    target_->setEngine(engine);
    emit engineChanged();
}

void SendCallDrillViewModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    target_->setActive(active);
    if (active)
        openedMs_ = timers_->nowMs();
    emit activeChanged();
}

void SendCallDrillViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // Otherwise the previous learner's stores would keep calling readCounts(). Disconnecting an
    // empty or already cut connection does nothing, so the first call needs no special case.
    for (const QMetaObject::Connection& c : connection_)
        disconnect(c);
    learner_ = learner;
    if (learner_) {
        connection_[0] = connect(learner_->progress(), &state::StoreObserver::changed, this,
                                 &SendCallDrillViewModel::readCounts);
        connection_[1] = connect(learner_->settings(), &state::StoreObserver::changed, this,
                                 &SendCallDrillViewModel::readCounts);
    }
    emit learnerChanged();
    readCounts();
}

void SendCallDrillViewModel::setStageId(const QString& id) {
    if (stageId_ == id)
        return;
    stageId_ = id;
    emit inputsChanged();
    readCounts();
}

void SendCallDrillViewModel::setCall(const QString& call) {
    if (call_ == call)
        return;
    call_ = call;
    target_->setText(call);
    emit inputsChanged();
    readCounts();
}

void SendCallDrillViewModel::setWord(const QString& word) {
    if (word_ == word)
        return;
    word_ = word;
    // Only the heading uses the word, so the counters need no reread.
    emit inputsChanged();
}

void SendCallDrillViewModel::setTimers(timing::Timers& timers) {
    timers_ = &timers;
    target_->setTimers(timers);
    openedMs_ = timers_->nowMs();
}

QString SendCallDrillViewModel::heading() const {
    return QStringLiteral("Transmita seu %1 com o paddle").arg(word_);
}

void SendCallDrillViewModel::setShowGuide(bool on) {
    guideChosen_ = true;
    if (showGuide_ == on)
        return;
    showGuide_ = on;
    emit showGuideChanged();
}

// The stored count may pass the goal: 12 successes against a goal of 10 show as 10.
int SendCallDrillViewModel::tx() const {
    return std::min(rawTx_, goalTx_);
}

QString SendCallDrillViewModel::tally() const {
    return QStringLiteral("%1 de %2 transmissões corretas · keyer em %3 PPM")
        .arg(tx())
        .arg(goalTx_)
        .arg(QString::fromStdString(text::formatDecimal(keyerWpm_, 0, 1)));
}

void SendCallDrillViewModel::readCounts() {
    // Without a learner or a call the earlier figures stay and no signal goes out.
    if (!learner_ || call_.isEmpty())
        return;
    const std::string call = call_.toStdString();
    const course::Stage stage =
        stageId_ == QLatin1String("nome") ? course::nameStage(call) : course::callsignStage(call);
    goalTx_ = stage.goal.tx;
    rawTx_ = state::itemStats(*learner_->progress()->record(), stageId_.toStdString(), call).tx;
    keyerWpm_ = learner_->settings()->settings().keyerWpm;
    // Decided once, on the first read that has a stage id, because the statistics are looked up
    // under it: 0 or 1 right sendings turn the guide on, 2 or more turn it off. Deciding again on
    // later reads would undo a choice made through setShowGuide().
    if (!guideChosen_ && !stageId_.isEmpty()) {
        guideChosen_ = true;
        const bool on = rawTx_ < 2;
        if (on != showGuide_) {
            showGuide_ = on;
            emit showGuideChanged();
        }
    }
    emit countsChanged();
}

void SendCallDrillViewModel::sent(const drill_widgets::SendResult& result) {
    const bool ok = result.ok;
    if (!learner_ || call_.isEmpty())
        return;
    const std::string call = call_.toStdString();
    const int before = rawTx_;
    // The answer, and the session of the stage when it reaches the goal: one change of the
    // record.
    std::optional<state::SessionEntry> session;
    // Holds only for the success that lands on the goal: with a goal of 10, a count of 9 logs the
    // session and a count of 10 does not log it again. The count must be the one from before the
    // write below, which can refresh rawTx_.
    if (ok && before == goalTx_ - 1) {
        session.emplace();
        session->date = isoDate(timers_->wallNow());
        session->kind = "trilha";
        session->detail = stageId_ == QLatin1String("nome") ? "Nome" : "Indicativo";
        session->accuracy = 1;
        session->wpm = double(std::lround(keyerWpm_));
        session->chars = int(call.size()) * goalTx_;
        // Rounded to whole seconds since openedMs_ was last set: 61600 ms gives 62.
        session->seconds = int(std::lround((timers_->nowMs() - openedMs_) / 1000.0));
    }
    learner_->progress()->store().set([&](const state::ProgressRecord& progress) {
        state::ProgressRecord next =
            state::withItemResult(progress, stageId_.toStdString(), call, state::Direction::Tx, ok);
        return session ? state::withSession(next, *session) : next;
    });

    QString text;
    for (const morse::Token& character : result.sent)
        text += QString::fromStdString(morse::displayToken(character));
    history_.push_front({text, ok});
    if (history_.size() > std::size_t(historySize))
        history_.pop_back();
    resultText_ = ok ? QStringLiteral("Certo! %1.").arg(text)
                     : QStringLiteral("Você enviou %1 — tente de novo.").arg(text);
    emit historyChanged();
    if (!ok)
        setShowGuide(true);
}

} // namespace ritmora::personal

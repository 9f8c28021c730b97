/*
 * Runs the sending practice: it draws a text, hands it to the send target, and turns each judged
 * result into recorded progress and figures. nextText is the one place where a text is drawn, and
 * it needs a learner, so nothing is offered before setLearner. The target's result signal leads to
 * handleResult, which updates the counters, logs a session through recordSession when one is due,
 * and moves on only after a right answer. Two sets of counters run side by side: the run's,
 * cleared by startRun, and the session's, cleared after each logged session as well.
 */
#include "practice/qml/sending_practice_view_model.h"

#include "course/alignment.h"
#include "course/record_alignment.h"
#include "morse/tokens.h"
#include "state/progress_store.h"
#include "text/unicode_text.h"
#include "text/whole_percent.h"

#include <QDateTime>
#include <cmath>

namespace ritmora::practice {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Counts judged attempts, right or wrong: a text sent wrong twice and then right makes three.
constexpr int textsPerSession = 10;

} // namespace

SendingPracticeViewModel::SendingPracticeViewModel(QObject* parent)
    : QObject(parent)
    , target_(new drill_widgets::SendTargetViewModel(this))
    , player_(new audio::TextPlayer(this))
    , random_(text::systemRandomSource()) {
    sessionStartMs_ = timers_->nowMs();
    target_->setActive(active_);
    connect(target_, &drill_widgets::SendTargetViewModel::result, this,
            &SendingPracticeViewModel::handleResult);
}

void SendingPracticeViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // Without this, the previous learner's settings would go on emitting keyerWpmChanged here.
    disconnect(settingsConnection_);
    learner_ = learner;
    if (learner_) {
        settingsConnection_ = connect(learner_->settings(), &state::StoreObserver::changed, this,
                                      &SendingPracticeViewModel::keyerWpmChanged);
        // Each new learner replaces whatever own text was typed before. It is set ahead of
        // nextText, which may draw from it.
        ownText_ = qs(initialOwnText(learner_->settings()->settings().myCall));
        emit ownTextChanged();
        nextText();
    }
    emit learnerChanged();
    emit keyerWpmChanged();
}

void SendingPracticeViewModel::setEngine(audio::AudioEngine* engine) {
    if (engine == player_->engine())
        return;
    // The player reaches its sound through its engine, so the stop has to precede the change.
    if (player_->playing())
        player_->stop();
    player_->setEngine(engine);
    target_->setEngine(engine);
    emit engineChanged();
}

void SendingPracticeViewModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    target_->setActive(active);
    if (active) {
        // Coming back is a new run; the rhythm panel hears only this run's keying.
        keyingRhythm_.follow(timeline_);
        startRun();
    } else {
        if (player_->playing())
            player_->stop();
        keyingRhythm_.follow(nullptr);
    }
    emit activeChanged();
}

// Called on coming back, not on leaving, so the last figures stay readable while the screen is
// hidden.
void SendingPracticeViewModel::startRun() {
    textsRight_ = textsSent_ = charsExpected_ = charsRight_ = 0;
    sessionExpected_ = sessionRight_ = 0;
    sessionStartMs_ = timers_->nowMs();
    lastResult_.clear();
    keyingRhythm_.clear();
    emit figuresChanged();
}

void SendingPracticeViewModel::setRandom(text::RandomSource random) {
    random_ = std::move(random);
    nextText();
}

void SendingPracticeViewModel::setTimers(timing::Timers& timers) {
    timers_ = &timers;
    target_->setTimers(timers);
    // Read again from the new clock: a start taken from the old one would make the session's
    // length meaningless.
    sessionStartMs_ = timers_->nowMs();
}

QList<controls::SegmentOption> SendingPracticeViewModel::sources() const {
    QList<controls::SegmentOption> list;
    for (const SendingSourceOption& option : sendingSources)
        list.append({sending_source_kind::of(option.source), qs(option.label)});
    return list;
}

void SendingPracticeViewModel::setOwnText(const QString& text) {
    // Upper-cased before the comparison, so typing "cq" over "CQ" emits nothing. The text being
    // sent stays as it is until the next one is drawn.
    const QString upper = qs(text::toUpperFull(text.toStdString()));
    if (ownText_ == upper)
        return;
    ownText_ = upper;
    emit ownTextChanged();
}

void SendingPracticeViewModel::setShowGuide(bool on) {
    if (showGuide_ == on)
        return;
    showGuide_ = on;
    emit showGuideChanged();
}

QString SendingPracticeViewModel::precision() const {
    // Also keeps a zero total away from the percentage.
    if (charsExpected_ == 0)
        return QStringLiteral("—");
    // Rounded down, as every accuracy the learner compares with a mark.
    return QString::fromStdString(text::formatWholePercent(charsRight_, charsExpected_));
}

double SendingPracticeViewModel::keyerWpm() const {
    return learner_ ? learner_->settings()->settings().keyerWpm : state::Settings{}.keyerWpm;
}

bool SendingPracticeViewModel::choose(int source) {
    // QML passes a plain int, so the range is checked before the cast. The kinds run from 0
    // (Radio) to 8 (Livre) with the same values as SendingSource.
    if (source < sending_source_kind::Radio || source > sending_source_kind::Livre)
        return false;
    source_ = static_cast<SendingSource>(source);
    nextText();
    return true;
}

void SendingPracticeViewModel::useOwnText() {
    source_ = SendingSource::Livre;
    nextText();
}

void SendingPracticeViewModel::skip() {
    nextText();
}

void SendingPracticeViewModel::playModel() {
    if (active_)
        player_->play(text_, keyerWpm());
}

// Draws from the current source with the learner's present settings. The target gets the text
// before textChanged is emitted, so listeners find both in step.
void SendingPracticeViewModel::nextText() {
    if (!learner_)
        return;
    text_ =
        qs(sendingText(source_, ownText_.toStdString(), learner_->settings()->settings(), random_));
    target_->setText(text_);
    emit textChanged();
}

void SendingPracticeViewModel::handleResult(const drill_widgets::SendResult& result) {
    if (!learner_)
        return;
    // Run together, a prosign stays one token and an unreadable "*" drops out.
    std::string expectedRun;
    for (const morse::Token& token : result.expected)
        expectedRun += token;
    std::string sentRun;
    for (const morse::Token& character : result.sent)
        sentRun += character;
    // Progress is recorded per character from an alignment of both runs, so one missed character
    // does not turn all those after it into errors. The figures below use the target's own count
    // instead.
    state::recordAlignment(learner_->progress()->store(),
                           course::alignedResults(course::alignText(expectedRun, sentRun)),
                           state::Direction::Tx);

    const int right = result.rightCount();
    const int count = int(result.expected.size());
    // Both sets of counters must be complete before the session check below, so that the tenth
    // text is part of the session it closes.
    ++textsSent_;
    if (result.ok)
        ++textsRight_;
    charsExpected_ += count;
    charsRight_ += right;
    sessionExpected_ += count;
    sessionRight_ += right;

    QString shownSent;
    // An unreadable character, "*" in the result, is shown to the learner as "?".
    for (const morse::Token& character : result.sent)
        shownSent += character == "*" ? QStringLiteral("?") : qs(morse::displayToken(character));
    lastResult_ = result.ok ? QStringLiteral("Certo! %1 de %2 caracteres.").arg(right).arg(count)
                            : QStringLiteral("Errado: você enviou %1. %2 de %3 caracteres certos.")
                                  .arg(shownSent)
                                  .arg(right)
                                  .arg(count);

    if (textsSent_ % textsPerSession == 0)
        recordSession();
    emit figuresChanged();
    // After a wrong answer the text stays, to be sent again.
    if (result.ok)
        nextText();
}

void SendingPracticeViewModel::setKeyingTimeline(audio::KeyingTimelineModel* timeline) {
    if (timeline_ == timeline)
        return;
    timeline_ = timeline;
    // While hidden the timeline is only kept; setActive starts following it when the screen
    // returns.
    if (active_)
        keyingRhythm_.follow(timeline);
    emit keyingTimelineChanged();
}

// Logs the texts since the previous session, then resets the session's counters. The run's totals
// go on, so precision still covers the whole run.
void SendingPracticeViewModel::recordSession() {
    const double now = timers_->nowMs();
    state::SessionEntry entry;
    const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
        timers_->wallNow().time_since_epoch());
    entry.date = QDateTime::fromMSecsSinceEpoch(wall.count(), Qt::UTC)
                     .toString(Qt::ISODateWithMs)
                     .toStdString();
    entry.kind = "transmissao";
    // The source in use at the closing text names the whole session, even if earlier texts came
    // from another.
    entry.detail = std::string(sendingSourceOption(source_).label);
    // A fraction, not a percentage: 45 right of 60 expected gives 0.75.
    entry.accuracy = sessionExpected_ > 0 ? double(sessionRight_) / sessionExpected_ : 0;
    entry.wpm = std::round(keyerWpm());
    entry.chars = sessionExpected_;
    entry.seconds = int(std::lround((now - sessionStartMs_) / 1000));
    entry.rhythm = keyingRhythm_.takeSessionScore();
    state::recordSession(learner_->progress()->store(), entry);
    sessionExpected_ = 0;
    sessionRight_ = 0;
    // The same reading that ended this session starts the next, so no time is lost between them.
    sessionStartMs_ = now;
}

} // namespace ritmora::practice

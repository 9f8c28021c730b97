/*
 * Runs the sending practice behind the QML screen: it draws a text, takes the result of the
 * learner's sending, updates progress and figures, and moves on. Every new text comes through
 * nextText, which passes the current source, own text, settings and random source to sendingText.
 * Results enter through handleResult, which keeps two sets of counters: running totals for the
 * screen, and session counters that recordSession writes out and clears. Without a learner no text
 * is drawn and no result is recorded, so setLearner has to come first.
 */
#include "practice/qml/sending_practice_view_model.h"

#include "course/alignment.h"
#include "course/record_alignment.h"
#include "morse/tokens.h"
#include "state/progress_store.h"
#include "text/unicode_text.h"

#include <QDateTime>
#include <QVariantMap>
#include <cmath>

namespace ritmora::practice {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr int textsPerSession = 10;

} // namespace

SendingPracticeViewModel::SendingPracticeViewModel(QObject* parent)
    : QObject(parent)
    , random_(text::systemRandomSource()) {
    sessionStartMs_ = timers_->nowMs();
}

// Setting a learner replaces the own text with a CQ call built from their callsign. That happens
// before nextText, which reads ownText_ when the source is Livre. Clearing the learner leaves both
// texts as they were.
void SendingPracticeViewModel::setLearner(LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    if (learner_) {
        ownText_ = qs(initialOwnText(learner_->settings()->settings().myCall));
        emit ownTextChanged();
        nextText();
    }
    emit learnerChanged();
}

void SendingPracticeViewModel::setRandom(text::RandomSource random) {
    random_ = std::move(random);
    nextText();
}

// Only the address is kept, so the timers must outlive this object. The session start is read
// again because a reading from the previous timers can't be compared with the new ones.
void SendingPracticeViewModel::setTimers(timing::Timers& timers) {
    timers_ = &timers;
    sessionStartMs_ = timers_->nowMs();
}

QVariantList SendingPracticeViewModel::sources() const {
    QVariantList list;
    for (const SendingSourceOption& option : sendingSources)
        list.append(QVariantMap{{QStringLiteral("value"), qs(option.value)},
                                {QStringLiteral("label"), qs(option.label)}});
    return list;
}

QString SendingPracticeViewModel::source() const {
    return qs(sendingSourceOption(source_).value);
}

// The comparison is made after upper-casing, so "cq" set over "CQ" signals nothing. The text being
// sent stays the same until useOwnText or another draw with the Livre source.
void SendingPracticeViewModel::setOwnText(const QString& text) {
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
    if (charsExpected_ == 0)
        return QStringLiteral("—");
    // With 7 of 9 characters right, 100.0 * 7 / 9 is 77.8 and shows as "78%". The 100.0 keeps the
    // division from being done in integers.
    return QString::number(std::lround(100.0 * charsRight_ / charsExpected_)) + QLatin1Char('%');
}

// Falls back to the default of a fresh Settings while no learner is set.
double SendingPracticeViewModel::keyerWpm() const {
    return learner_ ? learner_->settings()->settings().keyerWpm : state::Settings{}.keyerWpm;
}

bool SendingPracticeViewModel::choose(const QString& value) {
    const auto source = sendingSourceFromValue(value.toStdString());
    if (!source)
        return false;
    source_ = *source;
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

void SendingPracticeViewModel::nextText() {
    if (!learner_)
        return;
    text_ =
        qs(sendingText(source_, ownText_.toStdString(), learner_->settings()->settings(), random_));
    emit textChanged();
}

// Judges the sending twice. The stored progress comes from aligning the two joined strings, while
// the figures on screen compare position by position. For P A R I S sent as P R I S only the P
// matches its place, so the figures gain 1 of 5.
void SendingPracticeViewModel::handleResult(bool ok, const QStringList& sent,
                                            const QStringList& expected) {
    if (!learner_)
        return;
    std::string expectedRun;
    for (const QString& token : expected)
        expectedRun += token.toStdString();
    std::string sentRun;
    for (const QString& character : sent)
        sentRun += character.toStdString();
    state::recordAlignment(learner_->progress()->store(),
                           course::alignedResults(course::alignText(expectedRun, sentRun)),
                           state::Direction::Tx);

    int right = 0;
    // The bound on sent matters when fewer characters arrive than expected: the missing ones count
    // as wrong. Extra ones at the end are ignored here.
    for (qsizetype i = 0; i < expected.size(); ++i)
        if (i < sent.size() && sent[i] == expected[i])
            ++right;
    const int count = int(expected.size());
    ++textsSent_;
    if (ok)
        ++textsRight_;
    charsExpected_ += count;
    charsRight_ += right;
    sessionExpected_ += count;
    sessionRight_ += right;

    QStringList shownSent;
    for (const QString& character : sent)
        shownSent << (character == QLatin1String("*")
                          ? QStringLiteral("?")
                          : qs(morse::displayToken(character.toStdString())));
    lastResult_ = ok ? QStringLiteral("Certo! %1 de %2 caracteres.").arg(right).arg(count)
                     : QStringLiteral("Errado: você enviou %1. %2 de %3 caracteres certos.")
                           .arg(shownSent.join(QString()))
                           .arg(right)
                           .arg(count);

    // textsSent_ is never reset, so the remainder is zero at 10, 20, 30 and so on. Wrong answers
    // count towards the ten, skipped texts don't. The counters must already include this result,
    // or the session would lose its last text.
    if (textsSent_ % textsPerSession == 0)
        recordSession();
    emit figuresChanged();
    // After a wrong answer the same text stays, so the learner can try it again.
    if (ok)
        nextText();
}

void SendingPracticeViewModel::setKeyingTimeline(audio::KeyingTimelineModel* timeline) {
    if (keyingRhythm_.timeline() == timeline)
        return;
    keyingRhythm_.follow(timeline);
    emit keyingTimelineChanged();
}

// Relies on the learner check in handleResult, its only caller, because it uses learner_ without
// testing it. The date comes from the wall clock in UTC, the duration from nowMs, the same reading
// the session start was taken from.
void SendingPracticeViewModel::recordSession() {
    const double now = timers_->nowMs();
    state::SessionEntry entry;
    const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
        timers_->wallNow().time_since_epoch());
    entry.date = QDateTime::fromMSecsSinceEpoch(wall.count(), Qt::UTC)
                     .toString(Qt::ISODateWithMs)
                     .toStdString();
    entry.kind = "transmissao";
    entry.detail = std::string(sendingSourceOption(source_).label);
    // A fraction from 0 to 1, not a percentage: 45 right of 50 gives 0.9. A session with no
    // expected characters gives 0 and avoids dividing by zero.
    entry.accuracy = sessionExpected_ > 0 ? double(sessionRight_) / sessionExpected_ : 0;
    entry.wpm = std::round(keyerWpm());
    entry.chars = sessionExpected_;
    entry.seconds = int(std::lround((now - sessionStartMs_) / 1000));
    entry.rhythm = keyingRhythm_.takeSessionScore();
    state::recordSession(learner_->progress()->store(), entry);
    // Only the session counters start over. The next session begins at the same reading this one
    // ended with, so no time falls between them.
    sessionExpected_ = 0;
    sessionRight_ = 0;
    sessionStartMs_ = now;
}

} // namespace ritmora::practice

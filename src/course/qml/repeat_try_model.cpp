/*
 * Judges keyed attempts at an item as a small state machine. Decoded entries reach receive, which
 * fills sent_ until it is as long as expected_; judge then locks the strip and starts the one
 * wait, which ends in replay or in mastered. replay asks for the sound, and reopen clears the
 * attempt once nothing is playing. awaitingReplay_ ties the end of a sound to a replay this strip
 * asked for, so the end of other playback does not clear what was sent.
 */
#include "course/qml/repeat_try_model.h"

#include "audio/decoder/decoded_entry.h"
#include "morse/tokens.h"

namespace ritmora::course {

namespace {

constexpr int replayAfterRightMs = 700;
constexpr int replayAfterWrongMs = 1100;
constexpr int masteryAfterMs = 1000;

QString shown(const std::string& token) {
    return QString::fromStdString(morse::displayToken(token));
}

} // namespace

RepeatTryModel::RepeatTryModel(QObject* parent)
    : QObject(parent)
    , listener_(
          [this](const audio::DecodedEntry& entry) { receive(QString::fromStdString(entry.ch)); },
          [this] {
              // prompt depends on the pending pattern but notifies through changed, so both
              // signals go out.
              emit pendingChanged();
              emit changed();
          }) {
    listener_.setOpen(active_);
}

void RepeatTryModel::setEngine(audio::AudioEngine* engine) {
    if (engine == listener_.engine())
        return;
    listener_.setEngine(engine);
    emit engineChanged();
}

void RepeatTryModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    listener_.setOpen(active);
    // hits_, attempts_ and streak_ are kept, so the tally of the same text goes on when the strip
    // is active again.
    if (!active) {
        // Out of view the strip starts over: nothing half keyed, no replay to come.
        wait_.reset();
        sent_.clear();
        result_ = try_result::None;
        locked_ = false;
        awaitingReplay_ = false;
        emit changed();
    }
    emit activeChanged();
}

RepeatTryModel::~RepeatTryModel() = default;

void RepeatTryModel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    // Word breaks are left out here and ignored in receive, so expected_ and sent_ compare place
    // by place.
    expected_.clear();
    for (morse::Token& token : morse::tokenize(text.toStdString()))
        if (token != morse::wordBreak)
            expected_.push_back(std::move(token));
    // A new item starts the strip over.
    wait_.reset();
    sent_.clear();
    result_ = try_result::None;
    locked_ = false;
    awaitingReplay_ = false;
    hits_ = attempts_ = streak_ = 0;
    emit textChanged();
    emit changed();
}

void RepeatTryModel::setGoal(int goal) {
    if (goal == goal_)
        return;
    goal_ = goal;
    emit goalChanged();
    emit changed();
}

void RepeatTryModel::setPlaying(bool playing) {
    if (playing == playing_)
        return;
    playing_ = playing;
    emit playingChanged();
    // reopen emits changed itself, hence the else.
    if (!playing_ && awaitingReplay_)
        reopen();
    else
        emit changed();
}

void RepeatTryModel::receive(const QString& character) {
    const std::string ch = character.toStdString();
    if (ch == morse::wordBreak || ch.empty() || locked_ || playing_)
        return;
    if (ch == audio::errorSign) {
        if (sent_.empty())
            return;
        sent_.pop_back();
    } else {
        sent_.push_back(ch);
    }
    // An item with no tokens never completes. With two tokens, the second character makes 2 >= 2
    // and brings the verdict.
    const bool complete = sent_.size() >= expected_.size() && !expected_.empty();
    if (complete)
        judge();
    // changed goes out before judged, so bindings already show the verdict when a judged handler
    // runs.
    emit changed();
    if (complete)
        emit judged();
}

void RepeatTryModel::judge() {
    const bool right = sent_ == expected_;
    ++attempts_;
    if (right) {
        ++hits_;
        ++streak_;
    } else {
        streak_ = 0;
    }
    result_ = right ? try_result::Right : try_result::Wrong;
    locked_ = true;
    // With a goal of 3, the third right attempt in a row makes streak_ 3 and waits 1000 ms. No
    // replay follows, so the strip stays locked until the text changes or it goes inactive.
    if (goal_ > 0 && streak_ >= goal_) {
        wait_ = timers_->after(masteryAfterMs, [this] { emit mastered(); });
        return;
    }
    wait_ = timers_->after(right ? replayAfterRightMs : replayAfterWrongMs, [this] { replay(); });
}

void RepeatTryModel::replay() {
    // Set before the signal because a handler may start and end the sound inside the emit:
    // setPlaying(false) then reopens the strip and clears the flag, and the check below does not
    // reopen it twice.
    awaitingReplay_ = true;
    emit replayRequested();
    // No sound started (no engine, or it ended at once): open again rather than stay locked.
    if (!playing_ && awaitingReplay_)
        reopen();
}

void RepeatTryModel::reopen() {
    awaitingReplay_ = false;
    locked_ = false;
    sent_.clear();
    result_ = try_result::None;
    emit changed();
}

QList<SentCharRow> RepeatTryModel::sentRows() const {
    QList<SentCharRow> rows;
    for (std::size_t i = 0; i < sent_.size(); ++i) {
        // Compared by place: for expected A N and sent A T the flags are true, false. The bounds
        // test matters for an item without tokens, where sent_ outgrows expected_.
        const bool hit = i < expected_.size() && sent_[i] == expected_[i];
        rows.append({.text = sent_[i] == "*" ? QStringLiteral("?") : shown(sent_[i]), .hit = hit});
    }
    return rows;
}

QStringList RepeatTryModel::sentCharacters() const {
    QStringList out;
    for (const std::string& ch : sent_)
        out.append(QString::fromStdString(ch));
    return out;
}

QString RepeatTryModel::resultText() const {
    switch (result_) {
    case try_result::Right:
        if (goal_ > 0 && streak_ >= goal_)
            return QStringLiteral("%1 seguidos!").arg(goal_);
        return QStringLiteral("Isso!");
    case try_result::Wrong: {
        QString plain = text_;
        plain.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
        return QStringLiteral("Era %1").arg(plain);
    }
    case try_result::None:
        break;
    }
    // Reached while no verdict is showing: 2 right out of 3 attempts reads "2 de 3", and before
    // the first attempt the text is empty.
    if (attempts_ > 0)
        return QStringLiteral("%1 de %2").arg(hits_).arg(attempts_);
    return {};
}

QString RepeatTryModel::prompt() const {
    if (!sent_.empty() || !listener_.pending().isEmpty())
        return {};
    return playing_ ? QStringLiteral("ouça…") : QStringLiteral("repita o que ouviu");
}

QString RepeatTryModel::pipsTip() const {
    return QStringLiteral("%1 acertos seguidos avançam").arg(goal_);
}

} // namespace ritmora::course

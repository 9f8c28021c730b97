/*
 * Drives a practice round as a small state machine whose state is the drawn entry, the typed
 * answer and the alignment. A new learner, stage, block or visibility goes through reload(), which
 * closes the running session and starts with zero counts. When copying, start() draws and plays an
 * entry and submit() then replays, checks or moves on; when sending, the target judges and
 * sendResult() takes the verdict. Both ways add to the same counts, which close() turns into one
 * session. The changed() signal also updates the send target, so state must be complete before it
 * is emitted.
 */
#include "course/drills/block_practice_view_model.h"

#include "course/answer_field.h"
#include "course/answer_text.h"
#include "course/drill_choice.h"
#include "course/practice_pool.h"
#include "course/record_alignment.h"
#include "drill_widgets/qml/drill_text.h"
#include "state/progress_store.h"

namespace ritmora::drills {

using drill_widgets::shownText;

namespace {

// Goes through QString so that accented letters of a UTF-8 label are lower-cased too.
QString lower(const std::string& text) {
    return QString::fromStdString(text).toLower();
}

} // namespace

BlockPracticeViewModel::BlockPracticeViewModel(QObject* parent)
    : QObject(parent)
    , target_(new drill_widgets::SendTargetViewModel(this)) {
    openedMs_ = timers_->nowMs();
    // The player is looked up at each call, so it may be set, replaced or destroyed after
    // construction; without one nothing sounds.
    play_ = [this](const QString& text, std::optional<double> wpm) {
        if (!player_)
            return;
        if (wpm)
            player_->play(text, *wpm);
        else
            player_->play(text);
    };
    // Only its own sound: another screen's may have begun since.
    stop_ = [this] {
        if (player_ && player_->playing())
            player_->stop();
    };
    connect(target_, &drill_widgets::SendTargetViewModel::result, this,
            &BlockPracticeViewModel::sendResult);
    // The word on the last send goes as soon as the next one is judged: a "Perfeito!" left
    // under an attempt that has just turned red would say the opposite of it.
    connect(target_, &drill_widgets::SendTargetViewModel::judged, this, [this] {
        if (sendResult_) {
            sendResult_.reset();
            emit changed();
        }
    });
    // The target follows the entry of the sending mode and hears the paddle only then.
    connect(this, &BlockPracticeViewModel::changed, this, [this] {
        target_->setText(sending_ ? entry() : QString());
        target_->setActive(active_ && sending_ && entry_.has_value());
    });
}

void BlockPracticeViewModel::setSound(PlayText play, std::function<void()> stop) {
    play_ = std::move(play);
    stop_ = std::move(stop);
}

// Does not reload: the current entry and counts stay, and the next playback uses the new player.
void BlockPracticeViewModel::setPlayer(audio::TextPlayer* player) {
    if (player == player_)
        return;
    player_ = player;
    emit playerChanged();
}

void BlockPracticeViewModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    if (!active_) {
        // Has to run before reload() drops the drill, since the session's title and label are read
        // from it.
        close();
        if (stop_)
            stop_();
    }
    reload();
    target_->setActive(active_ && sending_ && entry_.has_value());
    emit activeChanged();
}

void BlockPracticeViewModel::setEngine(audio::AudioEngine* engine) {
    if (engine == engine_)
        return;
    engine_ = engine;
    target_->setEngine(engine);
    emit changed();
}

// Destroying the practice ends its session as well; if the learner is already gone, the guarded
// pointer is null and nothing is recorded.
BlockPracticeViewModel::~BlockPracticeViewModel() {
    close();
}

// The start time is taken again because readings of two different clocks cannot be subtracted from
// each other.
void BlockPracticeViewModel::setTimers(timing::Timers& timers) {
    timers_ = &timers;
    target_->setTimers(timers);
    openedMs_ = timers.nowMs();
}

void BlockPracticeViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner == learner_)
        return;
    learner_ = learner;
    reload();
}

void BlockPracticeViewModel::setStageId(const QString& id) {
    if (id == stageId_)
        return;
    stageId_ = id;
    reload();
}

void BlockPracticeViewModel::setBlockIndex(int index) {
    if (index == blockIndex_)
        return;
    blockIndex_ = index;
    reload();
}

// Starts afresh in copy mode without an entry. close() comes first because it still needs the old
// drill, counts and start time; only then is `closed_` cleared, so that the new round can record a
// session of its own. While inactive no drill is loaded, which makes available() false and leaves
// the pool empty.
void BlockPracticeViewModel::reload() {
    close();
    closed_ = false;
    drill_ = learner_ && active_ ? loadDrillStage(*learner_, stageId_, blockIndex_) : std::nullopt;
    entries_.clear();
    knownItems_.clear();
    if (drill_) {
        entries_ = course::practicePool(drill_->stage, drill_->blockIndex);
        knownItems_ = textsOf(drill_->review) + textsOf(drill_->items);
    }
    sending_ = false;
    entry_.reset();
    answer_.clear();
    alignment_.reset();
    sendResult_.reset();
    showGuide_ = false;
    right_ = answers_ = chars_ = 0;
    openedMs_ = timers_->nowMs();
    emit changed();
}

QString BlockPracticeViewModel::label() const {
    return available() ? QString::fromStdString(drill_->stage.practice->label) : QString();
}

QString BlockPracticeViewModel::question() const {
    return available() ? QString::fromStdString(drill_->stage.practice->question) : QString();
}

QString BlockPracticeViewModel::intro() const {
    return available() ? QString::fromStdString(drill_->stage.practice->intro) : QString();
}

QString BlockPracticeViewModel::whyHeading() const {
    return available() ? QStringLiteral("Por que %1?").arg(lower(drill_->stage.practice->label))
                       : QString();
}

QString BlockPracticeViewModel::why() const {
    return available() ? QString::fromStdString(drill_->stage.practice->why) : QString();
}

QString BlockPracticeViewModel::countLine() const {
    if (!available())
        return {};
    return QStringLiteral("%1 %2 nesta lição. O que é novo está em destaque.")
        .arg(entries_.size())
        .arg(lower(drill_->stage.practice->label));
}

// Sending needs an entry at once for the target, while copying waits for start(). The counts are
// kept, so a session may mix both ways.
void BlockPracticeViewModel::setMode(block_practice_mode::Value mode) {
    const bool sending = mode == block_practice_mode::Transmitir;
    if (sending == sending_)
        return;
    sending_ = sending;
    answer_.clear();
    alignment_.reset();
    sendResult_.reset();
    showGuide_ = false;
    entry_.reset();
    if (sending_)
        newEntry();
    emit changed();
}

// An answer is frozen once checked, because the spoken result still quotes it. Outside phrases,
// typing "cq 1!" keeps "CQ1".
void BlockPracticeViewModel::setAnswer(const QString& typed) {
    if (checked())
        return;
    const QString kept =
        QString::fromStdString(course::filterAnswerField(typed.toStdString(), phrases()));
    if (kept == answer_) {
        // The field may hold what was filtered away: tell it again.
        emit changed();
        return;
    }
    answer_ = kept;
    emit changed();
}

// Must name the same three cases, in the same order, as submit() acts on.
QString BlockPracticeViewModel::submitLabel() const {
    if (checked())
        return QStringLiteral("Próxima");
    return answer_.isEmpty() ? QStringLiteral("Repetir") : QStringLiteral("Conferir");
}

QList<BlockDiffCell> BlockPracticeViewModel::diff() const {
    QList<BlockDiffCell> cells;
    if (!alignment_)
        return cells;
    for (const course::AlignedEntry& entry : alignment_->aligned) {
        // An extra position has no expected token, so the typed one is shown; a missing one has no
        // typed token. A wrong one has both: with A expected and N typed, the cell gets text "A"
        // and got "N".
        const morse::Token& shown =
            entry.mark == course::AlignMark::Extra ? *entry.actual : *entry.expected;
        cells.append({.text = QString::fromStdString(shownText(shown)),
                      .mark = drill_widgets::copy_mark::fromAlignMark(entry.mark),
                      .got = entry.mark == course::AlignMark::Wrong
                                 ? QString::fromStdString(shownText(*entry.actual))
                                 : QString()});
    }
    return cells;
}

void BlockPracticeViewModel::setShowGuide(bool on) {
    if (on == showGuide_)
        return;
    showGuide_ = on;
    emit changed();
}

double BlockPracticeViewModel::keyerWpm() const {
    return learner_ ? learner_->settings()->settings().keyerWpm : 20;
}

QString BlockPracticeViewModel::spokenResult() const {
    if (!alignment_)
        return {};
    const QString expected = shownText(entry());
    return lastRight_ ? QStringLiteral("Certo! Era %1.").arg(expected)
                      : QStringLiteral("Não exatamente. Você escreveu %1; era %2.")
                            .arg(answer_.isEmpty() ? QStringLiteral("nada") : answer_, expected);
}

// Draws uniformly among the entries that differ from the current one: with A, B, C in the pool and
// B current, the choice is between A and C. A pool with nothing else repeats its entry. The caller
// must emit changed() afterwards.
void BlockPracticeViewModel::newEntry() {
    if (entries_.empty())
        return;
    std::vector<std::string> others;
    for (const std::string& e : entries_)
        if (!entry_ || e != *entry_)
            others.push_back(e);
    if (others.empty())
        others = entries_;
    // The bound is inclusive, hence size minus one; the fallback above ensures that the list is
    // not empty here.
    entry_ = others[course::uniformIndex(others.size() - 1, random_)];
    answer_.clear();
    alignment_.reset();
}

void BlockPracticeViewModel::start() {
    if (!available() || sending_)
        return;
    newEntry();
    // Announced before playing, so that the cleared field and the new entry are in place when
    // entryPlayed() moves the focus.
    emit changed();
    replay();
}

void BlockPracticeViewModel::replay() {
    if (!entry_)
        return;
    play(std::nullopt);
    emit entryPlayed();
}

// Unlike replay(), does not emit entryPlayed(), so listening to the model leaves the focus alone.
void BlockPracticeViewModel::model() {
    if (entry_)
        play(keyerWpm());
}

void BlockPracticeViewModel::play(const std::optional<double>& wpm) {
    if (play_)
        play_(entry(), wpm);
}

void BlockPracticeViewModel::submit() {
    if (!entry_ || sending_)
        return;
    if (checked()) {
        newEntry();
        emit changed();
        replay();
    } else if (answer_.isEmpty()) {
        replay();
    } else {
        check();
    }
}

void BlockPracticeViewModel::check() {
    const std::string normalized = course::normalizeAnswer(answer_.toStdString());
    course::Alignment alignment = course::alignText(*entry_, normalized);
    // Every character of the copy in one change of the record.
    if (learner_)
        state::recordAlignment(learner_->progress()->store(), course::alignedResults(alignment),
                               state::Direction::Rx);
    // The whole text decides, not the share of aligned characters: "CQE" for "CQ" is wrong
    // although both expected characters were copied. Pool entries must therefore already be in
    // normalized form.
    lastRight_ = normalized == *entry_;
    ++answers_;
    if (lastRight_)
        ++right_;
    // The total has to be read before the alignment is moved from below. Storing the alignment is
    // what makes checked() true.
    chars_ += alignment.total;
    alignment_ = std::move(alignment);
    emit changed();
    emit resultShown(lastRight_);
}

// Counts every judged attempt, so two misses and a success on one entry make three answers. A miss
// keeps the entry for another try.
void BlockPracticeViewModel::sendResult(const drill_widgets::SendResult& result) {
    if (!entry_ || !sending_)
        return;
    if (learner_) {
        std::vector<state::AlignedResult> characters;
        characters.reserve(result.expected.size());
        // Compares position by position without realigning: A, C sent for A, B, C gives right,
        // wrong, wrong. Positions never sent count as wrong, and tokens beyond the expected length
        // are left out of the statistics.
        for (std::size_t i = 0; i < result.expected.size(); ++i)
            characters.push_back({result.expected[i],
                                  i < result.sent.size() && result.sent[i] == result.expected[i]});
        state::recordAlignment(learner_->progress()->store(), characters, state::Direction::Tx);
    }
    const bool ok = result.ok;
    ++answers_;
    if (ok)
        ++right_;
    chars_ += int(result.expected.size());
    sendSucceeded_ = ok;
    if (ok) {
        sendResult_ = QStringLiteral("Perfeito! Próximo.");
        newEntry();
    } else {
        std::string sent;
        for (const morse::Token& token : result.sent)
            sent += token;
        sendResult_ = QStringLiteral("Você enviou %1 — tente de novo")
                          .arg(shownText(QString::fromStdString(sent)));
        // Stays on after a later success, until the learner turns it off, the mode changes or the
        // practice reloads.
        showGuide_ = true;
    }
    emit changed();
    emit resultShown(ok);
}

// Can be called repeatedly: `closed_` lets a round record at most one session. With two answers
// nothing is recorded and the round stays open; with three or more it is.
void BlockPracticeViewModel::close() {
    if (closed_ || !learner_ || !available() || answers_ < sessionAnswers)
        return;
    closed_ = true;
    recordDrillSession(
        *learner_, drill_->stage.title + " · " + lower(drill_->stage.practice->label).toStdString(),
        right_, answers_, learner_->settings()->settings().listenWpm, chars_, openedMs_, *timers_);
}

} // namespace ritmora::drills

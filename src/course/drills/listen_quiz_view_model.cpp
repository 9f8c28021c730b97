/*
 * Runs a listening quiz as a cycle: next() chooses an item and its choices and plays it, answer()
 * records the pick and arms a single wait that leads either to the next item or to a replay. A
 * change of learner, stage, block or visibility goes through reload(), which closes the running
 * session and resets the cycle. Nearly everything QML reads is derived on demand from the drill,
 * the item, the choices and the pick, so those four must agree before changed() is emitted.
 */
#include "course/drills/listen_quiz_view_model.h"

#include "course/drill_choice.h"
#include "course/progression.h"
#include "drill_widgets/qml/drill_text.h"
#include "morse/tokens.h"
#include "state/progress_store.h"

#include <algorithm>

namespace ritmora::drills {

using drill_widgets::shownText;

namespace {

bool isSingleDigit(const QString& text) {
    return text.size() == 1 && text.at(0).isDigit();
}

} // namespace

ListenQuizViewModel::ListenQuizViewModel(QObject* parent)
    : QObject(parent) {
    openedMs_ = timers_->nowMs();
    // The player is looked up at each call, so one set later is used and one already destroyed is
    // skipped.
    play_ = [this](const QString& text) {
        if (player_)
            player_->play(text);
    };
    // Only its own sound: another screen's may have begun since.
    stop_ = [this] {
        if (player_ && player_->playing())
            player_->stop();
    };
}

ListenQuizViewModel::~ListenQuizViewModel() {
    close();
}

void ListenQuizViewModel::setSound(PlayText play, std::function<void()> stop) {
    play_ = std::move(play);
    stop_ = std::move(stop);
}

void ListenQuizViewModel::setPlayer(audio::TextPlayer* player) {
    if (player == player_)
        return;
    player_ = player;
    emit playerChanged();
}

void ListenQuizViewModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    if (!active_) {
        // The session must be closed while drill_ and the counts still describe it, since reload()
        // wipes them. The close() inside reload() adds no second record, because closed_ is
        // already set if this one recorded.
        close();
        stopSound();
    }
    follow();
    reload();
    emit activeChanged();
}

void ListenQuizViewModel::setTimers(timing::Timers& timers) {
    timers_ = &timers;
    // The opening time is read again because readings from two different clocks cannot be
    // compared.
    openedMs_ = timers.nowMs();
}

void ListenQuizViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner == learner_)
        return;
    learner_ = learner;
    follow();
    reload();
}

// The progress record is followed only while the screen shows.
void ListenQuizViewModel::follow() {
    // Dropping the old connection first lets this run on each change of learner or visibility
    // without doubling the signal. A connection that was never made is harmless here.
    disconnect(progressConnection_);
    if (learner_ && active_)
        progressConnection_ = connect(learner_->progress(), &state::ProgressState::changed, this,
                                      &ListenQuizViewModel::progressChanged);
}

void ListenQuizViewModel::setStageId(const QString& id) {
    if (id == stageId_)
        return;
    stageId_ = id;
    reload();
}

void ListenQuizViewModel::setBlockIndex(int index) {
    if (index == blockIndex_)
        return;
    blockIndex_ = index;
    reload();
}

void ListenQuizViewModel::reload() {
    // Comes before the resets because close() reads the old drill, its counts and its opening
    // time. A stage or block setter has stored its new value by now, but the title still comes
    // from the old drill_.
    close();
    closed_ = false;
    wait_.reset();
    // A hidden screen gets no drill, and that alone makes start() and next() do nothing.
    drill_ = learner_ && active_ ? loadDrillStage(*learner_, stageId_, blockIndex_) : std::nullopt;
    item_.reset();
    choices_.clear();
    picked_.reset();
    started_ = false;
    right_ = answers_ = 0;
    openedMs_ = timers_->nowMs();
    emit changed();
    // allHeard() depends on the block as well as on the record, but its property listens to this
    // signal only.
    emit progressChanged();
}

QString ListenQuizViewModel::itemText() const {
    return item_ ? QString::fromStdString(item_->text) : QString();
}

QString ListenQuizViewModel::itemShown() const {
    return shownText(itemText());
}

QString ListenQuizViewModel::meaning() const {
    return item_ ? QString::fromStdString(item_->meaning) : QString();
}

QStringList ListenQuizViewModel::choiceLabels() const {
    QStringList labels;
    for (const QString& choice : choices_)
        labels << shownText(choice);
    return labels;
}

// A digit choice is its own key, so it gets no position hint. For the choices 7, 2, K and 5 the
// hints are empty, empty, "3" and empty; typing 3 matches no text and so picks K by position.
QStringList ListenQuizViewModel::choiceHints() const {
    QStringList hints;
    for (qsizetype i = 0; i < choices_.size(); ++i)
        hints << (isSingleDigit(choices_[i]) ? QString() : QString::number(i + 1));
    return hints;
}

QList<int> ListenQuizViewModel::choiceStates() const {
    QList<int> states;
    for (qsizetype i = 0; i < choices_.size(); ++i) {
        // The right choice is tested before the picked one, so a correct pick shows as Right. With
        // K, M, R, S, the item R and a pick of M, the states are Faded, Wrong, Right, Faded.
        if (!picked_)
            states << choice_state::Open;
        else if (choices_[i] == itemText())
            states << choice_state::Right;
        else if (i == *picked_)
            states << choice_state::Wrong;
        else
            states << choice_state::Faded;
    }
    return states;
}

QStringList ListenQuizViewModel::blockItems() const {
    return drill_ ? textsOf(drill_->items) : QStringList();
}

bool ListenQuizViewModel::allHeard() const {
    if (!drill_ || !learner_)
        return false;
    const state::ProgressStore::Value progress = learner_->progress()->record();
    const auto stage = progress->items.find(drill_->stage.id);
    for (const course::StageItem& item : drill_->items) {
        // An item with no entry in the record counts as heard zero times.
        int heard = 0;
        if (stage != progress->items.end()) {
            const auto found = stage->second.find(item.text);
            if (found != stage->second.end())
                heard = found->second.rx;
        }
        if (heard < drill_->stage.goal.rx)
            return false;
    }
    return true;
}

QString ListenQuizViewModel::spokenResult() const {
    if (!picked_)
        return {};
    const QString shown = itemShown();
    if (choices_[*picked_] == itemText())
        return QStringLiteral("Certo! Era %1.").arg(shown);
    return QStringLiteral("Não. Você escolheu %1; era %2.")
        .arg(shownText(choices_[*picked_]), shown);
}

void ListenQuizViewModel::start() {
    if (!drill_)
        return;
    started_ = true;
    next();
}

void ListenQuizViewModel::next() {
    if (!drill_)
        return;
    // Moving on by hand cancels the wait left by the last answer, which would otherwise skip or
    // replay the new item.
    wait_.reset();
    started_ = true;
    const state::ProgressStore::Value progress = learner_->progress()->record();
    const std::vector<course::StageItem>& items = drill_->items;
    const std::vector<course::StageItem>& review = drill_->review;
    std::optional<std::string> last;
    if (item_)
        last = item_->text;
    // About one item in four comes from the review list. The emptiness test also guards size() -
    // 1, which would wrap around on an empty vector. The previous item's text is passed only to
    // the pick from the block.
    if (!review.empty() && random_() < 0.25)
        item_ = review[course::uniformIndex(review.size() - 1, random_)];
    else
        item_ = course::pickDrillItem(items, drill_->stage, *progress, state::Direction::Rx, last,
                                      random_);

    std::vector<course::StageItem> pool = items;
    pool.insert(pool.end(), review.begin(), review.end());
    // The right text goes in first so that it is sure to be among the choices. Texts already taken
    // are passed over, so a small pool gives fewer than four: item K with block K, M and review K,
    // R ends with three.
    std::vector<std::string> picked{item_->text};
    for (const course::StageItem& other : course::shuffle(pool, random_)) {
        if (picked.size() >= 4)
            break;
        if (std::find(picked.begin(), picked.end(), other.text) == picked.end())
            picked.push_back(other.text);
    }
    choices_.clear();
    // Shuffled once more, since the right text would otherwise always stand first.
    for (const std::string& text : course::shuffle(picked, random_))
        choices_ << QString::fromStdString(text);
    picked_.reset();
    emit changed();
    play();
}

void ListenQuizViewModel::replay() {
    if (item_)
        play();
}

void ListenQuizViewModel::play() {
    if (play_)
        play_(itemText());
}

void ListenQuizViewModel::stopSound() {
    if (stop_)
        stop_();
}

void ListenQuizViewModel::answer(int index) {
    // A set picked_ blocks further answers until next() clears it, which is what makes only the
    // first one count.
    if (!item_ || picked_ || index < 0 || index >= choices_.size() || !learner_)
        return;
    picked_ = index;
    const bool ok = choices_[index] == itemText();
    // The item and, for a single character, that character: one change of the record.
    const std::vector<morse::Token> tokens = morse::tokenize(item_->text);
    state::ItemAnswer result{drill_->stage.id, item_->text, state::Direction::Rx, ok, {}};
    if (tokens.size() == 1)
        result.characters.push_back({tokens.front(), ok});
    state::recordItemAnswer(learner_->progress()->store(), result);
    ++answers_;
    if (ok)
        ++right_;
    emit changed();
    emit resultShown(ok);
    // After a wrong answer the item only sounds again; it stays, with its answer shown, until
    // next() is called.
    if (ok)
        wait_ = timers_->after(nextAfterRightMs, [this] { next(); });
    else
        wait_ = timers_->after(replayAfterWrongMs, [this] { play(); });
}

bool ListenQuizViewModel::key(const QString& text) {
    if (!started_ || !item_ || text.isEmpty())
        return false;
    if (text == QStringLiteral(" ")) {
        replay();
        return true;
    }
    const QString upper = text.toUpper();
    // Choice texts are tried before positions, so with the choices 7 and 2 the key 2 means the
    // text 2, here also the second position, while 7 picks the first. Upper-casing lets a typed k
    // match K.
    const qsizetype named = choices_.indexOf(upper);
    if (named >= 0) {
        answer(int(named));
        return true;
    }
    bool isNumber = false;
    const int position = text.toInt(&isNumber);
    // Rejects 0, numbers past the last choice and longer input such as "12". A key that names a
    // choice is reported as used even when answer() ignores it because the item was already
    // answered.
    if (isNumber && text.size() == 1 && position >= 1 && position <= choices_.size()) {
        answer(position - 1);
        return true;
    }
    return false;
}

void ListenQuizViewModel::close() {
    wait_.reset();
    // Pending waits are cancelled in any case, but a session with four answers leaves no record.
    // closed_ then stays false, so a later call can still record once a fifth answer is in.
    if (closed_ || !learner_ || !drill_ || answers_ < sessionAnswers)
        return;
    closed_ = true;
    recordDrillSession(*learner_, drill_->stage.title + " · ouvir", right_, answers_,
                       learner_->settings()->settings().listenWpm, answers_, openedMs_, *timers_);
}

} // namespace ritmora::drills

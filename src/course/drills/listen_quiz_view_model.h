#pragma once
// The listening drill of a block: an item is played, the learner picks what was heard among up
// to four choices (by pointer, by the choice's own key, or by its position 1 to 4), and the
// first answer counts for the item and, for a single character, for that character, in one
// change of the progress record. It derives its items from the stage and block, plays through
// its screen's player, and records a session when it closes after at least five answers.
//
// While its screen is hidden (`active` false) it is closed: the session is recorded (or not),
// its sound is stopped, its waits are cancelled, it no longer follows the progress record and
// it takes no answer; shown again, it starts afresh before the first item. Interface thread
// only.

#include "audio/facade/text_player.h"
#include "course/drills/choice_state.h"
#include "course/drills/drill_session.h"
#include "text/random_source.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace ritmora::drills {

class ListenQuizViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY changed)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY changed)
    Q_PROPERTY(int blockIndex READ blockIndex WRITE setBlockIndex NOTIFY changed)
    // The screen's player: the items sound through it (and through the band conditions).
    Q_PROPERTY(ritmora::audio::TextPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
    // Whether the drill's screen is on view.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool started READ started NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(QString itemText READ itemText NOTIFY changed)
    Q_PROPERTY(QString itemShown READ itemShown NOTIFY changed)
    Q_PROPERTY(QString meaning READ meaning NOTIFY changed)
    // The choices' texts (as stored), their shown texts, key hints and states (each a
    // ChoiceState, held as int so the list reaches QML as numbers).
    Q_PROPERTY(QStringList choices READ choices NOTIFY changed)
    Q_PROPERTY(QStringList choiceLabels READ choiceLabels NOTIFY changed)
    Q_PROPERTY(QStringList choiceHints READ choiceHints NOTIFY changed)
    Q_PROPERTY(QList<int> choiceStates READ choiceStates NOTIFY changed)
    Q_PROPERTY(int right READ right NOTIFY changed)
    Q_PROPERTY(int answers READ answers NOTIFY changed)
    Q_PROPERTY(QStringList blockItems READ blockItems NOTIFY changed)
    // Every item of the block has reached its listening goal.
    Q_PROPERTY(bool allHeard READ allHeard NOTIFY progressChanged)
    Q_PROPERTY(QString spokenResult READ spokenResult NOTIFY changed)

public:
    static constexpr int nextAfterRightMs = 900;
    static constexpr int replayAfterWrongMs = 500;
    static constexpr int sessionAnswers = 5;

    // Plays a text at the listening speeds.
    using PlayText = std::function<void(const QString& text)>;

    explicit ListenQuizViewModel(QObject* parent = nullptr);
    ~ListenQuizViewModel() override;

    void setTimers(timing::Timers& timers);
    void setRandom(text::RandomSource random) { random_ = std::move(random); }
    // Where the sound goes; through `player` unless a test sets another.
    void setSound(PlayText play, std::function<void()> stop);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& id);
    int blockIndex() const { return blockIndex_; }
    void setBlockIndex(int index);
    audio::TextPlayer* player() const { return player_; }
    void setPlayer(audio::TextPlayer* player);
    bool active() const { return active_; }
    void setActive(bool active);

    bool started() const { return started_; }
    bool answered() const { return picked_.has_value(); }
    QString itemText() const;
    QString itemShown() const;
    QString meaning() const;
    QStringList choices() const { return choices_; }
    QStringList choiceLabels() const;
    QStringList choiceHints() const;
    QList<int> choiceStates() const;
    int right() const { return right_; }
    int answers() const { return answers_; }
    QStringList blockItems() const;
    bool allHeard() const;
    QString spokenResult() const;

    Q_INVOKABLE void start();
    // The next item, whether or not this one was answered.
    Q_INVOKABLE void next();
    Q_INVOKABLE void replay();
    // Only the first answer to an item counts.
    Q_INVOKABLE void answer(int index);
    // A key typed on the card: the text of a choice answers it, else a digit names a position;
    // a blank replays. True when the key was used.
    Q_INVOKABLE bool key(const QString& text);
    // Records the session, once, when enough answers were given; the destructor calls it.
    Q_INVOKABLE void close();

signals:
    void changed();
    void progressChanged();
    void playerChanged();
    void activeChanged();
    // The answer was just checked.
    void resultShown(bool right);

private:
    void follow();
    void reload();
    void play();
    void stopSound();

    QPointer<state::LearnerStateBridge> learner_;
    QMetaObject::Connection progressConnection_;
    QPointer<audio::TextPlayer> player_;
    PlayText play_;
    std::function<void()> stop_;
    bool active_ = true;
    QString stageId_;
    int blockIndex_ = 0;
    timing::Timers* timers_ = &timing::realTimers();
    text::RandomSource random_ = text::systemRandomSource();
    std::optional<DrillStage> drill_;
    std::optional<course::StageItem> item_;
    QStringList choices_;
    std::optional<int> picked_;
    bool started_ = false;
    bool closed_ = false;
    int right_ = 0;
    int answers_ = 0;
    double openedMs_ = 0;
    std::unique_ptr<timing::Wait> wait_;
};

} // namespace ritmora::drills

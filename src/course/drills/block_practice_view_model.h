#pragma once
// The block practice: the stage's practice entries made of what is known so far, copied by ear
// (typed and compared by alignment) or sent on the paddle. It feeds the per-character
// statistics only, never the item goals (each answer one change of the progress record), and
// records a session when it closes after at least three answers.
//
// While its screen is hidden (`active` false) it is closed: the session is recorded (or not),
// its sound is stopped and it takes no answer; shown again, it starts afresh. Interface thread
// only.

#include "audio/facade/text_player.h"
#include "course/alignment.h"
#include "course/drills/block_diff_cell.h"
#include "course/drills/block_practice_mode.h"
#include "course/drills/drill_session.h"
#include "drill_widgets/qml/send_target_view_model.h"
#include "text/random_source.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::drills {

class BlockPracticeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY changed)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY changed)
    Q_PROPERTY(int blockIndex READ blockIndex WRITE setBlockIndex NOTIFY changed)
    // The screen's player, through which the entries sound.
    Q_PROPERTY(ritmora::audio::TextPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
    // Whether the practice's screen is on view.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(
        ritmora::drills::block_practice_mode::Value mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QString intro READ intro NOTIFY changed)
    Q_PROPERTY(QString whyHeading READ whyHeading NOTIFY changed)
    Q_PROPERTY(QString why READ why NOTIFY changed)
    Q_PROPERTY(QString countLine READ countLine NOTIFY changed)
    Q_PROPERTY(bool phrases READ phrases NOTIFY changed)
    // The item texts known so far, and which of them the practised block brings.
    Q_PROPERTY(QStringList knownItems READ knownItems NOTIFY changed)
    Q_PROPERTY(QStringList newItems READ newItems NOTIFY changed)
    Q_PROPERTY(QString entry READ entry NOTIFY changed)
    Q_PROPERTY(QString answer READ answer WRITE setAnswer NOTIFY changed)
    Q_PROPERTY(bool checked READ checked NOTIFY changed)
    Q_PROPERTY(bool lastRight READ lastRight NOTIFY changed)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed)
    // One cell per aligned position: {text, mark ("ok", "wrong", "missing", "extra"), got}.
    Q_PROPERTY(QList<ritmora::drills::BlockDiffCell> diff READ diff NOTIFY changed)
    Q_PROPERTY(bool showGuide READ showGuide WRITE setShowGuide NOTIFY changed)
    Q_PROPERTY(bool hasSendResult READ hasSendResult NOTIFY changed)
    Q_PROPERTY(QString sendResultText READ sendResultText NOTIFY changed)
    // Whether the send the result speaks of was right (the result then shows as a success).
    Q_PROPERTY(bool sendSucceeded READ sendSucceeded NOTIFY changed)
    Q_PROPERTY(int right READ right NOTIFY changed)
    Q_PROPERTY(int answers READ answers NOTIFY changed)
    Q_PROPERTY(int chars READ chars NOTIFY changed)
    Q_PROPERTY(double keyerWpm READ keyerWpm NOTIFY changed)
    Q_PROPERTY(QString spokenResult READ spokenResult NOTIFY changed)
    // The send target of the entry in the sending mode; it listens to the paddle on `engine`
    // only in that mode.
    Q_PROPERTY(ritmora::drill_widgets::SendTargetViewModel* target READ target CONSTANT)
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine WRITE setEngine NOTIFY changed)

public:
    static constexpr int sessionAnswers = 3;

    // Plays a text at `wpm` for characters and spacing, or at the listening speeds without one.
    using PlayText = std::function<void(const QString& text, std::optional<double> wpm)>;

    explicit BlockPracticeViewModel(QObject* parent = nullptr);
    ~BlockPracticeViewModel() override;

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
    block_practice_mode::Value mode() const {
        return sending_ ? block_practice_mode::Transmitir : block_practice_mode::Copiar;
    }
    void setMode(block_practice_mode::Value mode);
    drill_widgets::SendTargetViewModel* target() const { return target_; }
    audio::AudioEngine* engine() const { return engine_; }
    void setEngine(audio::AudioEngine* engine);

    bool available() const { return drill_ && drill_->stage.practice && !entries_.empty(); }
    QString label() const;
    QString question() const;
    QString intro() const;
    QString whyHeading() const;
    QString why() const;
    QString countLine() const;
    bool phrases() const {
        return drill_ && drill_->stage.practice && drill_->stage.practice->phrases;
    }
    QStringList knownItems() const { return knownItems_; }
    QStringList newItems() const { return drill_ ? textsOf(drill_->items) : QStringList(); }
    // Whether the item comes with the practised block.
    Q_INVOKABLE bool isNew(const QString& itemText) const { return newItems().contains(itemText); }
    QString entry() const { return QString::fromStdString(entry_.value_or("")); }
    QString answer() const { return answer_; }
    // Kept as the field allows; ignored once checked.
    void setAnswer(const QString& typed);
    bool checked() const { return alignment_.has_value(); }
    bool lastRight() const { return lastRight_; }
    QString submitLabel() const;
    QList<BlockDiffCell> diff() const;
    bool showGuide() const { return showGuide_; }
    void setShowGuide(bool on);
    bool hasSendResult() const { return sendResult_.has_value(); }
    QString sendResultText() const { return sendResult_.value_or(QString()); }
    bool sendSucceeded() const { return sendResult_.has_value() && sendSucceeded_; }
    int right() const { return right_; }
    int answers() const { return answers_; }
    int chars() const { return chars_; }
    double keyerWpm() const;
    QString spokenResult() const;

    // "Começar": the first entry of the copy mode, played.
    Q_INVOKABLE void start();
    // Enter or the submit button: the next entry after checking, a replay with an empty field,
    // otherwise the check.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void replay();
    // "Modelo": the entry at the keyer speed.
    Q_INVOKABLE void model();
    // A judged sending from the send target.
    void sendResult(const drill_widgets::SendResult& result);
    Q_INVOKABLE void close();

signals:
    void changed();
    void playerChanged();
    void activeChanged();
    // The entry was played for copying: the answer field takes the focus.
    void entryPlayed();
    void resultShown(bool right);

private:
    void reload();
    void play(const std::optional<double>& wpm);
    void newEntry();
    void check();

    QPointer<state::LearnerStateBridge> learner_;
    QPointer<audio::TextPlayer> player_;
    PlayText play_;
    std::function<void()> stop_;
    bool active_ = true;
    drill_widgets::SendTargetViewModel* target_;
    QPointer<audio::AudioEngine> engine_;
    QString stageId_;
    int blockIndex_ = 0;
    timing::Timers* timers_ = &timing::realTimers();
    text::RandomSource random_ = text::systemRandomSource();
    std::optional<DrillStage> drill_;
    std::vector<std::string> entries_;
    QStringList knownItems_;
    bool sending_ = false;
    std::optional<std::string> entry_;
    QString answer_;
    std::optional<course::Alignment> alignment_;
    bool lastRight_ = false;
    bool showGuide_ = false;
    std::optional<QString> sendResult_;
    bool sendSucceeded_ = false;
    int right_ = 0;
    int answers_ = 0;
    int chars_ = 0;
    bool closed_ = false;
    double openedMs_ = 0;
};

} // namespace ritmora::drills

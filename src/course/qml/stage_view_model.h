#pragma once
// The stage screen's state: the selected block and phase, everything shown about them
// (header, block buttons, item chips, the celebration banner, the dock's targets and status),
// and the automatic advance. It follows the learner's settings and progress and derives the
// screen again after each change; a change of the stage (its id) starts everything afresh.
//
// The automatic advance compares each change with the one before, but only while block and
// phase stay the same: in `ouvir` or `transmitir` a block that just became complete moves on
// to the next block (or opens the next stage), and in `ouvir` a block whose items all just
// reached the listening goal switches to `transmitir`; each 1800 ms later. A change of block,
// phase or of the setting, or the screen being hidden (`active` false), cancels the step.
// Hidden, it follows no record; shown again, it opens the stage anew on its current block.
// Interface thread only.

#include "course/qml/stage_phase_kind.h"
#include "course/qml/stage_rows.h"
#include "course/stage.h"
#include "course/stage_advance.h"
#include "course/stage_texts.h"
#include "state/bridge/learner_state_bridge.h"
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
#include <string>
#include <utility>
#include <vector>

namespace ritmora::course {

class StageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY stageIdChanged)
    // 1-based position in the trail; 0 for the bonus stage.
    Q_PROPERTY(int stageNumber READ stageNumber WRITE setStageNumber NOTIFY changed)
    // The following stage of the trail, "" for none.
    Q_PROPERTY(QString nextStageId READ nextStageId WRITE setNextStageId NOTIFY changed)
    // False while the screen is hidden: nothing waits and no record is followed then.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

    Q_PROPERTY(bool hasStage READ hasStage NOTIFY changed)
    Q_PROPERTY(bool bonus READ bonus NOTIFY changed)
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString blurb READ blurb NOTIFY changed)
    Q_PROPERTY(int hue READ hue NOTIFY changed)
    Q_PROPERTY(double stageProgress READ stageProgress NOTIFY changed)
    Q_PROPERTY(int stagePercent READ stagePercent NOTIFY changed)

    Q_PROPERTY(QList<ritmora::course::StageBlockRow> blocks READ blocks NOTIFY changed)
    Q_PROPERTY(int selectedBlock READ selectedBlock NOTIFY selectionChanged)
    Q_PROPERTY(int blockCount READ blockCount NOTIFY changed)
    Q_PROPERTY(QString blockWord READ blockWord NOTIFY changed)

    Q_PROPERTY(ritmora::course::stage_phase::Value phase READ phase NOTIFY selectionChanged)
    Q_PROPERTY(
        QList<ritmora::controls::SegmentOption> phaseOptions READ phaseOptions NOTIFY changed)
    // One chip per item of the block.
    Q_PROPERTY(QList<ritmora::course::StageChipRow> chips READ chips NOTIFY changed)

    // The selected block: its items and lesson.
    Q_PROPERTY(QStringList itemTexts READ itemTexts NOTIFY changed)
    // One card per item, for the learning cards and the lesson.
    Q_PROPERTY(QList<ritmora::course::StageCardRow> cards READ cards NOTIFY changed)
    Q_PROPERTY(bool hasLesson READ hasLesson NOTIFY changed)
    Q_PROPERTY(QString lessonTitle READ lessonTitle NOTIFY changed)
    Q_PROPERTY(QString lessonIdea READ lessonIdea NOTIFY changed)
    Q_PROPERTY(bool practiceOffered READ practiceOffered NOTIFY changed)
    Q_PROPERTY(QString practiceLabel READ practiceLabel NOTIFY changed)
    Q_PROPERTY(QStringList practiceEntries READ practiceEntries NOTIFY changed)
    Q_PROPERTY(QStringList reviewTexts READ reviewTexts NOTIFY changed)
    Q_PROPERTY(bool blockComplete READ blockComplete NOTIFY changed)
    Q_PROPERTY(bool stageComplete READ stageComplete NOTIFY changed)
    Q_PROPERTY(bool blockHeard READ blockHeard NOTIFY changed)

    // The celebration banner; each button's label is "" when it is not offered.
    Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY changed)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY changed)
    // The banner's title and text as one alert, each sentence closed once.
    Q_PROPERTY(QString bannerSpoken READ bannerSpoken NOTIFY changed)
    Q_PROPERTY(QString practiceButton READ practiceButton NOTIFY changed)
    Q_PROPERTY(QString nextBlockButton READ nextBlockButton NOTIFY changed)
    Q_PROPERTY(QString nextStageButton READ nextStageButton NOTIFY changed)
    Q_PROPERTY(QString qsoButton READ qsoButton NOTIFY changed)

    // The dock: the selected block and the whole stage, and the pending step.
    Q_PROPERTY(QList<ritmora::course::StageDockTarget> dockTargets READ dockTargets NOTIFY changed)
    Q_PROPERTY(QString pendingLabel READ pendingLabel NOTIFY pendingChanged)
    Q_PROPERTY(QString dockStatus READ dockStatus NOTIFY pendingChanged)

public:
    explicit StageViewModel(QObject* parent = nullptr);
    ~StageViewModel() override;

    void setTimers(timing::Timers& timers) { timers_ = &timers; }

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& stageId);
    int stageNumber() const { return stageNumber_; }
    void setStageNumber(int number);
    QString nextStageId() const { return nextStageId_; }
    void setNextStageId(const QString& id);
    bool active() const { return active_; }
    void setActive(bool active);

    bool hasStage() const { return stage_.has_value(); }
    bool bonus() const { return stage_ && stage_->bonus; }
    QString eyebrow() const;
    QString title() const;
    QString blurb() const;
    int hue() const { return stage_ ? stage_->hue : 0; }
    double stageProgress() const { return stageProgress_; }
    int stagePercent() const;
    QList<StageBlockRow> blocks() const { return blocks_; }
    int selectedBlock() const { return block_; }
    int blockCount() const;
    QString blockWord() const;
    stage_phase::Value phase() const { return stage_phase::toQml(phase_); }
    QList<controls::SegmentOption> phaseOptions() const;
    QList<StageChipRow> chips() const { return chips_; }
    QStringList itemTexts() const;
    QList<StageCardRow> cards() const { return cardRows(blockItems()); }
    bool hasLesson() const;
    QString lessonTitle() const;
    QString lessonIdea() const;
    bool practiceOffered() const { return practiceOffered_; }
    QString practiceLabel() const;
    QStringList practiceEntries() const { return practiceEntries_; }
    QStringList reviewTexts() const;
    bool blockComplete() const { return blockComplete_; }
    bool stageComplete() const { return stageComplete_; }
    bool blockHeard() const { return blockHeard_; }
    QString bannerTitle() const;
    QString bannerText() const;
    QString bannerSpoken() const;
    QString practiceButton() const;
    QString nextBlockButton() const;
    QString nextStageButton() const;
    QString qsoButton() const;
    QList<StageDockTarget> dockTargets() const;
    QString pendingLabel() const { return pendingLabel_; }
    QString dockStatus() const;

    // Selects an open block; its phase follows from its results (`ouvir` once started).
    Q_INVOKABLE bool selectBlock(int index);
    // Palavras only while the practice is offered.
    Q_INVOKABLE void setPhase(ritmora::course::stage_phase::Value phase);
    // The banner's buttons.
    Q_INVOKABLE void goNextBlock();
    Q_INVOKABLE bool goNextStage();
    Q_INVOKABLE void practiseQsos();
    // After the dock cleared results: back to `conhecer`, and to the first block when the
    // whole stage was cleared.
    Q_INVOKABLE void afterReset(bool wholeStage);

signals:
    void learnerChanged();
    void stageIdChanged();
    void activeChanged();
    void changed();
    void selectionChanged();
    void pendingChanged();
    // The celebration banner has just appeared: the block became complete, or a complete
    // block was selected.
    void bannerAppeared();

private:
    void follow();
    void rebuildStage();
    void openOnCurrentBlock();
    void choose(int block, StagePhase phase);
    void derive();
    void considerStep();
    CelebrationTexts celebration() const;
    void schedule(const QString& label, std::function<void()> step);
    void cancelStep();
    const Stage* nextStage() const;
    bool nextBlockExists() const;
    const std::vector<StageItem>& blockItems() const;

    timing::Timers* timers_ = &timing::realTimers();
    QPointer<state::LearnerStateBridge> learner_;
    QList<QMetaObject::Connection> connections_;
    QString stageId_;
    int stageNumber_ = 0;
    QString nextStageId_;
    bool active_ = true;

    std::optional<Stage> stage_;
    int block_ = 0;
    StagePhase phase_ = StagePhase::Conhecer;

    double stageProgress_ = 0;
    bool blockComplete_ = false;
    bool stageComplete_ = false;
    bool blockHeard_ = false;
    bool practiceOffered_ = false;
    QStringList practiceEntries_;
    QList<StageBlockRow> blocks_;
    QList<StageChipRow> chips_;
    StageView seen_;         // what the previous change showed, for the automatic advance
    std::string derivedFor_; // the stage last shown
    std::optional<std::pair<std::string, int>> bannerFor_; // the stage and block celebrated

    QString pendingLabel_;
    std::unique_ptr<timing::Wait> pending_;
};

} // namespace ritmora::course

#pragma once
// The recognition drill of a personal stage: the call or a look-alike that differs in one
// character is played, and the learner says whether it was their own. Every right answer in a
// row plays the next trial 1 PPM faster (at most 30); a wrong one falls back to the listening
// speed. Each answer counts towards the item's listening goal.
//
// While its screen is hidden (`active` false) it stops its sound and its wait, no longer
// follows the progress record and takes no answer; shown again, it starts before the first
// trial. Interface thread only.

#include "audio/facade/audio_engine.h"
#include "course/personal/personal_rows.h"
#include "state/bridge/learner_state_bridge.h"
#include "text/random_source.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <string>

namespace ritmora::personal {

class RecognizeDrillViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    Q_PROPERTY(ritmora::audio::AudioEngine* audio READ audio WRITE setAudio NOTIFY audioChanged)
    Q_PROPERTY(QString stageId READ stageId WRITE setStageId NOTIFY inputsChanged)
    Q_PROPERTY(QString call READ call WRITE setCall NOTIFY inputsChanged)
    // "indicativo" or "nome".
    Q_PROPERTY(QString word READ word WRITE setWord NOTIFY inputsChanged)
    // Whether the drill's screen is on view.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

    Q_PROPERTY(QString prompt READ prompt NOTIFY inputsChanged)
    Q_PROPERTY(QString intro READ intro NOTIFY inputsChanged)
    Q_PROPERTY(QString question READ question NOTIFY inputsChanged)

    Q_PROPERTY(bool started READ started NOTIFY trialChanged)
    Q_PROPERTY(bool answered READ answered NOTIFY trialChanged)
    Q_PROPERTY(bool lastRight READ lastRight NOTIFY trialChanged)
    // After answering: whether the call itself was played (the right button is "Sim").
    Q_PROPERTY(bool playedCall READ playedCall NOTIFY trialChanged)
    // After answering: the played text, one {text, differs} per character.
    Q_PROPERTY(
        QList<ritmora::personal::PlayedCharRow> playedChars READ playedChars NOTIFY trialChanged)
    Q_PROPERTY(QString playedText READ playedText NOTIFY trialChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY trialChanged)
    // A wrong answer waits for "Próximo".
    Q_PROPERTY(bool showNext READ showNext NOTIFY trialChanged)
    Q_PROPERTY(int streak READ streak NOTIFY trialChanged)
    // The speed of the trial, or the listening speed before the first; and as shown.
    Q_PROPERTY(double speed READ speed NOTIFY trialChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY trialChanged)

    Q_PROPERTY(int rx READ rx NOTIFY countsChanged)
    Q_PROPERTY(int goalRx READ goalRx NOTIFY countsChanged)
    Q_PROPERTY(bool heard READ heard NOTIFY countsChanged)

public:
    static constexpr double topWpm = 30;
    static constexpr int nextDelayMs = 1300;

    // Plays `text` at `wpm` (characters and spacing) and calls `done` once when it ends.
    using PlayText =
        std::function<void(const std::string& text, double wpm, std::function<void()> done)>;

    explicit RecognizeDrillViewModel(QObject* parent = nullptr);
    ~RecognizeDrillViewModel() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    audio::AudioEngine* audio() const { return audio_; }
    void setAudio(audio::AudioEngine* audio);
    QString stageId() const { return stageId_; }
    void setStageId(const QString& id);
    QString call() const { return call_; }
    void setCall(const QString& call);
    QString word() const { return word_; }
    void setWord(const QString& word);
    bool active() const { return active_; }
    void setActive(bool active);
    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    void setRandom(text::RandomSource random) { random_ = std::move(random); }
    // Where the trials are played; through the engine unless a test sets another.
    void setPlayer(PlayText play, std::function<void()> stop);

    QString prompt() const;
    QString intro() const;
    QString question() const;
    bool started() const { return started_; }
    bool answered() const { return answered_; }
    bool lastRight() const { return lastRight_; }
    bool playedCall() const { return answered_ && isCall_; }
    QList<PlayedCharRow> playedChars() const;
    QString playedText() const { return answered_ ? QString::fromStdString(played_) : QString(); }
    QString resultText() const;
    bool showNext() const { return answered_ && !lastRight_; }
    int streak() const { return streak_; }
    double speed() const;
    QString speedText() const;
    int rx() const;
    int goalRx() const { return goalRx_; }
    bool heard() const { return rawRx_ >= goalRx_ && goalRx_ > 0; }

    // "Começar" and "Próximo": a new trial at the current streak's speed.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void next();
    // Counts only the first answer of a trial.
    Q_INVOKABLE bool answer(bool mine);
    Q_INVOKABLE void replay();
    // S or Left answers yes, N or Right no, Space replays. Tells whether the key was used.
    Q_INVOKABLE bool pressKey(int key);

signals:
    void learnerChanged();
    void audioChanged();
    void inputsChanged();
    void activeChanged();
    void trialChanged();
    void countsChanged();

private:
    void follow();
    void readCounts();
    void playTrial();
    double listenWpm() const;

    QPointer<state::LearnerStateBridge> learner_;
    QMetaObject::Connection progressConnection_;
    QPointer<audio::AudioEngine> audio_;
    audio::SoundHold soundHold_; // while shown: it plays
    QString stageId_;
    QString call_;
    QString word_ = QStringLiteral("indicativo");
    bool active_ = true;
    timing::Timers* timers_ = &timing::realTimers();
    text::RandomSource random_;
    PlayText play_;
    std::function<void()> stopSound_;

    bool started_ = false;
    bool answered_ = false;
    bool lastRight_ = false;
    bool isCall_ = false;
    std::string played_;
    double trialWpm_ = 0;
    int streak_ = 0;
    int rawRx_ = 0;
    int goalRx_ = 0;
    int sounding_ = 0; // plays not yet ended
    std::unique_ptr<timing::Wait> nextWait_;
};

} // namespace ritmora::personal

#pragma once
// The Koch copy practice: the lesson and its characters, a copy of random groups played at
// the listening speeds, its correction by alignment, recorded as the learner's receiving
// results and as a session, and the lesson buttons, through the phases of KochPhase.
// It follows the settings and progress stores while its screen is shown (`active`). Hidden, it
// plays nothing, waits for nothing and follows no store: hiding stops its sound and cancels its
// wait (an open copy stays open, to be checked on return), and showing it again reads the
// stores afresh. Interface thread only.

#include "audio/facade/audio_engine.h"
#include "audio/facade/text_player.h"
#include "course/alignment.h"
#include "practice/qml/download_saver.h"
#include "practice/qml/koch_phase.h"
#include "practice/qml/koch_rows.h"
#include "state/bridge/learner_state_bridge.h"
#include "text/random_source.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace ritmora::practice {

class KochViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    Q_PROPERTY(ritmora::audio::AudioEngine* audio READ audio WRITE setAudio NOTIFY audioChanged)
    // Where "Salvar áudio" saves; without it the button is not offered.
    Q_PROPERTY(ritmora::practice::DownloadSaver* downloads READ downloads WRITE setDownloads NOTIFY
                   downloadsChanged)
    // Whether the screen is shown (so it is until told otherwise).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

    Q_PROPERTY(ritmora::practice::koch_phase::Value phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

    Q_PROPERTY(int lesson READ lesson NOTIFY settingsChanged)
    Q_PROPERTY(int maxLesson READ maxLesson CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY settingsChanged)
    Q_PROPERTY(QString lead READ lead NOTIFY settingsChanged)
    Q_PROPERTY(int groupCount READ groupCount NOTIFY settingsChanged)
    Q_PROPERTY(int groupSize READ groupSize NOTIFY settingsChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY availabilityChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY availabilityChanged)

    Q_PROPERTY(QList<ritmora::practice::KochStripCell> strip READ strip NOTIFY stripChanged)
    Q_PROPERTY(QStringList lessonCharacters READ lessonCharacters NOTIFY settingsChanged)
    Q_PROPERTY(QString newest READ newest NOTIFY settingsChanged)
    Q_PROPERTY(QString newestPattern READ newestPattern NOTIFY settingsChanged)

    // The typed copy, upper-cased as it is set.
    Q_PROPERTY(QString copy READ copy WRITE setCopy NOTIFY copyChanged)
    Q_PROPERTY(QString groups READ groups NOTIFY phaseChanged)

    Q_PROPERTY(int percent READ percent NOTIFY resultChanged)
    Q_PROPERTY(double accuracy READ accuracy NOTIFY resultChanged)
    Q_PROPERTY(bool passed READ passed NOTIFY resultChanged)
    Q_PROPERTY(QString resultHeading READ resultHeading NOTIFY resultChanged)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY resultChanged)
    // What a screen reader says when the correction appears.
    Q_PROPERTY(QString resultSpoken READ resultSpoken NOTIFY resultChanged)
    Q_PROPERTY(bool offersNextLesson READ offersNextLesson NOTIFY availabilityChanged)
    Q_PROPERTY(QList<ritmora::practice::KochDiffCell> diff READ diff NOTIFY resultChanged)

    Q_PROPERTY(bool canSave READ canSave NOTIFY saveChanged)
    // The outcome of the last save, in Portuguese; empty before one.
    Q_PROPERTY(QString saveNote READ saveNote NOTIFY saveChanged)
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY saveChanged)

public:
    explicit KochViewModel(QObject* parent = nullptr);
    ~KochViewModel() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    audio::AudioEngine* audio() const { return player_->engine(); }
    void setAudio(audio::AudioEngine* engine);
    DownloadSaver* downloads() const { return downloads_; }
    void setDownloads(DownloadSaver* downloads);
    bool active() const { return active_; }
    void setActive(bool active);

    // C++ only: the waits and clocks, and the random source of the groups.
    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    void setRandom(text::RandomSource random) { random_ = std::move(random); }

    koch_phase::Value phase() const { return phase_; }
    bool playing() const { return player_->playing(); }
    int lesson() const;
    int maxLesson() const;
    QString title() const;
    QString lead() const;
    int groupCount() const;
    int groupSize() const;
    bool canGoBack() const;
    bool canGoForward() const;
    QList<KochStripCell> strip() const { return strip_; }
    QStringList lessonCharacters() const;
    QString newest() const;
    QString newestPattern() const;
    QString copy() const { return copy_; }
    void setCopy(const QString& copy);
    QString groups() const { return QString::fromStdString(groups_); }
    int percent() const;
    double accuracy() const { return result_ ? result_->accuracy : 0; }
    bool passed() const { return result_ && result_->accuracy >= passShare; }
    QString resultHeading() const;
    QString resultLine() const;
    QString resultSpoken() const;
    bool offersNextLesson() const;
    QList<KochDiffCell> diff() const { return diff_; }
    bool canSave() const { return downloads_ && !groups_.empty(); }
    QString saveNote() const { return saveNote_; }
    bool saveFailed() const { return saveFailed_; }

    // The last correction, for the tests.
    const std::optional<course::Alignment>& result() const { return result_; }

    static constexpr double passShare = 0.9;

    // "Iniciar cópia" and "Repetir": new groups, played after "VVV =" and before "+".
    Q_INVOKABLE void start();
    // "Corrigir": stops the sound, aligns the groups with the copy and records the result.
    Q_INVOKABLE void check();
    // "Parar": the sound only; the copy stays open.
    Q_INVOKABLE void stopPlaying();
    Q_INVOKABLE void previousLesson();
    Q_INVOKABLE void nextLesson();
    // "Lição {n + 1}" after a pass: the next lesson, back to ready.
    Q_INVOKABLE void advance();
    // A character of the strip, once.
    Q_INVOKABLE void playCharacter(const QString& character);
    // "Ouvir {character}": the newest character three times, word spaces between.
    Q_INVOKABLE void listenNewest();
    // "Salvar áudio": the copy just played as a WAV file in the Downloads folder.
    Q_INVOKABLE void saveAudio();
    // Stops the sound and the pending wait; the copy stays. Hiding the screen does this.
    void close();

signals:
    void learnerChanged();
    void audioChanged();
    void downloadsChanged();
    void activeChanged();
    void phaseChanged();
    // The lesson buttons and the next-lesson offer.
    void availabilityChanged();
    void playingChanged();
    void settingsChanged();
    void stripChanged();
    void copyChanged();
    void resultChanged();
    void saveChanged();
    // 50 ms after a copy starts: the copy field should take the keyboard.
    void copyFocusRequested();

private:
    using Phase = koch_phase::Value;
    const state::Settings* settings() const;
    // Follows the stores (while shown and with a learner), redrawing what they feed now.
    void followStores();
    void unfollowStores();
    void setPhase(Phase phase);
    void setLesson(int lesson);
    void deriveStrip();
    void setSaveNote(QString note, bool failed);

    QPointer<state::LearnerStateBridge> learner_;
    QList<QMetaObject::Connection> connections_;
    QPointer<DownloadSaver> downloads_;
    bool active_ = true;
    audio::TextPlayer* player_;
    audio::SoundHold soundHold_; // while shown: it plays
    timing::Timers* timers_ = &timing::realTimers();
    text::RandomSource random_;
    std::unique_ptr<timing::Wait> focusWait_;

    Phase phase_ = Phase::Ready;
    std::string groups_;
    QString copy_;
    double startedMs_ = 0;
    int copyLesson_ = 1;
    std::optional<course::Alignment> result_;
    QList<KochDiffCell> diff_;
    QList<KochStripCell> strip_;
    QString saveNote_;
    bool saveFailed_ = false;
};

} // namespace ritmora::practice

#pragma once
// The free practice's state: the text decoded from the paddle (and typed in the field), its
// figures, the playback of what was sent, the keyer's speed and gap tolerance, and saving what
// was sent as a WAV file. Records nothing in the progress record. Interface thread only.
//
// The screen hands every key of its typing field here (typeCharacter, typeSpace, erase) and
// binds `active` to whether it is on view. Hidden, the screen hears nothing of the keyer (what
// is keyed on other screens is theirs), its sound stops, its clocks stop and no timer of its
// runs; shown again, it goes on with what it had.

#include "audio/decoder/keyed_text_session.h"
#include "audio/facade/audio_engine.h"
#include "practice/free_practice_figures.h"
#include "practice/qml/attachable_keyer_feed.h"
#include "practice/qml/download_saver.h"
#include "practice/qml/keying_rhythm.h"
#include "practice/qml/replay_player.h"
#include "practice/qml/suggestion_badge.h"
#include "practice/qml/teleprinter_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace ritmora::practice {

class FreePracticeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    Q_PROPERTY(
        ritmora::audio::AudioEngine* audio READ audio WRITE setAudio NOTIFY audioChanged REQUIRED)
    Q_PROPERTY(ritmora::practice::DownloadSaver* downloads READ downloads WRITE setDownloads NOTIFY
                   downloadsChanged)
    // Whether the screen is on view (see above).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The interface-wide timeline the learner's keyed tones are taken from, and their rhythm
    // over this run (cleared with "Limpar").
    Q_PROPERTY(ritmora::audio::KeyingTimelineModel* keyingTimeline READ keyingTimeline WRITE
                   setKeyingTimeline NOTIFY keyingTimelineChanged)
    Q_PROPERTY(ritmora::practice::KeyingRhythm* keyingRhythm READ keyingRhythm CONSTANT)

    // The header's lead, with the learner's paddle keys.
    Q_PROPERTY(QString lead READ lead NOTIFY settingsChanged)
    // The teleprinter: its words; the placeholder while nothing was sent.
    Q_PROPERTY(ritmora::practice::TeleprinterModel* teleprinter READ teleprinter CONSTANT)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entriesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY pendingChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY settingsChanged)
    Q_PROPERTY(QString text READ text NOTIFY entriesChanged)
    // The pattern being keyed: it changes with every element, the entries only with every
    // character.
    Q_PROPERTY(QString pending READ pending NOTIFY pendingChanged)

    // The figures.
    Q_PROPERTY(int characters READ characters NOTIFY entriesChanged)
    Q_PROPERTY(int unreadable READ unreadable NOTIFY entriesChanged)
    // "—" until the fifth keyed character.
    Q_PROPERTY(QString rhythm READ rhythm NOTIFY rhythmChanged)
    Q_PROPERTY(bool rhythmShown READ rhythmShown NOTIFY rhythmChanged)

    // The letter being formed, or the last typed one while the field has the focus; the
    // caption is empty while neither shows.
    Q_PROPERTY(bool fieldFocused READ fieldFocused WRITE setFieldFocused NOTIFY formingChanged)
    Q_PROPERTY(QString formingTitle READ formingTitle NOTIFY formingChanged)
    Q_PROPERTY(QString formingPattern READ formingPattern NOTIFY formingChanged)
    Q_PROPERTY(QString formingCaption READ formingCaption NOTIFY formingChanged)

    // Playback.
    Q_PROPERTY(bool replaying READ replaying NOTIFY playbackChanged)
    Q_PROPERTY(bool looping READ looping NOTIFY playbackChanged)
    Q_PROPERTY(bool canReplay READ canReplay NOTIFY playbackChanged)
    Q_PROPERTY(bool canLoop READ canLoop NOTIFY playbackChanged)

    // The keyer's settings, stored at once.
    Q_PROPERTY(double keyerWpm READ keyerWpm NOTIFY settingsChanged)
    Q_PROPERTY(double charGapUnits READ charGapUnits NOTIFY settingsChanged)

    Q_PROPERTY(QList<ritmora::practice::SuggestionBadge> suggestions READ suggestions CONSTANT)

    // Saving what was sent as sound: possible while there is something to play; the outcome
    // (the file's name) or the failure, in Portuguese.
    Q_PROPERTY(bool canSave READ canSave NOTIFY playbackChanged)
    Q_PROPERTY(QString saveNote READ saveNote NOTIFY saveChanged)
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY saveChanged)

public:
    explicit FreePracticeViewModel(QObject* parent = nullptr);
    ~FreePracticeViewModel() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    audio::AudioEngine* audio() const { return engine_; }
    void setAudio(audio::AudioEngine* engine);
    DownloadSaver* downloads() const { return downloads_; }
    void setDownloads(DownloadSaver* downloads);
    bool active() const { return active_; }
    void setActive(bool active);
    audio::KeyingTimelineModel* keyingTimeline() const { return keyingRhythm_.timeline(); }
    void setKeyingTimeline(audio::KeyingTimelineModel* timeline);
    KeyingRhythm* keyingRhythm() { return &keyingRhythm_; }
    // The loop's pauses and the rhythm's clock; the real ones unless a test sets others.
    void setTimers(timing::Timers& timers);

    QString lead() const;
    TeleprinterModel* teleprinter() { return &teleprinter_; }
    int entryCount() const { return teleprinter_.entryCount(); }
    bool empty() const;
    QString placeholder() const;
    QString text() const;
    QString pending() const;
    int characters() const;
    int unreadable() const;
    QString rhythm() const;
    bool rhythmShown() const { return rhythmValue().has_value(); }
    bool fieldFocused() const { return fieldFocused_; }
    void setFieldFocused(bool focused);
    QString formingTitle() const;
    QString formingPattern() const;
    QString formingCaption() const;
    bool replaying() const { return player_.replaying(); }
    bool looping() const { return player_.looping(); }
    bool canReplay() const;
    bool canLoop() const;
    double keyerWpm() const;
    double charGapUnits() const;
    QList<SuggestionBadge> suggestions() const;
    bool canSave() const;
    QString saveNote() const { return saveNote_; }
    bool saveFailed() const { return saveFailed_; }

    // The three buttons of the header.
    Q_INVOKABLE void toggleReplay();
    Q_INVOKABLE void toggleLoop();
    Q_INVOKABLE void clear();
    // A teleprinter entry pressed: its character at the listening speeds (nothing for "*").
    Q_INVOKABLE void playEntry(int position);
    // The typing field's keys: a character (ignored when it has no code), Space or Enter (a
    // word space, then the last word played), Backspace. Pasted text goes through typeText.
    Q_INVOKABLE bool typeCharacter(const QString& character);
    Q_INVOKABLE void typeSpace();
    Q_INVOKABLE void typeText(const QString& text);
    Q_INVOKABLE void erase();
    Q_INVOKABLE void setKeyerWpm(double wpm);
    Q_INVOKABLE void setCharGapUnits(double units);
    // Saves the decoded text, at the keyer speed with the learner's tone, as a WAV file in the
    // Downloads folder.
    Q_INVOKABLE void saveAudio();

    // The session's decoded entries, for the tests.
    const audio::KeyedTextSession* session() const { return session_.get(); }
    // Whether the session hears the keyer now.
    bool listening() const { return feed_ && feed_->attached(); }

signals:
    void learnerChanged();
    void audioChanged();
    void downloadsChanged();
    void activeChanged();
    void keyingTimelineChanged();
    void settingsChanged();
    void entriesChanged();
    void pendingChanged();
    void rhythmChanged();
    void formingChanged();
    void playbackChanged();
    void saveChanged();

private:
    void openSession();
    void onEntry(const audio::DecodedEntry& entry);
    void onSessionChanged();
    std::optional<int> rhythmValue() const;
    void tick();
    std::string loopText() const;
    const state::Settings& settings() const;
    void setSaveResult(const QString& note, bool failed);

    QPointer<state::LearnerStateBridge> learner_;
    QMetaObject::Connection settingsConnection_;
    QPointer<audio::AudioEngine> engine_;
    audio::SoundHold soundHold_; // while shown: the learner keys here
    QPointer<DownloadSaver> downloads_;
    timing::Timers* timers_ = &timing::realTimers();
    bool active_ = true;
    // The feed outlives the session subscribed to it.
    std::unique_ptr<AttachableKeyerFeed> feed_;
    std::unique_ptr<audio::KeyedTextSession> session_;
    TeleprinterModel teleprinter_;

    RhythmTime rhythmTime_;
    std::unique_ptr<timing::Wait> tick_; // refreshes the rhythm figure while it is measured
    std::optional<audio::DecodedEntry> lastTyped_;
    bool fieldFocused_ = false;

    ReplayPlayer player_;
    QString saveNote_;
    bool saveFailed_ = false;

    KeyingRhythm keyingRhythm_;
};

} // namespace ritmora::practice

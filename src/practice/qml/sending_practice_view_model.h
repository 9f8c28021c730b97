#pragma once
// The sending practice's state: the chosen source and the text to send from it, the learner's
// own text, the code guide, the figures since the screen opened, and the results of its send
// target recorded as they come, with a session logged after every tenth text. It owns the send
// target, which listens to the paddle and judges in C++, and the player of "Ouvir modelo".
// Leaving the screen (`active` false) stops listening, the sound and the rhythm panel, and
// ends the run: its counters start again from zero on the next visit, and texts short of a
// session are recorded nowhere. Interface thread only.

#include "audio/facade/audio_engine.h"
#include "audio/facade/text_player.h"
#include "controls/segment_option.h"
#include "drill_widgets/qml/send_target_view_model.h"
#include "drill_widgets/send_attempt.h"
#include "practice/qml/keying_rhythm.h"
#include "practice/qml/sending_source_kind.h"
#include "practice/sending_text.h"
#include "state/bridge/learner_state_bridge.h"
#include "text/random_source.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::practice {

class SendingPracticeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(ritmora::drill_widgets::SendTargetViewModel* target READ target CONSTANT)
    // {value, label} of every source, in display order.
    Q_PROPERTY(QList<ritmora::controls::SegmentOption> sources READ sources CONSTANT)
    Q_PROPERTY(ritmora::practice::sending_source_kind::Value source READ source NOTIFY textChanged)
    Q_PROPERTY(QString ownText READ ownText WRITE setOwnText NOTIFY ownTextChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool showGuide READ showGuide WRITE setShowGuide NOTIFY showGuideChanged)
    // "—" before the first text, else the whole percentage of right characters.
    Q_PROPERTY(QString precision READ precision NOTIFY figuresChanged)
    Q_PROPERTY(int textsRight READ textsRight NOTIFY figuresChanged)
    Q_PROPERTY(int textsSent READ textsSent NOTIFY figuresChanged)
    // Follows the settings: a speed changed on another screen shows at once.
    Q_PROPERTY(double keyerWpm READ keyerWpm NOTIFY keyerWpmChanged)
    // The interface-wide timeline the learner's keyed tones are taken from, and their rhythm
    // since the screen opened; each recorded session keeps the score of its own tones.
    Q_PROPERTY(ritmora::audio::KeyingTimelineModel* keyingTimeline READ keyingTimeline WRITE
                   setKeyingTimeline NOTIFY keyingTimelineChanged)
    Q_PROPERTY(ritmora::practice::KeyingRhythm* keyingRhythm READ keyingRhythm CONSTANT)
    // What a screen reader hears after each text.
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY figuresChanged)

public:
    explicit SendingPracticeViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    void setRandom(text::RandomSource random);
    void setTimers(timing::Timers& timers);
    audio::AudioEngine* engine() const { return player_->engine(); }
    void setEngine(audio::AudioEngine* engine);
    bool active() const { return active_; }
    void setActive(bool active);
    drill_widgets::SendTargetViewModel* target() const { return target_; }
    audio::TextPlayer* player() const { return player_; }
    audio::KeyingTimelineModel* keyingTimeline() const { return timeline_; }
    void setKeyingTimeline(audio::KeyingTimelineModel* timeline);
    KeyingRhythm* keyingRhythm() { return &keyingRhythm_; }

    QList<controls::SegmentOption> sources() const;
    sending_source_kind::Value source() const { return sending_source_kind::of(source_); }
    QString ownText() const { return ownText_; }
    // Upper-cased as typed.
    void setOwnText(const QString& text);
    QString text() const { return text_; }
    bool showGuide() const { return showGuide_; }
    void setShowGuide(bool on);
    QString precision() const;
    int textsRight() const { return textsRight_; }
    int textsSent() const { return textsSent_; }
    double keyerWpm() const;
    QString lastResult() const { return lastResult_; }

    // Picks a source (a SendingSourceKind) and at once a text from it; a value outside the
    // kinds changes nothing.
    Q_INVOKABLE bool choose(int source);
    // "Usar texto": the own text becomes the text to send.
    Q_INVOKABLE void useOwnText();
    // "Pular": a new text from the source, nothing recorded.
    Q_INVOKABLE void skip();
    // "Ouvir modelo": the text at the keyer speed.
    Q_INVOKABLE void playModel();
    // What the send target judged for the text.
    void handleResult(const drill_widgets::SendResult& result);

signals:
    void learnerChanged();
    void engineChanged();
    void activeChanged();
    void keyerWpmChanged();
    void keyingTimelineChanged();
    void textChanged();
    void ownTextChanged();
    void showGuideChanged();
    void figuresChanged();

private:
    void nextText();
    void recordSession();
    // A new run: the counters and the session from zero, the rhythm panel empty.
    void startRun();

    QPointer<state::LearnerStateBridge> learner_;
    QMetaObject::Connection settingsConnection_;
    bool active_ = true;
    drill_widgets::SendTargetViewModel* target_;
    audio::TextPlayer* player_;
    QPointer<audio::KeyingTimelineModel> timeline_;
    text::RandomSource random_;
    timing::Timers* timers_ = &timing::realTimers();
    SendingSource source_ = SendingSource::Radio;
    QString ownText_;
    QString text_;
    bool showGuide_ = true;
    QString lastResult_;

    // Since the screen opened.
    int textsRight_ = 0;
    int textsSent_ = 0;
    int charsExpected_ = 0;
    int charsRight_ = 0;
    // Since the previous session (or the screen opened).
    int sessionExpected_ = 0;
    int sessionRight_ = 0;
    double sessionStartMs_ = 0;

    KeyingRhythm keyingRhythm_;
};

} // namespace ritmora::practice

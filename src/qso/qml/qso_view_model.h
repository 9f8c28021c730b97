#pragma once
// The QSO simulator's screen state: the mode and its choices, the session on the air (the
// flow, the stations' overs as sound, the learner's keyed over read when it ends), the log
// form, the log and its ADIF file, the figures and what a screen reader is told. The learner
// keys with the paddle through its own keyed-text session; an over ends with K, KN, BK, AR or
// SK after a word space, after a pause, or with "Câmbio". Its keyed-text session keeps the
// word spaces of the over (operators read words), and is cleared after every over. Leaving the
// screen (`active` false) stops listening, the sound and every wait, and ends the session: it is
// recorded when a contact or an over was made, and the next visit starts afresh. Interface thread
// only.

#include "audio/decoder/keyed_text_session.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/facade/audio_engine.h"
#include "audio/facade/sound_hold.h"
#include "controls/segment_option.h"
#include "practice/qml/download_saver.h"
#include "qso/log_entry.h"
#include "qso/qml/log_row.h"
#include "qso/qml/on_air_player.h"
#include "qso/qso_flow.h"
#include "qso/qso_scores.h"
#include "state/bridge/learner_state_bridge.h"
#include "timing/wait_timers.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <memory>
#include <optional>

namespace ritmora::qso {

class QsoViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(ritmora::practice::DownloadSaver* downloads READ downloads WRITE setDownloads NOTIFY
                   downloadsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // {value, label} of each mode.
    Q_PROPERTY(QList<ritmora::controls::SegmentOption> modes READ modes CONSTANT)
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(int pileupSize READ pileupSize WRITE setPileupSize NOTIFY modeChanged)
    // {value, label} of the pileup sizes (1 to 8) and of the contest lengths in minutes.
    Q_PROPERTY(QList<ritmora::controls::SegmentOption> pileupSizes READ pileupSizes CONSTANT)
    Q_PROPERTY(QList<ritmora::controls::SegmentOption> contestLengths READ contestLengths CONSTANT)
    Q_PROPERTY(int contestMinutes READ contestMinutes WRITE setContestMinutes NOTIFY modeChanged)
    Q_PROPERTY(bool onAir READ onAir NOTIFY stateChanged)
    // A station is sending now.
    Q_PROPERTY(bool stationSending READ stationSending NOTIFY stateChanged)
    // What is happening and what the learner keys next.
    Q_PROPERTY(QString status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY stateChanged)
    // In a contest on the air: "O concurso termina às 21:45 UTC."; else "".
    Q_PROPERTY(QString contestEndsAt READ contestEndsAt NOTIFY stateChanged)
    // The learner's own over so far, prosigns spelled out, and the pattern being keyed.
    Q_PROPERTY(QString keyedText READ keyedText NOTIFY keyedChanged)
    Q_PROPERTY(QString pending READ pending NOTIFY keyedChanged)
    // The stations' last over, once revealed ("" before).
    Q_PROPERTY(bool canReveal READ canReveal NOTIFY stateChanged)
    Q_PROPERTY(QString revealedText READ revealedText NOTIFY stateChanged)
    // The log form.
    Q_PROPERTY(QString copyCall READ copyCall WRITE setCopyCall NOTIFY formChanged)
    Q_PROPERTY(QString copyReport READ copyReport WRITE setCopyReport NOTIFY formChanged)
    Q_PROPERTY(QString copyName READ copyName WRITE setCopyName NOTIFY formChanged)
    Q_PROPERTY(QString copyCity READ copyCity WRITE setCopyCity NOTIFY formChanged)
    Q_PROPERTY(QString copyExchange READ copyExchange WRITE setCopyExchange NOTIFY formChanged)
    Q_PROPERTY(QList<ritmora::qso::LogRow> log READ logRows NOTIFY logChanged)
    // The figures.
    Q_PROPERTY(int qsoCount READ qsoCount NOTIFY logChanged)
    Q_PROPERTY(QString copyAccuracy READ copyAccuracy NOTIFY logChanged)
    Q_PROPERTY(QString sendingAccuracy READ sendingAccuracy NOTIFY logChanged)
    Q_PROPERTY(QString timePerQso READ timePerQso NOTIFY logChanged)
    Q_PROPERTY(QString rate READ rate NOTIFY logChanged)
    Q_PROPERTY(int errors READ errors NOTIFY logChanged)
    Q_PROPERTY(QString saveResult READ saveResult NOTIFY saveResultChanged)

public:
    // The pause after the last keyed character that ends an over.
    static constexpr int overPauseMs = 2500;
    // After a closing, before the next station calls.
    static constexpr int nextStationMs = 1500;

    explicit QsoViewModel(QObject* parent = nullptr);
    ~QsoViewModel() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    audio::AudioEngine* engine() const { return player_.engine(); }
    void setEngine(audio::AudioEngine* engine);
    practice::DownloadSaver* downloads() const { return downloads_; }
    void setDownloads(practice::DownloadSaver* downloads);
    bool active() const { return active_; }
    void setActive(bool active);
    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    // The seed of the next session's stations; each session takes the next one after.
    void setSeed(std::uint64_t seed) { seed_ = seed; }

    QList<controls::SegmentOption> modes() const;
    QString mode() const;
    QList<controls::SegmentOption> pileupSizes() const;
    QList<controls::SegmentOption> contestLengths() const;
    int pileupSize() const { return pileupSize_; }
    void setPileupSize(int size);
    int contestMinutes() const { return contestMinutes_; }
    void setContestMinutes(int minutes);
    bool onAir() const { return flow_ != nullptr; }
    bool stationSending() const { return player_.playing(); }
    QString status() const { return status_; }
    QString prompt() const;
    QString contestEndsAt() const { return contestEndsAt_; }
    QString keyedText() const;
    QString pending() const;
    // Whether a keyed-text session is attached to the keyer now.
    bool listening() const { return session_ != nullptr; }
    // Once the over has been heard to its end.
    bool canReveal() const { return !lastOver_.isEmpty() && !revealed_ && !player_.playing(); }
    QString revealedText() const { return revealed_ ? lastOver_ : QString(); }
    QString copyCall() const { return copy_.call; }
    void setCopyCall(const QString& text);
    QString copyReport() const { return copy_.report; }
    void setCopyReport(const QString& text);
    QString copyName() const { return copy_.name; }
    void setCopyName(const QString& text);
    QString copyCity() const { return copy_.city; }
    void setCopyCity(const QString& text);
    QString copyExchange() const { return copy_.exchange; }
    void setCopyExchange(const QString& text);
    QList<LogRow> logRows() const { return rows_; }
    const std::vector<LogEntry>& logEntries() const { return log_; }
    int qsoCount() const { return scores_.qsos; }
    QString copyAccuracy() const;
    QString sendingAccuracy() const;
    QString timePerQso() const;
    QString rate() const;
    int errors() const { return scores_.errors(); }
    QString saveResult() const { return saveResult_; }

    // Picks a mode; only off the air. An unknown value changes nothing.
    Q_INVOKABLE bool choose(const QString& value);
    // Goes on the air in the chosen mode.
    Q_INVOKABLE void start();
    // Leaves the air: the session is recorded.
    Q_INVOKABLE void stop();
    // "Câmbio": the keyed over ends now.
    Q_INVOKABLE void endOver();
    // Takes back the keyed over.
    Q_INVOKABLE void clearOver();
    Q_INVOKABLE void reveal();
    // Saves the log as an ADIF file in Downloads; the outcome is `saveResult`.
    Q_INVOKABLE void saveLog();
    // A decoded character of the learner's over (the paddle's go here too).
    void accept(const audio::DecodedEntry& entry);

signals:
    void learnerChanged();
    void engineChanged();
    void downloadsChanged();
    void activeChanged();
    void modeChanged();
    void stateChanged();
    void keyedChanged();
    void formChanged();
    void logChanged();
    void saveResultChanged();
    // Every change on the air, for a screen reader.
    void announce(const QString& message);

private:
    struct Copy {
        QString call, report, name, city, exchange;
    };
    void setCopy(QString& field, const QString& text);
    void handleStep(const FlowStep& step);
    void logContact(const CompletedQso& contact);
    void overSounded();
    void nextStation();
    void endSession();
    void recordSession();
    void say(const QString& message);
    void listen(bool on);
    std::string learnerCall() const;

    QPointer<state::LearnerStateBridge> learner_;
    QPointer<practice::DownloadSaver> downloads_;
    bool active_ = true;
    OnAirPlayer player_;
    QPointer<audio::AudioEngine> engine_;
    audio::SoundHold soundHold_; // while shown: stations play and the learner keys
    std::unique_ptr<audio::EngineKeyerFeed> feed_;
    std::unique_ptr<audio::KeyedTextSession> session_;
    timing::Timers* timers_ = &timing::realTimers();
    std::uint64_t seed_;

    QsoMode mode_ = QsoMode::AnswerCq;
    int pileupSize_ = 3;
    int contestMinutes_ = 5;

    std::unique_ptr<QsoFlow> flow_;
    std::string over_;
    std::unique_ptr<timing::Wait> overPause_;
    std::unique_ptr<timing::Wait> nextStation_;
    std::unique_ptr<timing::Wait> contestEnd_;
    bool stationWaiting_ = false; // the next CQ follows the closing
    QString status_;
    QString contestEndsAt_;
    QString lastOver_;
    bool revealed_ = false;
    Copy copy_;
    std::vector<LogEntry> log_;
    QList<LogRow> rows_;
    QsoScores scores_;
    double startedMs_ = 0;
    int keyedChars_ = 0;
    QString saveResult_;
};

} // namespace ritmora::qso

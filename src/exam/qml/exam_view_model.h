#pragma once
// The final exam as the learner goes through it (`ExamViewModel` in QML): the introduction,
// the sending part, the copying part and the result. It draws the two passages; while sending
// it decodes the keyer and the direct-entry keys as keyed (no correction: the error sign is one
// more character); it runs the copying part's three playings; it scores both parts once on
// reaching the result and records that one attempt in the exam record (and nothing in the
// progress record); a passed exam can then issue the certificate.
//
// The screen sets `active` to whether it is shown. Hidden, it listens to neither the keyer nor
// the keys, plays nothing and waits for nothing: leaving mid-exam abandons it (nothing
// recorded) and the next visit starts at the introduction with new passages; a result stays.
// Interface thread only.

#include "audio/decoder/keyed_text_session.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"
#include "exam/exam_scoring.h"
#include "exam/pick_exam_passages.h"
#include "exam/qml/exam_rows.h"
#include "exam/qml/reception_schedule.h"
#include "state/bridge/learner_state_bridge.h"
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
#include <string>
#include <vector>

namespace ritmora::exam {

class ExamViewModel : public QObject, private audio::KeyPressListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    Q_PROPERTY(
        ritmora::audio::AudioEngine* audio READ audio WRITE setAudio NOTIFY audioChanged REQUIRED)
    // Where the direct-entry keys come from: the key presses the paddles leave.
    Q_PROPERTY(
        ritmora::audio::PaddleHub* paddles READ paddles WRITE setPaddles NOTIFY paddlesChanged)
    // Whether the screen is shown; false abandons an exam in progress.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

    // The introduction.
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY recordChanged)
    // The first 8 attempts, newest first.
    Q_PROPERTY(QList<ritmora::exam::ExamAttemptRow> attempts READ attempts NOTIFY recordChanged)

    // The sending part.
    Q_PROPERTY(QString txPassage READ txPassage NOTIFY passagesChanged)
    Q_PROPERTY(QList<ritmora::exam::ExamWordRow> txWords READ txWords NOTIFY passagesChanged)
    Q_PROPERTY(int txExpectedCount READ txExpectedCount NOTIFY passagesChanged)
    Q_PROPERTY(int txSentCount READ txSentCount NOTIFY sendingChanged)
    // The pattern keyed for each character sent so far.
    Q_PROPERTY(QStringList txPatterns READ txPatterns NOTIFY sendingChanged)
    Q_PROPERTY(QString txCurrentPattern READ txCurrentPattern NOTIFY sendingChanged)
    // The character to send now; empty once all are sent.
    Q_PROPERTY(QString txCurrentLetter READ txCurrentLetter NOTIFY sendingChanged)
    Q_PROPERTY(bool txFinished READ txFinished NOTIFY sendingChanged)

    // The copying part.
    Q_PROPERTY(QString rxPassage READ rxPassage NOTIFY passagesChanged)
    Q_PROPERTY(ReceivePhase rxPhase READ rxPhase NOTIFY receivingChanged)
    Q_PROPERTY(int rxPassIndex READ rxPassIndex NOTIFY receivingChanged)
    Q_PROPERTY(QList<ritmora::exam::ExamPassRow> rxRows READ rxRows NOTIFY receivingChanged)
    Q_PROPERTY(QString rxCopy READ rxCopy WRITE setRxCopy NOTIFY rxCopyChanged)

    // The result.
    Q_PROPERTY(bool passed READ passed NOTIFY resultChanged)
    Q_PROPERTY(ritmora::exam::ExamPartView txResult READ txResult NOTIFY resultChanged)
    Q_PROPERTY(ritmora::exam::ExamPartView rxResult READ rxResult NOTIFY resultChanged)
    Q_PROPERTY(QString txPercent READ txPercent NOTIFY resultChanged)
    Q_PROPERTY(QString rxPercent READ rxPercent NOTIFY resultChanged)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY resultChanged)
    Q_PROPERTY(QString resultLead READ resultLead NOTIFY resultChanged)
    Q_PROPERTY(QString passMarkText READ passMarkText CONSTANT)

public:
    enum Phase { IntroPhase, TransmitPhase, ReceivePhase_, ResultPhase };
    Q_ENUM(Phase)
    enum ReceivePhase { RxReady, RxPlaying, RxPause, RxDone };
    Q_ENUM(ReceivePhase)

    // The hand-over after the last character is sent; the pause between two playings.
    static constexpr int handOverMs = 700;
    static constexpr int pauseMs = ReceptionSchedule::pauseMs;

    explicit ExamViewModel(QObject* parent = nullptr);
    ~ExamViewModel() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    audio::AudioEngine* audio() const { return audio_; }
    void setAudio(audio::AudioEngine* audio);
    audio::PaddleHub* paddles() const { return paddles_; }
    void setPaddles(audio::PaddleHub* paddles);
    bool active() const { return active_; }
    void setActive(bool active);

    // C++ only, before use: the waits and clocks, and the source the passages are drawn from.
    void setTimers(timing::Timers& timers);
    void setRandomSource(text::RandomSource random);

    Phase phase() const { return phase_; }
    bool hasCertificate() const;
    QList<ExamAttemptRow> attempts() const;

    QString txPassage() const { return QString::fromStdString(pair_.tx); }
    QList<ExamWordRow> txWords() const { return passageWords(pair_.tx); }
    int txExpectedCount() const { return int(expected_.size()); }
    int txSentCount() const { return int(sent_.size()); }
    QStringList txPatterns() const;
    QString txCurrentPattern() const;
    QString txCurrentLetter() const;
    bool txFinished() const { return txFinished_; }
    // What was decoded for each character sent, in keying order.
    std::vector<std::string> decoded() const;
    const PassagePair& passages() const { return pair_; }
    // Whether the sending part listens to the keyer now.
    bool listening() const { return session_ != nullptr; }
    // A hand-over or a pause is pending.
    bool waiting() const { return handOver_ != nullptr || reception_.waiting(); }

    QString rxPassage() const { return QString::fromStdString(pair_.rx); }
    ReceivePhase rxPhase() const;
    int rxPassIndex() const { return reception_.passIndex(); }
    QList<ExamPassRow> rxRows() const { return passRows(reception_); }
    QString rxCopy() const { return rxCopy_; }
    void setRxCopy(const QString& copy);

    bool passed() const;
    ExamPartView txResult() const;
    ExamPartView rxResult() const;
    QString txPercent() const { return txResult().percent; }
    QString rxPercent() const { return rxResult().percent; }
    QString resultTitle() const;
    QString resultLead() const;
    QString passMarkText() const;
    const std::optional<ExamPartResult>& transmission() const { return txScore_; }
    const std::optional<ExamPartResult>& reception() const { return rxScore_; }

    // The introduction's buttons.
    Q_INVOKABLE void start();
    Q_INVOKABLE void unlockExam();
    Q_INVOKABLE void navigate(const QString& screen);

    // Sending by direct entry: an element ("." or "-") added to the current character, the
    // character closed; and "Encerrar transmissão".
    void addElement(const QString& element);
    void closeCharacter();
    Q_INVOKABLE void finishTransmission();

    // Copying: "Iniciar recepção", and "Encerrar agora" or "Entregar e corrigir".
    Q_INVOKABLE void startReception();
    Q_INVOKABLE void handIn();

    // The result: issuing the certificate under the (trimmed) name, and another exam.
    Q_INVOKABLE void issueCertificate(const QString& name);
    Q_INVOKABLE void again();

signals:
    void learnerChanged();
    void audioChanged();
    void paddlesChanged();
    void activeChanged();
    void phaseChanged();
    void recordChanged();
    void passagesChanged();
    void sendingChanged();
    void receivingChanged();
    void rxCopyChanged();
    void resultChanged();

private:
    bool keyPressed(const audio::KeyStroke& key) override;

    void setPhase(Phase phase);
    void drawPassages();
    void resetExam();
    void listen();
    void stopListening();
    void onDecoded(const audio::DecodedEntry& entry);
    void handOverTransmission();
    void enterResult();

    QPointer<state::LearnerStateBridge> learner_;
    QPointer<audio::AudioEngine> audio_;
    audio::SoundHold soundHold_; // while shown: the learner keys and copies here
    QPointer<audio::PaddleHub> paddles_;
    timing::Timers* timers_ = &timing::realTimers();
    text::RandomSource random_ = text::systemRandomSource();
    bool active_ = false;
    Phase phase_ = IntroPhase;
    PassagePair pair_;

    // Sending: the characters to send, and what was decoded for each one sent.
    std::vector<std::string> expected_;
    std::vector<audio::DecodedEntry> sent_;
    bool txFinished_ = false;
    std::unique_ptr<audio::EngineKeyerFeed> feed_;
    std::unique_ptr<audio::KeyedTextSession> session_;
    std::function<void()> stopKeys_;
    std::unique_ptr<timing::Wait> handOver_;

    ReceptionSchedule reception_;
    QString rxCopy_;

    std::optional<ExamPartResult> txScore_;
    std::optional<ExamPartResult> rxScore_;
};

} // namespace ritmora::exam

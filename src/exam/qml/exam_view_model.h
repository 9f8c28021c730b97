#pragma once
// The final exam as the learner goes through it (`ExamViewModel` in QML): the introduction,
// the sending part, the copying part and the result. It draws the two passages, takes the keyer's
// events and the direct-entry keys while sending, plays the copying passage at 15, 10 and 5 wpm
// with pauses between, scores both parts once on reaching the result and records that one
// attempt; a passed exam can then issue the certificate.
//
// The screen sets `active` to whether it is shown: when it goes away mid-exam, everything is
// abandoned (sound stopped, waits cancelled, nothing recorded) and the next visit starts at the
// introduction with new passages. Interface thread only.

#include "audio/facade/audio_engine.h"
#include "exam/exam_scoring.h"
#include "exam/pick_exam_passages.h"
#include "state/bridge/learner_state_bridge.h"
#include "text/random_source.h"
#include "timing/wait_timers.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::exam {

class ExamViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY learnerChanged REQUIRED)
    Q_PROPERTY(
        ritmora::audio::AudioEngine* audio READ audio WRITE setAudio NOTIFY audioChanged REQUIRED)
    // Whether the screen is shown; false abandons an exam in progress.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The window whose keys are the direct entry while sending.
    Q_PROPERTY(QObject* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

    // The introduction.
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY recordChanged)
    // The first 8 attempts, newest first: {date, tx, rx, passed}, texts as shown.
    Q_PROPERTY(QVariantList attempts READ attempts NOTIFY recordChanged)

    // The sending part.
    Q_PROPERTY(QString txPassage READ txPassage NOTIFY passagesChanged)
    // The passage's words, each a list of {letter, index} for its counted characters.
    Q_PROPERTY(QVariantList txWords READ txWords NOTIFY passagesChanged)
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
    // One row per playing: {label, speed, progress 0..1, status}.
    Q_PROPERTY(QVariantList rxRows READ rxRows NOTIFY receivingChanged)
    Q_PROPERTY(QString rxCopy READ rxCopy WRITE setRxCopy NOTIFY rxCopyChanged)

    // The result.
    Q_PROPERTY(bool passed READ passed NOTIFY resultChanged)
    // Each part: {correct, total, accuracy, percent, passed, badge, marks: [{text, expected,
    // mark, tip}]}.
    Q_PROPERTY(QVariantMap txResult READ txResult NOTIFY resultChanged)
    Q_PROPERTY(QVariantMap rxResult READ rxResult NOTIFY resultChanged)
    // The two percentages, as shown.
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

    // The hand-over after the last character is sent, and the pause between two playings.
    static constexpr int handOverMs = 700;
    static constexpr int pauseMs = 5000;

    explicit ExamViewModel(QObject* parent = nullptr);
    ~ExamViewModel() override;

    LearnerStateBridge* learner() const { return learner_; }
    void setLearner(LearnerStateBridge* learner);
    audio::AudioEngine* audio() const { return audio_; }
    void setAudio(audio::AudioEngine* audio);
    bool active() const { return active_; }
    void setActive(bool active);
    QObject* window() const { return window_; }
    void setWindow(QObject* window);

    // C++ only, before use: the waits and clocks, and the source the passages are drawn from.
    void setTimers(timing::Timers& timers) { timers_ = &timers; }
    void setRandomSource(text::RandomSource random);

    Phase phase() const { return phase_; }
    bool hasCertificate() const;
    QVariantList attempts() const;

    QString txPassage() const { return QString::fromStdString(pair_.tx); }
    QVariantList txWords() const;
    int txExpectedCount() const { return int(expected_.size()); }
    int txSentCount() const { return int(decoded_.size()); }
    QStringList txPatterns() const;
    QString txCurrentPattern() const { return QString::fromStdString(pattern_); }
    QString txCurrentLetter() const;
    bool txFinished() const { return txFinished_; }
    const std::vector<std::string>& decoded() const { return decoded_; }
    const PassagePair& passages() const { return pair_; }

    QString rxPassage() const { return QString::fromStdString(pair_.rx); }
    ReceivePhase rxPhase() const { return rxPhase_; }
    int rxPassIndex() const { return passIndex_; }
    QVariantList rxRows() const;
    QString rxCopy() const { return rxCopy_; }
    void setRxCopy(const QString& copy);

    bool passed() const;
    QVariantMap txResult() const;
    QVariantMap rxResult() const;
    QString txPercent() const;
    QString rxPercent() const;
    QString resultTitle() const;
    QString resultLead() const;
    QString passMarkText() const;
    const std::optional<ExamPartResult>& transmission() const { return txScore_; }
    const std::optional<ExamPartResult>& reception() const { return rxScore_; }

    // The introduction's buttons.
    Q_INVOKABLE void start();
    Q_INVOKABLE void unlockExam();
    Q_INVOKABLE void navigate(const QString& screen);

    // Sending: an element ("." or "-") added to the current character, the character closed,
    // and "Encerrar transmissão".
    Q_INVOKABLE void addElement(const QString& element);
    Q_INVOKABLE void closeCharacter();
    Q_INVOKABLE void finishTransmission();

    // Copying: "Iniciar recepção", and "Encerrar agora" or "Entregar e corrigir".
    Q_INVOKABLE void startReception();
    Q_INVOKABLE void handIn();

    // The result: issuing the certificate under the (trimmed) name, and another exam.
    Q_INVOKABLE void issueCertificate(const QString& name);
    Q_INVOKABLE void again();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void learnerChanged();
    void audioChanged();
    void activeChanged();
    void windowChanged();
    void phaseChanged();
    void recordChanged();
    void passagesChanged();
    void sendingChanged();
    void receivingChanged();
    void rxCopyChanged();
    void resultChanged();

private:
    void setPhase(Phase phase);
    void drawPassages();
    void resetExam();
    void enterTransmit();
    void leaveTransmit();
    void handOverTransmission();
    void playPass(int index);
    void stopReception();
    void enterResult();

    QPointer<LearnerStateBridge> learner_;
    QPointer<audio::AudioEngine> audio_;
    QPointer<QWindow> window_;
    timing::Timers* timers_ = &timing::realTimers();
    text::RandomSource random_ = text::systemRandomSource();
    bool active_ = false;
    Phase phase_ = IntroPhase;
    PassagePair pair_;

    std::vector<std::string> expected_;
    std::vector<std::string> patterns_;
    std::vector<std::string> decoded_;
    std::string pattern_;
    bool txFinished_ = false;
    audio::AudioEngine::Unsubscribe stopKeyer_;
    std::unique_ptr<timing::Wait> handOver_;

    ReceivePhase rxPhase_ = RxReady;
    int passIndex_ = -1;
    int markIndex_ = -1;
    int tokenCount_ = 0;
    bool cancelled_ = false;
    // Bumped whenever the copying part stops, so that a playing's late completion or mark is
    // recognised as belonging to an abandoned run.
    int run_ = 0;
    std::unique_ptr<timing::Wait> pause_;
    QString rxCopy_;

    std::optional<ExamPartResult> txScore_;
    std::optional<ExamPartResult> rxScore_;
};

} // namespace ritmora::exam

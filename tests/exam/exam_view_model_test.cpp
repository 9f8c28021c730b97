// The exam's flow over a real learner (a SQLite file), the real engine and processor rendering
// block by block on the test's thread, the real paddle key handling on a window of the test's
// own, hand-run timers and fixed passages.

#include "../audio/pumped_output.h"
#include "app/settings_adapters.h"
#include "audio/decoder/keyed_text_session.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/engine_paddle_sink.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"
#include "audio/listening_speeds.h"
#include "exam/exam_text.h"
#include "exam/qml/exam_view_model.h"
#include "manual_timers.h"
#include "morse/morse_table.h"
#include "state/exam_store.h"
#include "state/learner_state.h"
#include "state/progress_store.h"
#include "state/settings_store.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace ritmora;
using exam::ExamViewModel;

namespace {

// XKB key codes: the two paddles (the default bindings) and the direct-entry keys.
enum Xkb : quint32 {
    KeyA = 38,
    KeyC = 54,
    Period = 60,
    Minus = 20,
    Space = 65,
    NumpadSubtract = 82,
};

// Fixed speeds keep the length of a playing independent of the learner's settings, so the bounds
// on the rendering loops below hold.
struct Speeds final : audio::ListeningSpeeds {
    double listenWpm() const override { return 20; }
    double effectiveWpm() const override { return 20; }
};

// The pattern of each counted character of a passage.
std::vector<std::string> patternsOf(const std::string& passage) {
    // The passage goes through examLetters() first, so spaces and punctuation yield no pattern and
    // the result has one entry for each character the exam counts. The pattern is dereferenced
    // unchecked, so each of those characters must be in the Morse table.
    std::vector<std::string> patterns;
    for (const std::string& letter : exam::examLetters(passage))
        patterns.push_back(std::string(*morse::patternOf(letter)));
    return patterns;
}

} // namespace

class ExamViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<ritmora::state::LearnerStateBridge> bridge;
    Speeds speeds;
    audio::PumpedOutput* output = nullptr;
    std::unique_ptr<audio::AudioEngine> engine;
    std::unique_ptr<audio::EnginePaddleSink> sink;
    std::unique_ptr<audio::PaddleInput> input;
    std::unique_ptr<app::SettingsPaddleKeys> keys;
    std::unique_ptr<audio::PaddleKeyFilter> filter;
    std::unique_ptr<audio::PaddleHub> hub;
    std::unique_ptr<QWindow> window;
    std::unique_ptr<testing::ManualTimers> timers;
    std::unique_ptr<ExamViewModel> vm;

    state::ExamRecord record() { return *learner->stores->exam.get(); }
    // The progress record as it is stored: the text under its key.
    std::string storedProgress() {
        return learner->persistent->read("cw.progress.v1").text.value_or("");
    }

    // Renders `seconds` of sound and delivers what the processor said.
    void play(double seconds) {
        output->pump(int(seconds * 48000 / 128) + 1);
        engine->drain();
    }

    void sendKey(QEvent::Type type, quint32 code, Qt::Key key,
                 Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false) {
        QKeyEvent event(type, key, mods, code, 0, 0, QString(), repeat);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    void press(quint32 code, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
               bool repeat = false) {
        sendKey(QEvent::KeyPress, code, key, mods, repeat);
    }
    // One element on a paddle: pressed, let go while it sounds, then the keyer closes the
    // character and the word.
    void paddle(quint32 code, Qt::Key key) {
        press(code, key);
        play(0.02);
        sendKey(QEvent::KeyRelease, code, key);
        play(1);
    }
    // A character in the licence test's way: "." and "-" keys, then Space.
    void typeEntry(const std::string& pattern) {
        for (char element : pattern)
            element == '.' ? press(Period, Qt::Key_Period) : press(Minus, Qt::Key_Minus);
        press(Space, Qt::Key_Space);
    }

    // Keys one character as the learner would, element by element, then closes it. An empty
    // pattern would only close.
    void key(const std::string& pattern) {
        for (char element : pattern)
            vm->addElement(QString(QChar(element)));
        vm->closeCharacter();
    }

    // Every character of the sending passage keyed right.
    void sendAll() {
        // The last character starts the hand-over wait, so the advance after the loop is what
        // brings the exam to the receiving part.
        for (const std::string& pattern : patternsOf(vm->passages().tx))
            key(pattern);
        timers->advance(ExamViewModel::handOverMs);
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        learner = state::openLearnerState(dir->filePath("ritmora.sqlite3").toStdString());
        bridge = std::make_unique<ritmora::state::LearnerStateBridge>(*learner->stores);
        engine = std::make_unique<audio::AudioEngine>(
            [this](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                auto made = std::make_unique<audio::PumpedOutput>();
                output = made.get();
                return made;
            },
            speeds);
        audio::CwConfig config;
        config.wpm = 20; // 60 ms units
        engine->configure(config);
        QVERIFY(engine->start());
        sink = std::make_unique<audio::EnginePaddleSink>(*engine);
        input = std::make_unique<audio::PaddleInput>(*sink);
        keys = std::make_unique<app::SettingsPaddleKeys>(*learner);
        filter = audio::installPaddleListeners(*qApp, *input);
        hub = std::make_unique<audio::PaddleHub>(*input, *keys, *filter);
        window = std::make_unique<QWindow>();
        timers = std::make_unique<testing::ManualTimers>();
        vm = std::make_unique<ExamViewModel>();
        vm->setTimers(*timers);
        vm->setRandomSource([] { return 0.5; }); // passages 11 (sent) and 22 → 0 (copied)
        vm->setLearner(bridge.get());
        vm->setAudio(engine.get());
        vm->setPaddles(hub.get());
        vm->setActive(true);
    }

    void cleanup() {
        vm.reset();
        window.reset();
        hub.reset();
        filter.reset();
        keys.reset();
        input.reset();
        sink.reset();
        engine.reset();
        bridge.reset();
        learner.reset();
        timers.reset();
    }

    // Covers the end of sending: which character is the last, how long the wait is, and how one
    // mistake is marked.
    void theLastCharacterHandsOverAfterTheWait() {
        vm->start();
        QCOMPARE(vm->phase(), ExamViewModel::TransmitPhase);
        const std::vector<std::string> patterns = patternsOf(vm->passages().tx);
        // One wrong character in the first place, the rest right.
        key("........");
        // Eight dots decode to one sign, <HH>, so the mistake fills exactly one place and the
        // characters keyed after it stay in line with the passage.
        QCOMPARE(vm->decoded().front(), std::string("<HH>"));
        for (std::size_t i = 1; i < patterns.size(); ++i)
            key(patterns[i]);
        QVERIFY(vm->txFinished());
        // Input past the last character is ignored.
        key(".-");
        QCOMPARE(vm->txSentCount(), int(patterns.size()));
        // Stopping one millisecond short and then adding it pins the wait to exactly handOverMs.
        timers->advance(ExamViewModel::handOverMs - 1);
        QCOMPARE(vm->phase(), ExamViewModel::TransmitPhase);
        timers->advance(1);
        QCOMPARE(vm->phase(), ExamViewModel::ReceivePhase_);

        // The copy is still empty here. Handing in does not require that the passage was played,
        // and the sending part is scored all the same.
        vm->handIn();
        QVERIFY(vm->transmission().has_value());
        QCOMPARE(vm->transmission()->total, int(patterns.size()));
        // Only the first place is lost. Had the alignment treated <HH> as an extra sign, the first
        // letter would be missing rather than wrong.
        QCOMPARE(vm->transmission()->correct, int(patterns.size()) - 1);
        QCOMPARE(vm->transmission()->marks.front().mark, course::AlignMark::Wrong);
    }

    void endingAtTheStartLeavesEveryCharacterMissing() {
        vm->start();
        vm->addElement(".");
        vm->finishTransmission(); // the unclosed "." is dropped
        QCOMPARE(vm->phase(), ExamViewModel::ReceivePhase_);
        vm->handIn();
        const exam::ExamPartResult& tx = *vm->transmission();
        // With a total of zero, the check for no correct characters and the loop over the marks
        // would both hold without proving anything.
        QVERIFY(tx.total > 0);
        QCOMPARE(tx.correct, 0);
        for (const course::AlignedEntry& entry : tx.marks)
            QCOMPARE(entry.mark, course::AlignMark::Missing);
        // A failed exam is recorded as well, with its sending accuracy stored as a fraction: 0
        // correct of the total gives 0.0.
        QCOMPARE(record().attempts.size(), std::size_t(1));
        QCOMPARE(record().attempts.front().tx, 0.0);
    }

    void closingAnEmptyPatternAddsNothing() {
        vm->start();
        QVERIFY(vm->listening());
        QVERIFY(hub->hasKeyListener());
        press(Space, Qt::Key_Space);
        QCOMPARE(vm->txSentCount(), 0);
        // The keyer's own close, with nothing keyed, neither.
        audio::ProcessorMessage closing;
        closing.type = audio::ProcessorMessageType::Keyer;
        closing.event = audio::KeyerEvent{audio::KeyerEventType::Char};
        engine->dispatch(closing);
        QCOMPARE(vm->txSentCount(), 0);

        press(Period, Qt::Key_Period);
        press(NumpadSubtract, Qt::Key_Minus, Qt::KeypadModifier);
        press(Period, Qt::Key_Period, Qt::ControlModifier); // held Ctrl: not an entry
        press(Minus, Qt::Key_Minus, Qt::NoModifier, true);  // a repeat: not an entry
        QCOMPARE(vm->txCurrentPattern(), QString(".-"));
        press(Space, Qt::Key_Space);
        QCOMPARE(vm->decoded(), std::vector<std::string>{"A"});
        QCOMPARE(vm->txPatterns(), QStringList{".-"});
        QCOMPARE(vm->txCurrentLetter(),
                 QString::fromStdString(exam::examLetters(vm->passages().tx)[1]));
    }

    // The paddles key the keyer, whose characters the exam takes as keyed: a word gap adds
    // nothing, and the error sign counts as one (wrong) character instead of erasing.
    void thePaddlesKeyCharactersAsKeyed() {
        vm->start();
        paddle(KeyA, Qt::Key_A); // a dit: E
        paddle(KeyC, Qt::Key_C); // a dah: T
        QCOMPARE(vm->decoded(), (std::vector<std::string>{"E", "T"}));
        QCOMPARE(vm->txPatterns(), (QStringList{".", "-"}));
        typeEntry("........");
        QCOMPARE(vm->decoded(), (std::vector<std::string>{"E", "T", "<HH>"}));
        QCOMPARE(vm->txSentCount(), 3);
    }

    // Keying in the exam, by the paddles and by direct entry, through to the result, writes
    // the exam record and leaves the progress record exactly as it was stored.
    void keyingLeavesTheProgressRecordAsItWas() {
        state::recordCharResult(learner->stores->progress, "E", true, state::Direction::Tx);
        state::recordCharResult(learner->stores->progress, "T", false, state::Direction::Rx);
        const std::string before = storedProgress();
        QVERIFY(!before.empty());

        vm->start();
        const std::vector<std::string> patterns = patternsOf(vm->passages().tx);
        paddle(KeyA, Qt::Key_A);
        paddle(KeyC, Qt::Key_C);
        for (std::size_t i = 2; i < patterns.size(); ++i)
            typeEntry(patterns[i]);
        QVERIFY(vm->txFinished());
        timers->advance(ExamViewModel::handOverMs);
        QCOMPARE(vm->phase(), ExamViewModel::ReceivePhase_);
        vm->setRxCopy(QString::fromStdString(vm->passages().rx));
        vm->handIn();
        QCOMPARE(vm->phase(), ExamViewModel::ResultPhase);
        QCOMPARE(record().attempts.size(), std::size_t(1));
        QCOMPARE(storedProgress(), before);
    }

    // Leaving mid-send abandons it: the exam stops listening to the keyer and the keys at
    // once, so what is keyed on another screen changes neither the exam nor the progress
    // record; back on the exam, it starts over from the introduction.
    void keyingElsewhereAfterLeavingChangesNothing() {
        const std::string progress = storedProgress();
        vm->start();
        paddle(KeyA, Qt::Key_A);
        typeEntry("-");
        QCOMPARE(vm->txSentCount(), 2);

        vm->setActive(false);
        QCOMPARE(vm->phase(), ExamViewModel::IntroPhase);
        QVERIFY(!vm->listening());
        QVERIFY(!hub->hasKeyListener());
        QCOMPARE(timers->pending(), 0);

        // Another screen's session hears the keyer; the exam does not, nor the keys.
        audio::EngineKeyerFeed feed(*engine);
        audio::KeyedTextSession elsewhere(feed);
        paddle(KeyA, Qt::Key_A);
        paddle(KeyC, Qt::Key_C);
        typeEntry(".-");
        QCOMPARE(elsewhere.text(), std::string("E T "));
        QCOMPARE(vm->txSentCount(), 0);
        QCOMPARE(vm->txCurrentPattern(), QString());
        QVERIFY(vm->decoded().empty());
        QCOMPARE(vm->phase(), ExamViewModel::IntroPhase);
        QVERIFY(record().attempts.empty());
        QCOMPARE(storedProgress(), progress);

        vm->setActive(true);
        QCOMPARE(vm->phase(), ExamViewModel::IntroPhase);
        QCOMPARE(vm->txSentCount(), 0);
        vm->start();
        typeEntry(".-");
        QCOMPARE(vm->decoded(), std::vector<std::string>{"A"});
    }

    // Hidden while the last character's hand-over is pending: the wait goes with the exam.
    void leavingDuringTheHandOverLeavesNoWait() {
        vm->start();
        for (const std::string& pattern : patternsOf(vm->passages().tx))
            key(pattern);
        QVERIFY(vm->waiting());
        QCOMPARE(timers->pending(), 1);
        vm->setActive(false);
        QCOMPARE(timers->pending(), 0);
        QVERIFY(!vm->listening());
        timers->advance(60000);
        QCOMPARE(vm->phase(), ExamViewModel::IntroPhase);
    }

    // Leaves the exam in the middle of the second playing, when both sound and later steps are
    // still due, and checks that neither survives.
    void leavingDuringTheSecondPlayingRecordsNothing() {
        vm->start();
        sendAll();
        vm->startReception();
        QCOMPARE(vm->rxPhase(), ExamViewModel::RxPlaying);
        QCOMPARE(vm->rxPassIndex(), 0);
        // The first playing runs out, the pause comes, then the second playing starts.
        for (int i = 0; i < 200 && vm->rxPhase() == ExamViewModel::RxPlaying; ++i)
            play(1);
        // The loop above is bounded to 200 rounds of one second, so a playing that does not end
        // fails here instead of hanging the test.
        QCOMPARE(vm->rxPhase(), ExamViewModel::RxPause);
        timers->advance(ExamViewModel::pauseMs);
        QCOMPARE(vm->rxPassIndex(), 1);
        QCOMPARE(vm->rxPhase(), ExamViewModel::RxPlaying);
        play(2);
        // Shows that sound is really under way. Otherwise the count of zero after leaving would
        // say nothing.
        QVERIFY(engine->playsInFlight() > 0);

        vm->setActive(false);
        // A short stretch is rendered and drained before the count is read, which gives the
        // processor blocks in which to act on the stop.
        play(0.1);
        QCOMPARE(engine->playsInFlight(), std::size_t(0)); // the sound stopped at once
        QCOMPARE(vm->phase(), ExamViewModel::IntroPhase);
        // No timer may remain, since one that fired later could move an abandoned exam on.
        QCOMPARE(timers->pending(), 0);
        QVERIFY(record().attempts.empty());
        // Nothing of the abandoned run comes back later.
        play(300);
        timers->advance(60000);
        QCOMPARE(vm->phase(), ExamViewModel::IntroPhase);
        QVERIFY(record().attempts.empty());
    }

    void threePlayingsThenOneAttemptOnTheResult() {
        vm->start();
        sendAll();
        vm->startReception();
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < 400 && vm->rxPhase() == ExamViewModel::RxPlaying; ++i)
                play(1);
            if (pass < 2) {
                QCOMPARE(vm->rxPhase(), ExamViewModel::RxPause);
                timers->advance(ExamViewModel::pauseMs);
            }
        }
        QCOMPARE(vm->rxPhase(), ExamViewModel::RxDone);
        for (const exam::ExamPassRow& row : vm->rxRows()) {
            QCOMPARE(row.status, QString("concluída"));
            QCOMPARE(row.progress, 1.0);
        }

        vm->setRxCopy(QString::fromStdString(vm->passages().rx).toLower());
        QCOMPARE(vm->rxCopy(), QString::fromStdString(vm->passages().rx));
        timers->advance(1000);
        vm->handIn();
        QCOMPARE(vm->phase(), ExamViewModel::ResultPhase);
        QVERIFY(vm->passed());
        QCOMPARE(vm->rxResult().percent, QString("100%"));
        const state::ExamRecord after = record();
        QCOMPARE(after.attempts.size(), std::size_t(1));
        QVERIFY(after.attempts.front().passed);
        QCOMPARE(after.attempts.front().rx, 1.0);
        QCOMPARE(vm->attempts().size(), 1);

        // Staying on the result and coming back records nothing more.
        vm->setActive(false);
        vm->setActive(true);
        QCOMPARE(record().attempts.size(), std::size_t(1));
    }

    // Handing in the passage with the alphabet and the digits after it: every letter of the
    // passage is there, yet the 36 extras fail the part; the attempt is recorded as failed and
    // the review shows the passage's letters right and the extras as such.
    void aSupersetOfThePassageFails() {
        vm->start();
        sendAll();
        const std::string rx = vm->passages().rx;
        const int letters = int(exam::examLetters(rx).size());
        vm->setRxCopy(QString::fromStdString(rx + " ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789"));
        vm->handIn();

        QVERIFY(!vm->passed());
        const exam::ExamPartView part = vm->rxResult();
        QCOMPARE(part.correct, letters);
        QCOMPARE(part.inserted, 36);
        QVERIFY(!part.passed);
        const QString percent = QString::number((letters - 36) * 100 / letters) + "%";
        QCOMPARE(part.percent, percent);
        QCOMPARE(part.badge, QString("%1 de %1 − 36 a mais · %2").arg(letters).arg(percent));
        QCOMPARE(part.marks.size(), letters + 36);
        QCOMPARE(part.marks.last().mark, drill_widgets::copy_mark::Extra);
        QCOMPARE(part.marks.last().text, QString("9"));
        QCOMPARE(part.marks.last().tip, QString("a mais"));
        QCOMPARE(part.marks.first().mark, drill_widgets::copy_mark::Ok);

        const state::ExamAttempt attempt = record().attempts.front();
        QVERIFY(!attempt.passed);
        QCOMPARE(attempt.rx, double(letters - 36) / letters);
        vm->issueCertificate("Quem Não Ouviu");
        QVERIFY(!record().certificate);
    }

    // A second pass with the same total replaces the certificate; a worse one keeps it, and
    // both times the learner is taken to the certificate.
    void issuingKeepsTheBetterCertificate() {
        // The call sign has to be set before a certificate is issued, because the certificate
        // takes it from the settings.
        state::updateSettings(learner->stores->settings,
                              [](state::Settings& s) { s.myCall = "PY2XYZ"; });
        // Passing needs the copy too: the passage less its first `dropped` letters.
        auto passFully = [&](int dropped) {
            vm->again();
            vm->start();
            sendAll();
            // The copy is joined from the counted letters without spaces, which costs nothing in
            // the score. Leaving out three still passes: even a passage of 78 letters keeps 75, or
            // 96%.
            const std::vector<std::string> letters = exam::examLetters(vm->passages().rx);
            std::string copy;
            for (std::size_t i = std::size_t(dropped); i < letters.size(); ++i)
                copy += letters[i];
            vm->setRxCopy(QString::fromStdString(copy));
            vm->handIn();
            QVERIFY(vm->passed());
        };

        passFully(0);
        timers->advance(1000);
        vm->issueCertificate("  Maria Souza  ");
        const state::Certificate first = *record().certificate;
        // The spaces around the entered name are trimmed before it is stored.
        QCOMPARE(first.name, std::string("Maria Souza"));
        QCOMPARE(first.call, std::string("PY2XYZ"));
        QCOMPARE(first.id.size(), std::size_t(18));
        QCOMPARE(learner->stores->route.get()->screen, std::string("certificado"));

        // Issuing moved the route to the certificate. Going back first means that a later check of
        // the screen can only succeed through a new move.
        bridge->route()->navigate("prova");
        passFully(0);
        timers->advance(60000);
        vm->issueCertificate("Maria S.");
        const state::Certificate tie = *record().certificate;
        QCOMPARE(tie.name, std::string("Maria S."));
        // A tie replaces the whole certificate, with a new id and date, and not just the name.
        QVERIFY(tie.id != first.id);
        QVERIFY(tie.date != first.date);

        bridge->route()->navigate("prova");
        passFully(3);
        vm->issueCertificate("Outra Pessoa");
        // The lower total leaves all the compared fields as they were, so the new name is not
        // merged into the kept certificate.
        QCOMPARE(*record().certificate, tie);
        QCOMPARE(learner->stores->route.get()->screen, std::string("certificado"));
        // All three passes are in the history, whether or not they changed the certificate.
        QCOMPARE(record().attempts.size(), std::size_t(3));
    }

    void unlockingOpensTheExamWithoutTheTrail() {
        QVERIFY(!learner->stores->settings.get()->examOpen);
        vm->unlockExam();
        QVERIFY(learner->stores->settings.get()->examOpen);
    }
};

int main(int argc, char* argv[]) {
    // Qt picks its platform plugin while the application object is constructed, so this must be
    // set before it. The offscreen plugin lets the QWindow in these tests work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ExamViewModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "exam_view_model_test.moc"

// The exam's flow over a real learner (a SQLite file), the real engine and processor driven
// block by block from the test, hand-run timers and fixed passages.

#include "audio/cw_processor.h"
#include "audio/device/audio_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "exam/exam_text.h"
#include "exam/qml/exam_view_model.h"
#include "manual_timers.h"
#include "morse/morse_table.h"
#include "state/exam_store.h"
#include "state/learner_state.h"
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

// An output with no thread: the test renders blocks when it wants time to pass in the sound.
class CrankedOutput final : public audio::AudioOutput {
public:
    // At 8000 Hz a block of 256 frames lasts 32 ms, which is the smallest step by which a test can
    // move the sound forward.
    double sampleRate() const override { return 8000; }
    int channelCount() const override { return 1; }
    // This must be the size of `buffer`, because render() hands that buffer to the processor and
    // asks for this many frames.
    unsigned long framesPerBlock() const override { return frames; }
    bool isSilent() const override { return true; }
    std::string description() const override { return "cranked"; }
    // Only a borrowed pointer is kept. Until start() has run, and again after stop(), it is null
    // and render() does nothing.
    bool start(audio::CwProcessor& p, std::string&) override {
        processor = &p;
        return true;
    }
    void stop() override { processor = nullptr; }
    bool isSuspended() const override { return false; }
    void resume() override {}

    // Renders `seconds` of sound.
    void render(double seconds) {
        // One channel, matching channelCount(). The loop rounds up to whole blocks: 0.1 s takes
        // four of them, since 0.096 s is still short after three. The pointer is tested before
        // each block, so a stop() made while a block is being processed ends the loop instead of
        // leading to a null call.
        float* channels[] = {buffer};
        for (double done = 0; processor && done < seconds; done += double(frames) / 8000)
            processor->process(channels, 1, frames);
    }

    static constexpr unsigned long frames = 256;
    float buffer[frames] = {};
    audio::CwProcessor* processor = nullptr;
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

// Each test runs between init() and cleanup(), which build and tear down a full set of objects
// around a new database file. A test moves two clocks by hand: play() for the sound and `timers`
// for the waits. Neither moves the other, so a pause does not end by rendering and a playing does
// not end by advancing the timers.
class ExamViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<LearnerStateBridge> bridge;
    Speeds speeds;
    // Borrowed from the engine, which owns the output. It is valid only while the engine keeps
    // that output.
    CrankedOutput* output = nullptr;
    std::unique_ptr<audio::AudioEngine> engine;
    std::unique_ptr<testing::ManualTimers> timers;
    std::unique_ptr<ExamViewModel> vm;

    // Returns a copy, so a record read before a later step still shows the earlier state.
    state::ExamRecord record() { return *learner->stores->exam.get(); }

    // Renders sound and delivers what the processor said.
    void play(double seconds) {
        // The order matters: rendering makes the processor produce its messages, and drain() then
        // hands them on. Without the drain the view model would not hear that a playing had ended.
        output->render(seconds);
        engine->drain();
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
    // Each object is built after the ones it refers to. The view model comes last and gets its
    // timers, random source, learner and audio before it is made active.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        // The database lies in a new temporary folder for each test, so attempts, certificate and
        // settings start out empty or at their defaults.
        learner = state::openLearnerState(dir->filePath("ritmora.sqlite3").toStdString());
        bridge = std::make_unique<LearnerStateBridge>(*learner->stores);
        engine = std::make_unique<audio::AudioEngine>(
            [this](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                // The raw pointer is taken before ownership passes to the engine, as the test
                // still needs to reach the output to render from it.
                auto made = std::make_unique<CrankedOutput>();
                output = made.get();
                return made;
            },
            speeds);
        engine->start();
        timers = std::make_unique<testing::ManualTimers>();
        vm = std::make_unique<ExamViewModel>();
        vm->setTimers(*timers);
        vm->setRandomSource([] { return 0.5; }); // passages 11 (sent) and 22 → 0 (copied)
        vm->setLearner(bridge.get());
        vm->setAudio(engine.get());
        vm->setActive(true);
    }

    // The view model goes first because it was handed the bridge, the engine and the timers by
    // pointer or reference. The bridge likewise goes before the learner whose stores it refers to.
    // The folder stays until the next init() or the end, when the database in it has been closed.
    void cleanup() {
        vm.reset();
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

    // The same rule is checked on three ways in: the direct call, a keyer message and the space
    // key. In each case closing with no element pending must not add a character, which would
    // shift all later ones.
    void closingAnEmptyPatternAddsNothing() {
        vm->start();
        vm->closeCharacter();
        QCOMPARE(vm->txSentCount(), 0);
        // The keyer's own events and the direct-entry keys go the same way.
        audio::ProcessorMessage closing;
        // The message is dispatched straight to the engine, so this needs no rendered sound.
        closing.type = audio::ProcessorMessageType::Keyer;
        closing.event = audio::KeyerEvent{audio::KeyerEventType::Char};
        engine->dispatch(closing);
        QCOMPARE(vm->txSentCount(), 0);

        QWindow window;
        vm->setWindow(&window);
        // Builds a key press with its native scan code, so that both the Qt key and the physical
        // key are present in the event as they would be from a keyboard.
        auto press = [&](int key, quint32 xkb, Qt::KeyboardModifiers mods = Qt::NoModifier,
                         bool repeat = false) {
            QKeyEvent event(QEvent::KeyPress, key, mods, xkb, 0, 0, QString(), repeat);
            QCoreApplication::sendEvent(&window, &event);
        };
        press(Qt::Key_Space, 65);
        QCOMPARE(vm->txSentCount(), 0);
        press(Qt::Key_Period, 60);                      // Period
        press(Qt::Key_Minus, 82, Qt::KeypadModifier);   // NumpadSubtract
        press(Qt::Key_Period, 60, Qt::ControlModifier); // held Ctrl: not an entry
        press(Qt::Key_Minus, 20, Qt::NoModifier, true); // a repeat: not an entry
        // Of the four presses before this, only the first two count: the period gives the dot and
        // the keypad minus gives the dash.
        QCOMPARE(vm->txCurrentPattern(), QString(".-"));
        // Now that a pattern is pending, the same space key closes it, and ".-" decodes to A.
        press(Qt::Key_Space, 65);
        QCOMPARE(vm->decoded(), std::vector<std::string>{"A"});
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

    // Follows a whole exam from sending to the result, then checks that its attempt is stored
    // once.
    void threePlayingsThenOneAttemptOnTheResult() {
        vm->start();
        sendAll();
        vm->startReception();
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < 400 && vm->rxPhase() == ExamViewModel::RxPlaying; ++i)
                play(1);
            // Pauses lie only between playings: passes 0 and 1 each end in one, while the third
            // goes directly to RxDone.
            if (pass < 2) {
                QCOMPARE(vm->rxPhase(), ExamViewModel::RxPause);
                timers->advance(ExamViewModel::pauseMs);
            }
        }
        QCOMPARE(vm->rxPhase(), ExamViewModel::RxDone);
        const QVariantList rows = vm->rxRows();
        for (const QVariant& row : rows)
            QCOMPARE(row.toMap().value("status").toString(), QString("concluída"));

        vm->setRxCopy(QString::fromStdString(vm->passages().rx).toLower());
        // The copy was entered in lower case and must read back as the passage itself, so the
        // field turns letters to upper case and leaves the rest as typed.
        QCOMPARE(vm->rxCopy(), QString::fromStdString(vm->passages().rx));
        timers->advance(1000);
        vm->handIn();
        QCOMPARE(vm->phase(), ExamViewModel::ResultPhase);
        QVERIFY(vm->passed());
        QCOMPARE(vm->rxResult().value("percent").toString(), QString("100%"));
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

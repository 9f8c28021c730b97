// The sending practice keyed on the real engine through its own send target, over a learner
// on a real SQLite file and hand-run timers: leaving the screen ends the run, so keying on
// another screen reaches neither its figures nor the progress record, nine texts short of a
// session record nothing, and the keyer speed follows the settings at once.

#include "audio/decoder/qml/keying_timeline_model.h"
#include "manual_timers.h"
#include "morse/segments.h"
#include "practice/qml/sending_practice_view_model.h"
#include "pumped_engine.h"
#include "state/progress_json.h"
#include "test_learner.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

using namespace ritmora;
using practice::SendingPracticeViewModel;

class SendingPracticeViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestLearner> learner;
    std::unique_ptr<testing::PumpedEngine> audio;
    std::unique_ptr<testing::ManualTimers> timers;

    // The screen on the learner's own text `own`.
    std::unique_ptr<SendingPracticeViewModel> open(const QString& own) {
        auto vm = std::make_unique<SendingPracticeViewModel>();
        vm->setTimers(*timers);
        vm->setRandom([] { return 0.0; });
        vm->setEngine(&audio->engine());
        vm->setLearner(learner->bridge());
        vm->setOwnText(own);
        vm->useOwnText();
        return vm;
    }
    // The own text "E" keyed right, and the pause after it.
    void sendE(int times = 1) {
        for (int i = 0; i < times; ++i) {
            audio->key({"."});
            timers->advance(900);
        }
    }
    std::string record() const { return state::progressToText(learner->progress()); }

private slots:
    void init() {
        learner = std::make_unique<testing::TestLearner>();
        audio = std::make_unique<testing::PumpedEngine>();
        timers = std::make_unique<testing::ManualTimers>();
    }
    void cleanup() {
        timers.reset();
        audio.reset();
        learner.reset();
    }

    // Keyed here, then E E E T T keyed on another screen while this one is hidden: the record
    // keeps only what was sent here, and coming back starts a new run from zero.
    void keyingElsewhereReachesNeitherTheFiguresNorTheRecord() {
        auto vm = open(QStringLiteral("E"));
        sendE();
        QCOMPARE(vm->textsSent(), 1);
        QCOMPARE(vm->precision(), QStringLiteral("100%"));
        QCOMPARE(learner->character("E").txOk, 1);

        vm->setActive(false);
        QVERIFY(!vm->target()->listening());
        const std::string left = record();
        audio->key({".", ".", ".", "-", "-"});
        timers->advance(5000);
        QCOMPARE(record(), left);

        vm->setActive(true);
        QCOMPARE(vm->textsSent(), 0);
        QCOMPARE(vm->textsRight(), 0);
        QCOMPARE(vm->precision(), QStringLiteral("—"));
        QCOMPARE(record(), left);
        QCOMPARE(learner->character("E").txTotal, 1);
        QCOMPARE(learner->character("T").txTotal, 0);
        // The learner's choices stay for the new run.
        QCOMPARE(vm->source(), practice::sending_source_kind::Livre);
        QCOMPARE(vm->text(), QStringLiteral("E"));
    }

    // Nine texts, then leaving: no session. The next visit counts its own ten texts and its
    // own time.
    void leavingAfterNineTextsRecordsNothing() {
        const auto sessions = [&] { return learner->progress().sessions; };
        auto vm = open(QStringLiteral("E"));
        sendE(9);
        QCOMPARE(vm->textsSent(), 9);
        vm->setActive(false);
        timers->advance(60000);
        vm->setActive(true);
        sendE();
        QCOMPARE(vm->textsSent(), 1);
        QCOMPARE(sessions().size(), std::size_t(0));

        sendE(9);
        QCOMPARE(sessions().size(), std::size_t(1));
        QCOMPARE(sessions()[0].chars, 10);
        QCOMPARE(sessions()[0].seconds, 9); // ten texts, 900 ms each, since coming back
        QCOMPARE(learner->character("E").txOk, 19);
    }

    // A text judged and waiting for its pause when the learner leaves is recorded nowhere;
    // the model stops, and nothing is left to fire.
    void aHiddenScreenRunsNoTimerAndPlaysNothing() {
        audio::KeyingTimelineModel timeline;
        auto vm = open(QStringLiteral("ET"));
        vm->setKeyingTimeline(&timeline);
        QCOMPARE(vm->keyingRhythm()->timeline(), &timeline);
        vm->playModel();
        QVERIFY(vm->player()->playing());
        audio->key({".", "-"});
        QVERIFY(vm->target()->resultPending());
        const std::string before = record();

        vm->setActive(false);
        QCOMPARE(timers->pending(), 0);
        QCOMPARE(vm->keyingRhythm()->timeline(), nullptr);
        audio->playOut();
        QVERIFY(!vm->player()->playing());
        timers->advance(5000);
        QCOMPARE(record(), before);
        QCOMPARE(vm->textsSent(), 0);
        vm->playModel();
        QVERIFY(!vm->player()->playing());

        vm->setActive(true);
        QCOMPARE(vm->keyingRhythm()->timeline(), &timeline);
    }

    // The speed set on another screen shows on the keyer tile, the tape and "Ouvir modelo"
    // at once.
    void theKeyerSpeedFollowsTheSettings() {
        auto vm = open(QStringLiteral("TE"));
        QSignalSpy speed(vm.get(), &SendingPracticeViewModel::keyerWpmChanged);
        learner->settle([](state::Settings& s) { s.keyerWpm = 25; });
        QVERIFY(speed.count() >= 1);
        QCOMPARE(vm->keyerWpm(), 25.0);

        vm->playModel();
        const double seconds = morse::totalSeconds(morse::buildSegments("TE", 25, 25));
        const double rendered = audio->playOut() * double(testing::PumpedEngine::framesPerBlock) /
                                testing::PumpedEngine::sampleRate;
        QVERIFY2(std::abs(rendered - seconds) < 0.01,
                 qPrintable(QStringLiteral("%1 s for %2 s").arg(rendered).arg(seconds)));
    }
};

QTEST_GUILESS_MAIN(SendingPracticeViewModelTest)
#include "sending_practice_view_model_test.moc"

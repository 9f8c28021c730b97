// The sending drill over a learner on a real SQLite file, keyed on the real engine through
// its own send target: what a result records, the guide rule, the next item, the model at the
// keyer speed, and that a hidden drill hears and plays nothing.

#include "course/curriculum.h"
#include "course/drills/send_drill_view_model.h"
#include "drill_widgets/qml/send_target_view_model.h"
#include "manual_timers.h"
#include "morse/morse_table.h"
#include "morse/segments.h"
#include "morse/tokens.h"
#include "pumped_engine.h"
#include "state/progress_json.h"
#include "test_learner.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace ritmora;
using drill_widgets::SendTargetViewModel;
using drills::SendDrillViewModel;

class SendDrillViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestLearner> learner;
    std::unique_ptr<testing::PumpedEngine> audio;
    // One clock for the whole class, so it does not return to zero between tests; the waits
    // checked here are counted from the moment of sending.
    testing::ManualTimers timers;

    std::unique_ptr<SendDrillViewModel> open(const char* stageId, int block = 0) {
        auto vm = std::make_unique<SendDrillViewModel>();
        vm->setRandom([] { return 0.5; });
        vm->setTimers(timers);
        vm->setEngine(&audio->engine());
        vm->setLearner(learner->bridge());
        vm->setStageId(QString::fromLatin1(stageId));
        vm->setBlockIndex(block);
        return vm;
    }

    // Keys `text` on the paddle, character by character.
    void keyText(const QString& text) {
        std::vector<std::string> patterns;
        for (const morse::Token& token : morse::tokenize(text.toStdString()))
            patterns.push_back(token == morse::wordBreak ? " "
                                                         : std::string(*morse::patternOf(token)));
        audio->key(patterns);
    }

private slots:
    void init() {
        learner = std::make_unique<testing::TestLearner>();
        audio = std::make_unique<testing::PumpedEngine>();
    }
    void cleanup() {
        audio.reset();
        learner.reset();
    }

    void aWrongSendKeepsTheItemAndTurnsTheGuideOn() {
        // Sent right once already: the guide starts off.
        for (const char* text : {"E", "T"})
            state::recordItemResult(learner->progressStore(), "alfabeto", text,
                                    state::Direction::Tx, true);
        auto vm = open("alfabeto");
        QVERIFY(!vm->showGuide());
        const QString item = vm->itemText();
        QCOMPARE(vm->target()->text(), item);
        audio->key({item == QStringLiteral("E") ? "......" : "."});
        timers.advance(1500);

        QCOMPARE(vm->itemText(), item);
        QVERIFY(vm->showGuide());
        QVERIFY(!vm->lastOk());
        QVERIFY(vm->lastResult().startsWith(QStringLiteral("Você enviou ")));
        QVERIFY(vm->lastResult().endsWith(QStringLiteral(" — tente de novo")));
        QCOMPARE(learner->item("alfabeto", item.toStdString()).txMiss, 1);
        QCOMPARE(learner->character(item.toStdString()).txTotal, 1);
        QCOMPARE(learner->character(item.toStdString()).txOk, 0);
    }

    // The praise for a right send goes when the next attempt is judged, not only when its own
    // result comes after the pause.
    void thePreviousResultGoesWhenTheNextAttemptIsJudged() {
        auto vm = open("alfabeto");
        keyText(vm->itemText());
        timers.advance(1500);
        QCOMPARE(vm->lastResult(), QStringLiteral("Perfeito!"));

        const QString next = vm->itemText();
        QSignalSpy judged(vm->target(), &SendTargetViewModel::judged);
        audio->key({next == QStringLiteral("E") ? "......" : "."});
        for (int step = 0; step < 150 && judged.isEmpty(); ++step)
            timers.advance(10);
        QCOMPARE(judged.count(), 1);
        QCOMPARE(judged.first().first().toBool(), false);
        QVERIFY(!vm->hasResult());
        QVERIFY(vm->lastResult().isEmpty());

        timers.advance(1500);
        QVERIFY(vm->lastResult().startsWith(QStringLiteral("Você enviou ")));
    }

    // A prosign item expects one token: one decoded prosign completes and rights it.
    void oneProsignCompletesAProsignItem() {
        const course::Stage& stage = course::sinaisStage();
        int block = 0;
        while (std::none_of(stage.blocks[std::size_t(block)].begin(),
                            stage.blocks[std::size_t(block)].end(),
                            [](const course::StageItem& item) { return item.text == "<SK>"; }))
            ++block;
        auto vm = open("sinais", block);
        for (int tries = 0; vm->itemText() != QStringLiteral("<SK>") && tries < 50; ++tries)
            vm->skip();
        QCOMPARE(vm->itemText(), QStringLiteral("<SK>"));
        QVERIFY(vm->showGuide()); // never sent right
        keyText(QStringLiteral("<SK>"));
        timers.advance(900);

        QVERIFY(vm->lastOk());
        QCOMPARE(vm->lastResult(), QStringLiteral("Perfeito!"));
        QVERIFY(vm->itemText() != QStringLiteral("<SK>"));
        QCOMPARE(learner->item("sinais", "<SK>").tx, 1);
        QCOMPARE(learner->character("<SK>").txOk, 1);
    }

    // Every expected position counts for its character, right or wrong.
    void eachPositionCountsForItsCharacter() {
        auto vm = open("alfabeto");
        vm->sendResult({false, {"C", "X"}, {"C", "Q"}});
        QCOMPARE(learner->character("C").txOk, 1);
        QCOMPARE(learner->character("Q").txTotal, 1);
        QCOMPARE(learner->character("Q").txOk, 0);
        QCOMPARE(learner->character("X").txTotal, 0);
        QCOMPARE(vm->lastResult(), QStringLiteral("Você enviou CX — tente de novo"));
        QVERIFY(learner->progress().sessions.empty());
    }

    // A sent answer, keyed right or judged wrong over several positions, is one change of the
    // progress record: the item and every position's character together.
    void oneSentAnswerIsOneChangeOfTheRecord() {
        auto vm = open("alfabeto");
        int changes = 0;
        const auto stop = learner->progressStore().subscribe([&changes] { ++changes; });
        const QString item = vm->itemText();
        keyText(item);
        timers.advance(900);
        QVERIFY(vm->lastOk());
        QCOMPARE(changes, 1);
        vm->sendResult({false, {"C", "X", "E"}, {"C", "Q", "E"}});
        QCOMPARE(changes, 2);
        stop();
        QCOMPARE(learner->item("alfabeto", item.toStdString()).tx, 1);
        QCOMPARE(learner->character("Q").txTotal, 1);
        QCOMPARE(learner->character("C").txOk, item == QStringLiteral("C") ? 2 : 1);
    }

    // "Modelo" sounds the item at the keyer speed, for characters and spacing alike.
    void modelPlaysAtTheKeyerSpeed() {
        learner->settle([](state::Settings& s) { s.keyerWpm = 13; });
        auto vm = open("alfabeto");
        QCOMPARE(vm->keyerWpm(), 13.0);
        vm->model();
        QVERIFY(vm->player()->playing());
        const double seconds =
            morse::totalSeconds(morse::buildSegments(vm->itemText().toStdString(), 13, 13));
        const double rendered = audio->playOut() * double(testing::PumpedEngine::framesPerBlock) /
                                testing::PumpedEngine::sampleRate;
        QVERIFY2(std::abs(rendered - seconds) < 0.01,
                 qPrintable(QStringLiteral("%1 s for %2 s").arg(rendered).arg(seconds)));
        QCOMPARE(audio->tonesPlayed(), int(morse::patternOf(vm->itemText().toStdString())->size()));
    }

    // A speed changed elsewhere reaches the drill (and its tape) at once.
    void theKeyerSpeedFollowsTheSettings() {
        auto vm = open("alfabeto");
        QSignalSpy speed(vm.get(), &SendDrillViewModel::keyerWpmChanged);
        learner->settle([](state::Settings& s) { s.keyerWpm = 27; });
        QVERIFY(speed.count() >= 1);
        QCOMPARE(vm->keyerWpm(), 27.0);
    }

    // Keyed, then hidden: keying while the stage screen is away records nothing, the attempt
    // in progress is forgotten, the model stops and nothing is left to fire; shown again, the
    // drill hears the paddle again.
    void aHiddenDrillHearsAndPlaysNothing() {
        auto vm = open("alfabeto");
        const QString first = vm->itemText();
        keyText(first);
        timers.advance(900);
        QVERIFY(vm->lastOk());
        const QString second = vm->itemText();
        QCOMPARE(learner->item("alfabeto", first.toStdString()).tx, 1);

        audio->key({"-.-."}); // a C: judged wrong, or half an attempt
        vm->model();
        vm->setActive(false);
        QVERIFY(!vm->target()->listening());
        QCOMPARE(vm->target()->sentCount(), 0);
        audio->playOut();
        QVERIFY(!vm->player()->playing());
        const std::string before = state::progressToText(learner->progress());
        keyText(second);
        keyText(QStringLiteral("EEETT"));
        timers.advance(5000);
        QCOMPARE(timers.pending(), 0);
        QCOMPARE(state::progressToText(learner->progress()), before);
        QCOMPARE(vm->itemText(), second);
        vm->model(); // nothing plays for a hidden drill
        QVERIFY(!vm->player()->playing());

        vm->setActive(true);
        QVERIFY(vm->target()->listening());
        keyText(second);
        timers.advance(900);
        QCOMPARE(learner->item("alfabeto", second.toStdString()).tx, 1);
    }
};

QTEST_GUILESS_MAIN(SendDrillViewModelTest)
#include "send_drill_view_model_test.moc"

// The listening drill over a learner on a real SQLite file, hand-run timers and a fixed random
// source: answering by key or position, what counts, the waits after an answer and the session
// it leaves.

#include "course/curriculum.h"
#include "course/drills/listen_quiz_view_model.h"
#include "manual_timers.h"
#include "morse/tokens.h"
#include "test_learner.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ritmora;
using drills::ListenQuizViewModel;

class ListenQuizViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestLearner> learner;
    std::unique_ptr<testing::ManualTimers> timers;
    // What the drill played, and how often it stopped its sound.
    QStringList played;
    int stops = 0;

    std::unique_ptr<ListenQuizViewModel> open(const char* stageId, int block = 0) {
        auto vm = std::make_unique<ListenQuizViewModel>();
        vm->setTimers(*timers);
        vm->setRandom([] { return 0.0; });
        vm->setSound([this](const QString& text) { played << text; }, [this] { ++stops; });
        vm->setLearner(learner->bridge());
        vm->setStageId(QString::fromLatin1(stageId));
        vm->setBlockIndex(block);
        vm->start();
        return vm;
    }

private slots:
    void init() {
        learner = std::make_unique<testing::TestLearner>();
        timers = std::make_unique<testing::ManualTimers>();
        played.clear();
        stops = 0;
    }
    void cleanup() {
        timers.reset();
        learner.reset();
    }

    // The first block of the letters, E and T, with no earlier block: two choices answered by
    // their letter or their position, counted for the item and the character.
    void answersByLetterOrPosition_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("E") << "e";
        QTest::newRow("T") << "T";
        QTest::newRow("1") << "1";
        QTest::newRow("2") << "2";
    }
    void answersByLetterOrPosition() {
        QFETCH(QString, key);
        auto vm = open("alfabeto");
        QStringList choices = vm->choices();
        choices.sort();
        QCOMPARE(choices, (QStringList{"E", "T"}));
        QCOMPARE(vm->choiceHints(), (QStringList{"1", "2"}));

        const QString item = vm->itemText();
        const int position = key.toInt();
        const QString chosen = position > 0 ? vm->choices()[position - 1] : key.toUpper();
        const bool right = chosen == item;
        QVERIFY(vm->key(key));
        QVERIFY(vm->answered());
        QCOMPARE(vm->answers(), 1);
        QCOMPARE(vm->right(), right ? 1 : 0);
        const state::ItemStats stats = learner->item("alfabeto", item.toStdString());
        QCOMPARE(stats.rx, right ? 1 : 0);
        QCOMPARE(stats.rxMiss, right ? 0 : 1);
        const state::CharStats character = learner->character(item.toStdString());
        QCOMPARE(character.rxTotal, 1);
        QCOMPARE(character.rxOk, right ? 1 : 0);
        QCOMPARE(vm->choiceStates().count(drills::choice_state::Right), 1);
        QCOMPARE(vm->choiceStates().count(drills::choice_state::Wrong), right ? 0 : 1);
        QVERIFY(vm->spokenResult().contains(item));
    }

    // For digits the digit keys name the digit wherever its choice stands; no position hints.
    void digitKeysNameTheDigit_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("5") << "5";
        QTest::newRow("0") << "0";
    }
    void digitKeysNameTheDigit() {
        QFETCH(QString, key);
        auto vm = open("numeros");
        QCOMPARE(vm->choiceHints(), (QStringList{"", ""}));
        QVERIFY(vm->key(key));
        const qsizetype picked = vm->choiceStates().indexOf(
            vm->itemText() == key ? drills::choice_state::Right : drills::choice_state::Wrong);
        QCOMPARE(vm->choices()[picked], key);
    }

    void onlyTheFirstAnswerCounts() {
        auto vm = open("alfabeto");
        vm->answer(0);
        // A snapshot of the whole record, so the comparison at the end catches any later write,
        // not just a second count for the same item.
        const state::ProgressRecord after = learner->progress();
        vm->answer(1);
        QVERIFY(!vm->key(QStringLiteral("x")));
        vm->key(QStringLiteral("2"));
        QCOMPARE(vm->answers(), 1);
        QCOMPARE(learner->progress(), after);
    }

    void skippingBeforeAnsweringRecordsNothing() {
        auto vm = open("alfabeto");
        played.clear();
        const QString first = vm->itemText();
        vm->next();
        QCOMPARE(played.count(), 1);
        QVERIFY(vm->itemText() != first); // never the same item twice in a row
        QVERIFY(learner->progress().items.empty());
        QCOMPARE(vm->answers(), 0);
    }

    void aRightAnswerMovesOnAWrongOneReplays() {
        auto vm = open("alfabeto");
        played.clear();
        const QString item = vm->itemText();
        vm->answer(int(vm->choices().indexOf(item)));
        timers->advance(899);
        QCOMPARE(played.count(), 0);
        timers->advance(1);
        QCOMPARE(played.count(), 1);
        QVERIFY(!vm->answered());

        const QString second = vm->itemText();
        vm->answer(vm->choices()[0] == second ? 1 : 0);
        timers->advance(499);
        QCOMPARE(played.count(), 1);
        timers->advance(1);
        QCOMPARE(played.count(), 2);
        QCOMPARE(played.last(), second);
        timers->advance(5000);
        QCOMPARE(vm->itemText(), second); // the learner moves on with "Próximo"
        QVERIFY(vm->key(QStringLiteral(" ")));
        QCOMPARE(played.count(), 3);
    }

    // The results go straight into the learner's store, not through the drill's answers, so this
    // checks that an open drill follows progress made elsewhere. Both items need `goal.rx`
    // successes before the block counts as heard.
    void theBlockHeardOffersTheSendingDrill() {
        auto vm = open("alfabeto");
        QVERIFY(!vm->allHeard());
        QSignalSpy heard(vm.get(), &ListenQuizViewModel::progressChanged);
        for (const char* text : {"E", "T"})
            for (int i = 0; i < course::alfabetoStage().goal.rx; ++i)
                state::recordItemResult(learner->progressStore(), "alfabeto", text,
                                        state::Direction::Rx, true);
        QVERIFY(heard.count() > 0);
        QVERIFY(vm->allHeard());
    }

    // Leaving after four answers records no session; after five it records one.
    void aSessionAfterFiveAnswers_data() {
        QTest::addColumn<int>("answers");
        QTest::newRow("four") << 4;
        QTest::newRow("five") << 5;
    }
    void aSessionAfterFiveAnswers() {
        QFETCH(int, answers);
        // Set before the drill opens; the same speed is expected in the session entry.
        learner->settle([](state::Settings& s) { s.listenWpm = 18; });
        auto vm = open("alfabeto");
        int right = 0;
        for (int i = 0; i < answers; ++i) {
            // Even turns are right and odd ones wrong: five answers give 3 right and an accuracy
            // of 0.6.
            const bool pickRight = i % 2 == 0;
            const qsizetype at = vm->choices().indexOf(vm->itemText());
            vm->answer(int(pickRight ? at : 1 - at));
            right += pickRight ? 1 : 0;
            // Long enough for either wait to end. After a right answer the drill has already moved
            // on by itself, and `next()` then skips an unanswered item, which counts for nothing,
            // so `chars` stays equal to the answers given.
            timers->advance(3000);
            vm->next();
        }
        // Destroying the drill is what ends the session, and the learner must still be alive to
        // receive it.
        vm.reset();
        const auto sessions = learner->progress().sessions;
        if (answers < 5) {
            QVERIFY(sessions.empty());
            return;
        }
        QCOMPARE(sessions.size(), std::size_t(1));
        const state::SessionEntry& s = sessions.front();
        QCOMPARE(s.kind, std::string("trilha"));
        QCOMPARE(s.detail, course::alfabetoStage().title + " · ouvir");
        QCOMPARE(s.chars, 5);
        QCOMPARE(s.accuracy, double(right) / 5);
        QCOMPARE(s.wpm, 18.0);
        // Five turns of 3000 ms on the manual clock make 15 seconds.
        QCOMPARE(s.seconds, 15);
        // The first 20 characters run up to and including the dot, so the digits of the fraction
        // are left open.
        QCOMPARE(s.date.substr(0, 20), std::string("1970-01-01T00:00:15."));
        QVERIFY(s.date.ends_with("Z"));
    }

    // An answer is one change of the progress record, whether it counts a character or not.
    void oneAnswerIsOneChangeOfTheRecord_data() {
        QTest::addColumn<QString>("stageId");
        QTest::newRow("a letter: item and character") << "alfabeto";
        QTest::newRow("a code: the item only") << "codigos";
    }
    void oneAnswerIsOneChangeOfTheRecord() {
        QFETCH(QString, stageId);
        auto vm = open(stageId.toLatin1().constData());
        int changes = 0;
        const auto stop = learner->progressStore().subscribe([&changes] { ++changes; });
        const std::string item = vm->itemText().toStdString();
        vm->answer(0);
        stop();
        QCOMPARE(changes, 1);
        const state::ItemStats stats = learner->item(stageId.toStdString(), item);
        QCOMPARE(stats.rx + stats.rxMiss, 1);
        const std::vector<morse::Token> tokens = morse::tokenize(item);
        QCOMPARE(learner->character(tokens.front()).rxTotal, tokens.size() == 1 ? 1 : 0);
    }

    // Hidden, the drill is closed: its session is recorded (five answers), its sound and its
    // wait are stopped, and nothing played or answered on it reaches its figures or the
    // record, nor does another drill's answer reach it. Shown again, it starts afresh.
    void aHiddenDrillIsClosedSilentAndDeaf() {
        auto vm = open("alfabeto");
        for (int i = 0; i < 5; ++i) {
            vm->answer(int(vm->choices().indexOf(vm->itemText())));
            timers->advance(ListenQuizViewModel::nextAfterRightMs);
        }
        vm->answer(0); // the sixth waits for its next item
        QCOMPARE(timers->pending(), 1);
        const int playedBefore = int(played.size());

        vm->setActive(false);
        QCOMPARE(timers->pending(), 0);
        QCOMPARE(stops, 1);
        QCOMPARE(learner->progress().sessions.size(), std::size_t(1));
        QCOMPARE(learner->progress().sessions.front().chars, 6);
        QVERIFY(!vm->started());
        QCOMPARE(vm->answers(), 0);

        const state::ProgressRecord left = learner->progress();
        QSignalSpy progress(vm.get(), &ListenQuizViewModel::progressChanged);
        vm->start();
        vm->next();
        vm->replay();
        vm->answer(0);
        QVERIFY(!vm->key(QStringLiteral("1")));
        timers->advance(10000);
        QCOMPARE(int(played.size()), playedBefore);
        QCOMPARE(vm->answers(), 0);
        QCOMPARE(learner->progress(), left);

        // Another drill answers: the hidden one does not follow the record.
        auto other = open("numeros");
        other->answer(0);
        QCOMPARE(progress.count(), 0);
        QCOMPARE(vm->answers(), 0);
        other.reset();

        vm->setActive(true);
        QVERIFY(!vm->started());
        vm->start();
        QVERIFY(!vm->itemText().isEmpty());
        vm->answer(0);
        QCOMPARE(vm->answers(), 1);
        QVERIFY(progress.count() > 0);
        vm.reset();
        QCOMPARE(learner->progress().sessions.size(), std::size_t(1)); // one answer: no session
    }
};

// A core application without a GUI is enough here. The moc include that follows is needed because
// the `Q_OBJECT` class is declared in a .cpp file.
QTEST_GUILESS_MAIN(ListenQuizViewModelTest)
#include "listen_quiz_view_model_test.moc"

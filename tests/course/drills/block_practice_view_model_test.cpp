// The block practice over a learner on a real SQLite file and a fixed random source: the
// copy mode's field, check and counts, the send mode, and the session it leaves.

#include "course/curriculum.h"
#include "course/drills/block_practice_view_model.h"
#include "course/practice_pool.h"
#include "manual_timers.h"
#include "test_learner.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ritmora;
using drills::BlockPracticeViewModel;

namespace {

// The first block of a stage whose practice entries include one with a blank.
int blockWithPhrase(const course::Stage& stage) {
    for (std::size_t b = 0; b < stage.blocks.size(); ++b)
        for (const std::string& entry : course::practicePool(stage, b))
            if (entry.find(' ') != std::string::npos)
                return int(b);
    // No block has this index, so the caller must test for it before opening the practice.
    return -1;
}

} // namespace

// Each test gets a new learner and new timers from init and opens its view model through open. The
// view model's callbacks capture this fixture and it uses the timers and the learner, so it stays
// a local of the test and is gone before cleanup drops them.
class BlockPracticeViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestLearner> learner;
    std::unique_ptr<testing::ManualTimers> timers;
    // What the practice played, and how often it stopped its sound.
    QStringList played;
    int stops = 0;

    std::unique_ptr<BlockPracticeViewModel> open(const course::Stage& stage, int block) {
        auto vm = std::make_unique<BlockPracticeViewModel>();
        vm->setTimers(*timers);
        // A constant draw makes the entries repeatable. The tests still expect a different entry
        // after each one that is done, so the practice itself has to avoid giving the same entry
        // twice in a row.
        vm->setRandom([] { return 0.0; });
        // Nothing sounds: the text is noted and the speed is ignored. Timers, random source and
        // sound are set before the learner, stage and block, so whatever those setters start
        // already uses them.
        vm->setSound([this](const QString& text, std::optional<double>) { played << text; },
                     [this] { ++stops; });
        vm->setLearner(learner->bridge());
        vm->setStageId(QString::fromStdString(stage.id));
        vm->setBlockIndex(block);
        return vm;
    }

    // Submits once, which only checks a filled field. A test that wants the following entry has to
    // submit again.
    void copy(BlockPracticeViewModel& vm, const QString& typed) {
        vm.setAnswer(typed);
        vm.submit();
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

    // The field keeps blanks only for a pool of phrases.
    void theFieldFollowsThePool_data() {
        QTest::addColumn<QString>("stageId");
        QTest::addColumn<QString>("kept");
        QTest::newRow("phrases") << "codigos"
                                 << "CQ DE";
        QTest::newRow("words") << "alfabeto"
                               << "CQDE";
    }
    // Both rows type the same text with two blanks: the phrase pool folds them into one, the word
    // pool drops them, and both turn the letters into capitals.
    void theFieldFollowsThePool() {
        QFETCH(QString, stageId);
        QFETCH(QString, kept);
        const course::Stage& stage =
            stageId == QStringLiteral("codigos") ? course::codigosStage() : course::alfabetoStage();
        auto vm = open(stage, int(stage.blocks.size()) - 1);
        QVERIFY(vm->available());
        vm->start();
        vm->setAnswer(QStringLiteral("cq  de"));
        QCOMPARE(vm->answer(), kept);
    }

    // One submit has three meanings, and its label names the next one: "Repetir" replays on an
    // empty field, "Conferir" checks a filled one, and "Próxima" moves on after a check.
    void copyingChecksAndCounts() {
        const course::Stage& stage = course::alfabetoStage();
        auto vm = open(stage, int(stage.blocks.size()) - 1);
        vm->start();
        QCOMPARE(played.count(), 1);
        const QString entry = vm->entry();
        QVERIFY(!entry.isEmpty());
        QCOMPARE(vm->submitLabel(), QStringLiteral("Repetir"));
        vm->submit(); // an empty field replays
        QCOMPARE(played.count(), 2);
        QVERIFY(!vm->checked());

        // The entry with its first letter wrong.
        QString typed = entry;
        // X is used unless the entry already starts with it, so the letter is sure to differ:
        // "XIS" would become "YIS" and "ELA" would become "XLA". The length stays the same, which
        // lets the first cell be Wrong, not Missing.
        typed[0] = typed[0] == QLatin1Char('X') ? QLatin1Char('Y') : QLatin1Char('X');
        vm->setAnswer(typed);
        QCOMPARE(vm->submitLabel(), QStringLiteral("Conferir"));
        vm->submit();
        QVERIFY(vm->checked());
        QVERIFY(!vm->lastRight());
        QCOMPARE(vm->submitLabel(), QStringLiteral("Próxima"));
        // The count takes the characters of the entry, including the one that was missed.
        QCOMPARE(vm->chars(), entry.size());
        const drills::BlockDiffCell first = vm->diff().first();
        QCOMPARE(first.mark, drill_widgets::copy_mark::Wrong);
        QCOMPARE(first.text, entry.left(1));
        QCOMPARE(first.got, typed.left(1));
        vm->setAnswer(entry); // read-only once checked
        QCOMPARE(vm->answer(), typed);
        QCOMPARE(learner->character(entry.left(1).toStdString()).rxOk, 0);
        QVERIFY(learner->progress().items.empty()); // the goals do not move

        vm->submit(); // the next entry, another one
        // The three plays are the start, the replay and this new entry; the check played nothing.
        QCOMPARE(played.count(), 3);
        QVERIFY(vm->entry() != entry);
        copy(*vm, vm->entry().toLower());
        QVERIFY(vm->lastRight());
        QCOMPARE(vm->right(), 1);
        // The wrong copy and the right one count as answers, the replay does not.
        QCOMPARE(vm->answers(), 2);
    }

    // Every letter aligns, but without its blank the answer is not the entry.
    void aMissingBlankIsNotRight() {
        const course::Stage& stage = course::codigosStage();
        const int block = blockWithPhrase(stage);
        QVERIFY(block >= 0);
        auto vm = open(stage, block);
        vm->start();
        // Each pass spends one wrong answer to move to another entry. The limit of 100 keeps the
        // test from hanging when no phrase turns up, and the check after the loop then fails. The
        // counts have moved by an unknown amount, so they are read again before the real attempt.
        for (int tries = 0; !vm->entry().contains(QLatin1Char(' ')) && tries < 100; ++tries) {
            copy(*vm, QStringLiteral("X"));
            vm->submit();
        }
        const QString entry = vm->entry();
        QVERIFY(entry.contains(QLatin1Char(' ')));
        const int answersBefore = vm->answers();
        const int rightBefore = vm->right();
        // An entry such as "CQ DE" is typed as "CQDE": it counts as an answer but not as a right
        // one, although no letter is wrong.
        copy(*vm, QString(entry).remove(QLatin1Char(' ')));
        QVERIFY(!vm->lastRight());
        QCOMPARE(vm->answers(), answersBefore + 1);
        QCOMPARE(vm->right(), rightBefore);
        for (const drills::BlockDiffCell& cell : vm->diff())
            QVERIFY(cell.mark == drill_widgets::copy_mark::Ok ||
                    cell.mark == drill_widgets::copy_mark::Missing);
    }

    void sendingCountsTheExpectedCharacters() {
        const course::Stage& stage = course::alfabetoStage();
        auto vm = open(stage, int(stage.blocks.size()) - 1);
        vm->setMode(drills::block_practice_mode::Transmitir);
        const QString entry = vm->entry();
        QVERIFY(!entry.isEmpty());
        QVERIFY(!vm->showGuide());
        std::vector<morse::Token> expected;
        // One token per character, the form in which sendResult takes both what was sent and what
        // was expected.
        for (const QChar c : entry)
            expected.push_back(QString(c).toStdString());
        std::vector<morse::Token> sent = expected;
        // A token that matches no letter spoils the first character and keeps both lists equally
        // long.
        sent[0] = morse::Token(1, '*');
        vm->sendResult({false, sent, expected});
        // A wrong send brings up the guide and keeps the same entry for another try.
        QVERIFY(vm->showGuide());
        QCOMPARE(vm->entry(), entry);
        QCOMPARE(vm->chars(), int(expected.size()));
        QVERIFY(vm->sendResultText().endsWith(QStringLiteral(" — tente de novo")));
        QVERIFY(!vm->sendSucceeded());
        vm->sendResult({true, expected, expected});
        QCOMPARE(vm->sendResultText(), QStringLiteral("Perfeito! Próximo."));
        QVERIFY(vm->sendSucceeded());
        QVERIFY(vm->entry() != entry);
        QCOMPARE(vm->right(), 1);
        // Both attempts count the expected characters, the failed one too: an entry of 4 letters
        // gives 4 and then 8.
        QCOMPARE(vm->chars(), 2 * int(expected.size()));
        // At least two, not exactly two, because the first letter may occur again within the
        // entry.
        QCOMPARE(learner->character(expected[0]).txTotal >= 2, true);

        vm->setMode(drills::block_practice_mode::Copiar); // no entry until "Começar"
        QVERIFY(vm->entry().isEmpty());
        QVERIFY(!vm->hasSendResult());
        QVERIFY(!vm->sendSucceeded());
        QVERIFY(!vm->showGuide());
    }

    // The praise for a right send goes when the next attempt is judged, not only when that
    // attempt's own result comes after the pause.
    void thePreviousSendResultGoesWhenTheNextAttemptIsJudged() {
        const course::Stage& stage = course::alfabetoStage();
        auto vm = open(stage, 0);
        vm->setMode(drills::block_practice_mode::Transmitir);
        std::vector<morse::Token> expected;
        for (const QChar c : vm->entry())
            expected.push_back(QString(c).toStdString());
        vm->sendResult({true, expected, expected});
        QVERIFY(vm->hasSendResult());

        // The spy is made after the right send, so it counts only what the judged signals cause.
        QSignalSpy changed(vm.get(), &BlockPracticeViewModel::changed);
        emit vm->target()->judged(false);
        QVERIFY(!vm->hasSendResult());
        QVERIFY(vm->sendResultText().isEmpty());
        QCOMPARE(changed.count(), 1);
        // Nothing to take away: no change.
        emit vm->target()->judged(true);
        QCOMPARE(changed.count(), 1);
    }

    // Closing after two answers records nothing; after three, one session for both modes.
    void aSessionAfterThreeAnswers_data() {
        QTest::addColumn<int>("answers");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }
    void aSessionAfterThreeAnswers() {
        QFETCH(int, answers);
        const course::Stage& stage = course::alfabetoStage();
        auto vm = open(stage, int(stage.blocks.size()) - 1);
        vm->start();
        int chars = 0;
        for (int i = 0; i < answers; ++i) {
            // Taken before the submits, since the second one replaces the entry.
            chars += vm->entry().size();
            copy(*vm, vm->entry());
            // The clock moves 4 seconds per answer, so three answers make the 12 seconds expected
            // of the session.
            timers->advance(4000);
            vm->submit();
        }
        // Destroying the view model closes the practice, and that is what writes the session, so
        // the record is read only afterwards.
        vm.reset();
        const auto sessions = learner->progress().sessions;
        if (answers < 3) {
            QVERIFY(sessions.empty());
            return;
        }
        QCOMPARE(sessions.size(), std::size_t(1));
        QCOMPARE(sessions.front().detail, stage.title + " · palavras");
        QCOMPARE(sessions.front().chars, chars);
        QCOMPARE(sessions.front().accuracy, 1.0);
        QCOMPARE(sessions.front().seconds, 12);
    }

    // A checked copy is one change of the record, however many characters it holds.
    void aCheckedCopyIsOneChangeOfTheRecord() {
        const course::Stage& stage = course::alfabetoStage();
        auto vm = open(stage, int(stage.blocks.size()) - 1);
        vm->start();
        QVERIFY(vm->entry().size() > 1);
        int changes = 0;
        // Subscribed after start, so only the check is counted. The subscription ends before the
        // counter it refers to goes out of scope.
        const auto stop = learner->progressStore().subscribe([&changes] { ++changes; });
        copy(*vm, vm->entry());
        stop();
        QCOMPARE(changes, 1);
        QCOMPARE(learner->character(vm->entry().left(1).toStdString()).rxOk, 1);
    }

    // Hidden, the practice is closed (three answers: a session), silent, and takes nothing;
    // shown again it starts before the first entry.
    void aHiddenPracticeIsClosedAndTakesNothing() {
        const course::Stage& stage = course::alfabetoStage();
        auto vm = open(stage, int(stage.blocks.size()) - 1);
        vm->start();
        for (int i = 0; i < 3; ++i) {
            copy(*vm, vm->entry());
            vm->submit();
        }
        vm->setActive(false);
        QCOMPARE(stops, 1);
        // The session is already there while the view model still lives: hiding closes the
        // practice just as destroying it does.
        QCOMPARE(learner->progress().sessions.size(), std::size_t(1));
        // The whole record is kept for comparison, so a write by any of the calls below would
        // show, whichever part of the record it touched.
        const state::ProgressRecord left = learner->progress();
        const int playedBefore = int(played.size());
        vm->start();
        copy(*vm, QStringLiteral("E"));
        vm->setMode(drills::block_practice_mode::Transmitir);
        vm->sendResult({true, {"E"}, {"E"}});
        vm->model();
        QCOMPARE(int(played.size()), playedBefore);
        QCOMPARE(vm->answers(), 0);
        QCOMPARE(learner->progress(), left);

        vm->setActive(true);
        QVERIFY(vm->available());
        QVERIFY(vm->entry().isEmpty());
        // Showing it again does not resume the old counts; the three answers went into the session
        // that was recorded.
        QCOMPARE(vm->answers(), 0);
    }
};

// Runs on a QCoreApplication, so the test needs no display; the view model is driven without any
// QML page.
QTEST_GUILESS_MAIN(BlockPracticeViewModelTest)
#include "block_practice_view_model_test.moc"

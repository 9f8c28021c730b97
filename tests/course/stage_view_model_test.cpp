// The stage screen's view model over a real learner database in a temporary folder: the block
// and phase it opens on, what a block offers, the celebration, the automatic advance and its
// cancellation, and what a reset from the dock leads to. Waits run on manual timers.

#include "course/curriculum.h"
#include "course/qml/course_dock_model.h"
#include "course/qml/stage_view_model.h"
#include "manual_timers.h"
#include "state/progress_queries.h"
#include "test_learner.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ritmora;
using namespace ritmora::course;

// Each test prepares the record through the helpers, calls open() to build the view model on it,
// then feeds results and moves the manual clock. Nothing waits in real time: a pending step fires
// only inside timers_->advance().
class StageViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestLearner> learner_;
    // Declared before the view model, which is handed a reference to these timers, so that even
    // plain member destruction takes the view model down first.
    std::unique_ptr<testing::ManualTimers> timers_;
    // Null until a test calls open(). A second open() replaces the object, which is how a test
    // sees the opening rules applied again to a changed record.
    std::unique_ptr<StageViewModel> vm_;

    state::ProgressStore& progress() { return learner_->progressStore(); }

    // The items of one block of a stage at their goals, in one write; `rxOnly` reaches only
    // the listening goal.
    void completeBlock(const Stage& stage, int block, bool rxOnly = false) {
        // The store hands over the current record and takes back the changed copy. Working from
        // that copy keeps the results of other blocks and stages.
        progress().set([&](const state::ProgressRecord& record) {
            state::ProgressRecord next = record;
            // The whole entry is replaced, not added to: with rxOnly the sendings go back to 0
            // even if the item had some.
            for (const StageItem& item : stage.blocks[std::size_t(block)])
                next.items[stage.id][item.text] = {stage.goal.rx, rxOnly ? 0 : stage.goal.tx, 0, 0};
            return next;
        });
    }
    void completeStage(const Stage& stage) {
        for (int b = 0; b < int(stage.blocks.size()); ++b)
            completeBlock(stage, b);
    }
    // One success short of completing the block: the last item lacks one sending.
    void nearlyCompleteBlock(const Stage& stage, int block) {
        // Completes the block and then takes one sending off its last item, so the stage's sending
        // goal must be at least 1. With a goal of 2/2 the last item ends at 2 heard and 1 sent.
        // These are two writes, and the tests make them before open(), so the view model never
        // sees the block complete in between.
        completeBlock(stage, block);
        const StageItem& last = stage.blocks[std::size_t(block)].back();
        progress().set([&](const state::ProgressRecord& record) {
            state::ProgressRecord next = record;
            next.items[stage.id][last.text].tx -= 1;
            return next;
        });
    }
    // Records a correct sending the way a single result arrives, adding one to the count. After
    // nearlyCompleteBlock() the first call completes the block, and a further call takes the item
    // past its goal.
    void sendLastItemOfBlock(const Stage& stage, int block) {
        state::recordItemResult(progress(), stage.id, stage.blocks[std::size_t(block)].back().text,
                                state::Direction::Tx, true);
    }
    // Tests that expect a step never switch this on: they rely on a new learner's settings having
    // it on already.
    void autoAdvance(bool on) {
        learner_->settle([on](state::Settings& s) { s.autoAdvance = on; });
    }
    // The learner comes last, so the stage, its number and its successor are already set when the
    // model first gets a record to read. Number 0 marks the bonus stage in the header, and an
    // empty next id means that no stage follows.
    void open(const QString& id, int number, const QString& next) {
        vm_ = std::make_unique<StageViewModel>();
        vm_->setTimers(*timers_);
        vm_->setStageNumber(number);
        vm_->setNextStageId(next);
        vm_->setStageId(id);
        vm_->setLearner(learner_->bridge());
    }
    // The slash is always added, so a screen without a stage reads as "transmissao/" with nothing
    // after it.
    QString route() {
        return learner_->bridge()->route()->screen() + "/" + learner_->bridge()->route()->stageId();
    }
    // What the dock does with a target the learner confirms.
    static bool resetFromDock(CourseDockModel& dock, const StageDockTarget& target) {
        // An invalid QVariant asks the dock to reset the whole stage; otherwise the list of texts
        // limits the reset to the items of one block.
        return dock.reset(target.wholeStage ? QVariant() : QVariant(target.texts));
    }

private slots:
    // Qt Test runs this before every test and before every data row, so no row inherits the
    // progress or timers of the one before.
    void init() {
        learner_ = std::make_unique<testing::TestLearner>();
        timers_ = std::make_unique<testing::ManualTimers>();
    }
    // The view model goes first because it was given the learner's bridge and the timers. The
    // timers can stay until the next init() replaces them, when nothing uses them.
    void cleanup() {
        vm_.reset();
        learner_.reset();
    }

    // Opens twice: on an empty record, then on one with two complete blocks and a single
    // recognition in the third. That one result is enough to open the third block on listening
    // instead of on the introduction.
    void opensOnTheCurrentBlockInThePhaseItsResultsCallFor() {
        open("alfabeto", 1, "numeros");
        QCOMPARE(vm_->selectedBlock(), 0);
        QCOMPARE(vm_->phase(), stage_phase::Conhecer);
        QCOMPARE(vm_->eyebrow(), QStringLiteral("Etapa 1 · As letras"));
        const Stage& letters = alfabetoStage();
        completeBlock(letters, 0);
        completeBlock(letters, 1);
        state::recordItemResult(progress(), "alfabeto", "S", state::Direction::Rx, true);
        // A new view model is needed here, because the test is about the block chosen on opening
        // and not about how an open screen reacts to results.
        open("alfabeto", 1, "numeros");
        QCOMPARE(vm_->selectedBlock(), 2);
        QCOMPARE(vm_->phase(), stage_phase::Ouvir);
        QCOMPARE(vm_->blocks().at(0).done, true);
        QCOMPARE(vm_->blocks().at(2).label, QStringLiteral("Lição 3"));
        // The fourth block stays closed while the third is unfinished.
        QCOMPARE(vm_->blocks().at(3).open, false);
        // The review holds the letters of the two blocks before the selected one, in course order.
        // S is left out although it has a result, because it belongs to the current block.
        QCOMPARE(vm_->reviewTexts(), (QStringList{"E", "T", "I", "M", "A", "N"}));
    }

    // A completed block reopens on the listening drill, while a block without results opens on the
    // introduction.
    void selectingABlockChoosesItsPhase() {
        const Stage& letters = alfabetoStage();
        completeBlock(letters, 0);
        open("alfabeto", 1, "numeros");
        QCOMPARE(vm_->selectedBlock(), 1);
        QVERIFY(vm_->selectBlock(0));
        QCOMPARE(vm_->phase(), stage_phase::Ouvir);
        QVERIFY(vm_->selectBlock(1));
        QCOMPARE(vm_->phase(), stage_phase::Conhecer);
        // A locked block cannot be chosen.
        QVERIFY(!vm_->selectBlock(4));
        // A refused choice must leave the selection where it was, not only return false.
        QCOMPARE(vm_->selectedBlock(), 1);
    }

    void theFirstLessonOfTheLettersHasNoPractice() {
        open("alfabeto", 1, "numeros");
        QVERIFY(!vm_->practiceOffered());
        QCOMPARE(vm_->phaseOptions().size(), 3);
        // A phase that the block does not offer is ignored, so the view model stays in the phase
        // it had.
        vm_->setPhase(stage_phase::Palavras);
        QCOMPARE(vm_->phase(), stage_phase::Conhecer);
        // The second block can be chosen only once the first is complete. It then gains the
        // practice as a fourth option after the three fixed ones.
        completeBlock(alfabetoStage(), 0);
        QVERIFY(vm_->selectBlock(1));
        QVERIFY(vm_->practiceOffered());
        QCOMPARE(vm_->phaseOptions().last().label, QStringLiteral("4 · Palavras"));
    }

    // Only the two drills step on by themselves. In the introduction and the practice the learner
    // still gets the banner and its button, but the screen stays put.
    void aCompletedBlockStepsToTheNextOneOnlyFromTheDrills_data() {
        QTest::addColumn<stage_phase::Value>("phase");
        QTest::addColumn<bool>("steps");
        QTest::newRow("ouvir") << stage_phase::Ouvir << true;
        QTest::newRow("transmitir") << stage_phase::Transmitir << true;
        QTest::newRow("conhecer") << stage_phase::Conhecer << false;
        QTest::newRow("palavras") << stage_phase::Palavras << false;
    }
    void aCompletedBlockStepsToTheNextOneOnlyFromTheDrills() {
        QFETCH(stage_phase::Value, phase);
        QFETCH(bool, steps);
        const Stage& letters = alfabetoStage();
        // With the first block complete and the second one sending short, the screen opens on the
        // second, and a single result then completes it.
        completeBlock(letters, 0);
        nearlyCompleteBlock(letters, 1);
        open("alfabeto", 1, "numeros");
        QCOMPARE(vm_->selectedBlock(), 1);
        vm_->setPhase(phase);
        QCOMPARE(vm_->phase(), phase);
        // Attached after the phase is set, so it counts only the banners that the results bring
        // up.
        QSignalSpy banner(vm_.get(), &StageViewModel::bannerAppeared);
        sendLastItemOfBlock(letters, 1);
        QVERIFY(vm_->blockComplete());
        // Spoken once: later results of the same block do not bring it up again.
        sendLastItemOfBlock(letters, 1);
        QCOMPARE(banner.count(), 1);
        QCOMPARE(vm_->bannerTitle(), QStringLiteral("Lição 2 concluída!"));
        // One alert, read without a stray point after the exclamation.
        QVERIFY(vm_->bannerSpoken().startsWith(QStringLiteral("Lição 2 concluída! ")));
        QVERIFY(!vm_->bannerSpoken().contains(QStringLiteral("!.")));
        QVERIFY(vm_->bannerSpoken().contains(vm_->bannerText().trimmed()));
        QCOMPARE(vm_->nextBlockButton(), QStringLiteral("Lição 3"));
        // The banner offers the next block in every phase, but the dock announces a step only
        // where one is really pending.
        QCOMPARE(vm_->dockStatus(), steps ? QStringLiteral("Indo para Lição 3…") : QString());
        // Pins the delay to exactly 1800 ms: nothing has moved after 1799, and the next
        // millisecond makes the step.
        timers_->advance(1799);
        QCOMPARE(vm_->selectedBlock(), 1);
        timers_->advance(1);
        QCOMPARE(vm_->selectedBlock(), steps ? 2 : 1);
        // Empty in every row by now: the step has either been made or was never pending.
        QCOMPARE(vm_->dockStatus(), QString());
        if (steps)
            QCOMPARE(vm_->phase(), stage_phase::Conhecer);
    }

    void changingThePhaseOrTheSettingOrLeavingCancelsTheStep_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("phase") << 0;
        QTest::newRow("autoAdvance off") << 1;
        QTest::newRow("screen hidden") << 2;
        QTest::newRow("another block") << 3;
    }
    // Each row starts from the same pending step and cancels it in one way, chosen by the number
    // in its data row.
    void changingThePhaseOrTheSettingOrLeavingCancelsTheStep() {
        QFETCH(int, how);
        const Stage& letters = alfabetoStage();
        completeBlock(letters, 0);
        nearlyCompleteBlock(letters, 1);
        open("alfabeto", 1, "numeros");
        vm_->setPhase(stage_phase::Transmitir);
        sendLastItemOfBlock(letters, 1);
        // Shows that a step was really waiting; without this check the rest would pass even if
        // none had ever been planned.
        QVERIFY(!vm_->pendingLabel().isEmpty());
        if (how == 0)
            vm_->setPhase(stage_phase::Ouvir);
        else if (how == 1)
            autoAdvance(false);
        else if (how == 2)
            vm_->setActive(false);
        else
            vm_->selectBlock(0);
        QCOMPARE(vm_->pendingLabel(), QString());
        // Read after the cancelling action, because choosing another block moves the selection
        // itself: it is 0 in that row and 1 in the others.
        const int block = vm_->selectedBlock();
        // Well past the 1800 ms delay, so a step that survived would have fired by now.
        timers_->advance(5000);
        QCOMPARE(vm_->selectedBlock(), block);
        // The timer itself must be gone, not merely have no effect when it fires.
        QCOMPARE(timers_->pending(), 0);
    }

    // Hidden, the screen follows no record: the block completed meanwhile (on another screen)
    // starts no step and the figures wait; shown again, the stage opens on its current block.
    void aHiddenScreenFollowsNoRecordAndReopensWhenShown() {
        const Stage& letters = alfabetoStage();
        nearlyCompleteBlock(letters, 0);
        open("alfabeto", 1, "numeros");
        vm_->setPhase(stage_phase::Transmitir);
        vm_->setActive(false);
        // Attached after hiding, so a change signalled by setActive(false) itself is not counted.
        QSignalSpy changed(vm_.get(), &StageViewModel::changed);
        sendLastItemOfBlock(letters, 0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!vm_->blockComplete());
        QCOMPARE(vm_->pendingLabel(), QString());
        QCOMPARE(timers_->pending(), 0);

        // Showing the screen picks the current block afresh, now the second, in its introduction.
        // The completion that happened meanwhile must not start a step as well, which would carry
        // the learner one block too far.
        vm_->setActive(true);
        QCOMPARE(vm_->selectedBlock(), 1);
        QCOMPARE(vm_->phase(), stage_phase::Conhecer);
        QCOMPARE(timers_->pending(), 0);
        QVERIFY(vm_->blocks().at(0).done);
    }

    // Reaching the listening goal alone changes the phase and not the block: with sendings at 0
    // the block is heard but not complete.
    void aHeardBlockMovesOnToSending() {
        const Stage& letters = alfabetoStage();
        open("alfabeto", 1, "numeros");
        vm_->setPhase(stage_phase::Ouvir);
        completeBlock(letters, 0, /*rxOnly=*/true);
        QVERIFY(vm_->blockHeard());
        QCOMPARE(vm_->dockStatus(), QStringLiteral("Indo para Transmitir…"));
        timers_->advance(1800);
        QCOMPARE(vm_->phase(), stage_phase::Transmitir);
    }

    // The letters have seven blocks. The first six are completed and the last lacks one sending,
    // so a single result completes both the block and the stage.
    void theLastBlockOfAStageOpensTheNextStage() {
        const Stage& letters = alfabetoStage();
        for (int b = 0; b < 6; ++b)
            completeBlock(letters, b);
        nearlyCompleteBlock(letters, 6);
        open("alfabeto", 1, "numeros");
        vm_->setPhase(stage_phase::Transmitir);
        sendLastItemOfBlock(letters, 6);
        QCOMPARE(vm_->bannerTitle(), QStringLiteral("As letras: etapa concluída!"));
        QCOMPARE(vm_->nextStageButton(), QStringLiteral("Próxima: Os números"));
        QCOMPARE(vm_->dockStatus(), QStringLiteral("Indo para Os números…"));
        timers_->advance(1800);
        // The step goes to the stage id passed to open() as the next one, through the learner's
        // route, and not to another block.
        QCOMPARE(route(), QStringLiteral("etapa/numeros"));
    }

    // Both stages end without a successor, the last one on the trail and the bonus stage, but they
    // close with different words.
    void theLastStageOffersQsosAndNoStep_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("sinais") << "sinais"
                                << "Excelente trabalho. Siga para a próxima etapa.";
        QTest::newRow("bonus") << "abreviacoes"
                               << "Excelente trabalho. Você já ouve e transmite todas as "
                                  "abreviações do CW.";
    }
    void theLastStageOffersQsosAndNoStep() {
        QFETCH(QString, id);
        QFETCH(QString, text);
        const Stage& stage = id == "sinais" ? sinaisStage() : bonusStage();
        const int last = int(stage.blocks.size()) - 1;
        for (int b = 0; b < last; ++b)
            completeBlock(stage, b);
        nearlyCompleteBlock(stage, last);
        // The empty next id is what leaves the view model with nowhere to step to. The number only
        // matters to the header, with 0 for the bonus stage.
        open(id, id == "sinais" ? 5 : 0, "");
        QCOMPARE(vm_->selectedBlock(), last);
        vm_->setPhase(stage_phase::Transmitir);
        sendLastItemOfBlock(stage, last);
        QVERIFY(vm_->stageComplete());
        QCOMPARE(vm_->bannerText(), text);
        QCOMPARE(vm_->qsoButton(), QStringLiteral("Praticar QSOs"));
        QCOMPARE(vm_->nextBlockButton(), QString());
        QCOMPARE(vm_->nextStageButton(), QString());
        QCOMPARE(vm_->pendingLabel(), QString());
        // No timer may be running even though the block was completed from a drill with the
        // automatic advance on.
        QCOMPARE(timers_->pending(), 0);
        vm_->practiseQsos();
        QCOMPARE(route(), QStringLiteral("transmissao/"));
    }

    void resettingOneLessonKeepsTheBlockAndTheWholeStageGoesToTheFirst() {
        const Stage& letters = alfabetoStage();
        completeBlock(letters, 0);
        completeBlock(letters, 1);
        state::recordItemResult(progress(), "alfabeto", "S", state::Direction::Rx, true);
        open("alfabeto", 1, "numeros");
        // The current block is the third, where S has a result. Going back to the second makes it
        // the one that the dock's first target refers to.
        QVERIFY(vm_->selectBlock(1));
        CourseDockModel dock;
        dock.setLearner(learner_->bridge());
        dock.setStageId("alfabeto");

        // The targets come in a fixed order here: first the selected block, then the whole stage.
        const StageDockTarget lesson = vm_->dockTargets().at(0);
        QCOMPARE(lesson.label, QStringLiteral("a lição 2 · Dois sinais"));
        QVERIFY(resetFromDock(dock, lesson));
        // The dock only clears the record; this call then tells the view model where to go. False
        // keeps the selected block and returns it to its introduction, true goes back to the first
        // block.
        vm_->afterReset(false);
        QCOMPARE(vm_->selectedBlock(), 1);
        QCOMPARE(vm_->phase(), stage_phase::Conhecer);
        const state::ProgressRecord after = learner_->progress();
        QCOMPARE(state::itemStats(after, "alfabeto", "I").rx, 0);
        QCOMPARE(state::itemStats(after, "alfabeto", "E").rx, letters.goal.rx);

        const StageDockTarget whole = vm_->dockTargets().at(1);
        QCOMPARE(whole.label, QStringLiteral("a etapa inteira"));
        QVERIFY(resetFromDock(dock, whole));
        vm_->afterReset(true);
        QCOMPARE(vm_->selectedBlock(), 0);
        QCOMPARE(vm_->phase(), stage_phase::Conhecer);
        QCOMPARE(learner_->item("alfabeto", "E").rx, 0);
        QCOMPARE(learner_->item("alfabeto", "S").rx, 0);
    }

    // The same view model is given another stage while a step is pending. The step belonged to the
    // old stage and must not move the new one.
    void aNewStageStartsAfresh() {
        const Stage& letters = alfabetoStage();
        completeBlock(letters, 0);
        nearlyCompleteBlock(letters, 1);
        open("alfabeto", 1, "numeros");
        vm_->setPhase(stage_phase::Ouvir);
        sendLastItemOfBlock(letters, 1);
        QVERIFY(!vm_->pendingLabel().isEmpty());
        // Same order as in open(): the number and the successor are set before the stage id, so
        // the new stage is not paired with the old one's values.
        vm_->setStageNumber(0);
        vm_->setNextStageId("");
        vm_->setStageId("abreviacoes");
        QCOMPARE(vm_->pendingLabel(), QString());
        QCOMPARE(vm_->selectedBlock(), 0);
        QCOMPARE(vm_->phase(), stage_phase::Conhecer);
        QCOMPARE(vm_->eyebrow(), QStringLiteral("Bônus · Abreviações"));
        QCOMPARE(vm_->blockCount(), 20);
        // The bonus stage opens every block and names them by their lessons.
        const StageBlockRow last = vm_->blocks().last();
        QVERIFY(last.open);
        QCOMPARE(last.caption, QStringLiteral("Clubes e gírias"));
        // Lets the old delay run out, to show that the step from the previous stage was dropped.
        timers_->advance(5000);
        QCOMPARE(vm_->selectedBlock(), 0);
    }

    void chipsCountTheRawResults() {
        // Three recognitions against a goal of 2, to go past the goal on purpose.
        state::recordItemResult(progress(), "sinais", "<SK>", state::Direction::Rx, true);
        state::recordItemResult(progress(), "sinais", "<SK>", state::Direction::Rx, true);
        state::recordItemResult(progress(), "sinais", "<SK>", state::Direction::Rx, true);
        open("sinais", 5, "");
        // The second block can be chosen here although the first has no results; its only results
        // are those of the item recorded above.
        QVERIFY(vm_->selectBlock(1));
        const StageChipRow chip = vm_->chips().at(2);
        // The item is stored as "<SK>", but the chip shows it without the angle brackets.
        QCOMPARE(chip.text, QStringLiteral("SK"));
        QCOMPARE(chip.tooltip, QStringLiteral("SK: ouvir 3/2, transmitir 0/2"));
        // The bar caps each direction at its goal while the tooltip does not: 2 of 2 heard and 0
        // of 2 sent make 2/4 = 0.5. Counting the raw 3 would give 0.75.
        QCOMPARE(chip.progress, 0.5);
        QCOMPARE(vm_->dockTargets().at(0).label, QStringLiteral("o bloco 2"));
    }
};

// Runs the tests with a core application only, so no display is needed. The class with Q_OBJECT is
// defined in this .cpp, so its generated moc code has to be included below.
QTEST_GUILESS_MAIN(StageViewModelTest)
#include "stage_view_model_test.moc"

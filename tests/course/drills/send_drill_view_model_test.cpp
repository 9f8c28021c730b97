// The sending drill over a learner on a real SQLite file, fed by a real send target: what a
// result records, the guide rule and the next item.

#include "course/curriculum.h"
#include "course/drills/send_drill_view_model.h"
#include "drill_widgets/qml/send_target_view_model.h"
#include "manual_timers.h"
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
    testing::ManualTimers timers;

    std::unique_ptr<SendDrillViewModel> open(const char* stageId, int block = 0) {
        auto vm = std::make_unique<SendDrillViewModel>();
        vm->setRandom([] { return 0.5; });
        vm->setLearner(learner->bridge());
        vm->setStageId(QString::fromLatin1(stageId));
        vm->setBlockIndex(block);
        return vm;
    }

    // A send target on the drill's item, wired as the drill's QML wires it.
    std::unique_ptr<SendTargetViewModel> targetFor(SendDrillViewModel& drill) {
        auto target = std::make_unique<SendTargetViewModel>();
        target->setTimers(timers);
        target->setText(drill.itemText());
        QObject::connect(target.get(), &SendTargetViewModel::result, &drill,
                         &SendDrillViewModel::sendResult);
        QObject::connect(&drill, &SendDrillViewModel::changed, target.get(),
                         [t = target.get(), d = &drill] { t->setText(d->itemText()); });
        return target;
    }

private slots:
    void init() { learner = std::make_unique<testing::TestLearner>(); }
    void cleanup() { learner.reset(); }

    void aWrongSendKeepsTheItemAndTurnsTheGuideOn() {
        // Sent right once already: the guide starts off.
        for (const char* text : {"E", "T"})
            state::recordItemResult(learner->progressStore(), "alfabeto", text,
                                    state::Direction::Tx, true);
        auto vm = open("alfabeto");
        QVERIFY(!vm->showGuide());
        auto target = targetFor(*vm);
        const QString item = vm->itemText();
        target->accept(item == QStringLiteral("E") ? QStringLiteral("*") : QStringLiteral("E"));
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
        auto target = targetFor(*vm);
        target->accept(QStringLiteral("<SK>"));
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
        vm->sendResult(false, {"C", "X"}, {"C", "Q"});
        QCOMPARE(learner->character("C").txOk, 1);
        QCOMPARE(learner->character("Q").txTotal, 1);
        QCOMPARE(learner->character("Q").txOk, 0);
        QCOMPARE(learner->character("X").txTotal, 0);
        QCOMPARE(vm->lastResult(), QStringLiteral("Você enviou CX — tente de novo"));
        QVERIFY(learner->progress().sessions.empty());
    }

    void modelPlaysAtTheKeyerSpeed() {
        learner->settle([](state::Settings& s) { s.keyerWpm = 22; });
        auto vm = open("alfabeto");
        QSignalSpy played(vm.get(), &SendDrillViewModel::playRequested);
        vm->model();
        QCOMPARE(played.count(), 1);
        QCOMPARE(played.at(0).at(0).toString(), vm->itemText());
        QCOMPARE(played.at(0).at(1).toDouble(), 22.0);
    }
};

QTEST_GUILESS_MAIN(SendDrillViewModelTest)
#include "send_drill_view_model_test.moc"

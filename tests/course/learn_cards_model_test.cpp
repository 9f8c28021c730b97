// The learning cards: the delayed play of each card, Enter's way forward, and where the
// mastery of a card leads, over the cards of real lessons. Waits run on manual timers.

#include "course/curriculum.h"
#include "course/qml/learn_cards_model.h"
#include "course/qml/stage_view_model.h"
#include "manual_timers.h"
#include "morse/tokens.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_stores.h"
#include "state/memory_key_value_store.h"
#include "state/settings_store.h"

#include <QSignalSpy>
#include <QTest>

using namespace ritmora;
using namespace ritmora::course;

class LearnCardsModelTest : public QObject {
    Q_OBJECT

    // The cards of one lesson, as the stage screen gives them.
    static QList<StageCardRow> lessonCards(const QString& stageId, int block) {
        state::MemoryKeyValueStore storage;
        state::LearnerStores stores(storage);
        ritmora::state::LearnerStateBridge bridge(stores);
        StageViewModel stage;
        stage.setStageId(stageId);
        stage.setLearner(&bridge);
        state::updateSettings(stores.settings, [](state::Settings& s) { s.unlockAll = true; });
        stage.selectBlock(block);
        return stage.cards();
    }

    struct Cards {
        testing::ManualTimers timers;
        LearnCardsModel model;
        QStringList played;

        Cards(const QList<StageCardRow>& cards, bool autoAdvance) {
            model.setTimers(timers);
            model.setAutoAdvance(autoAdvance);
            QObject::connect(&model, &LearnCardsModel::playRequested, &model,
                             [this](const QString& text) { played.append(text); });
            model.setCards(cards);
        }
        QString shown() const { return model.textAt(model.index()); }
    };

private slots:
    void eachCardPlaysItsItemAfter350msUnlessAnotherShowsFirst() {
        Cards cards(lessonCards("alfabeto", 1), true); // I M A N
        QCOMPARE(cards.model.counter(), QStringLiteral("1 / 4"));
        cards.timers.advance(349);
        QVERIFY(cards.played.isEmpty());
        cards.timers.advance(1);
        QCOMPARE(cards.played, QStringList{"I"});
        cards.model.step(1);
        cards.timers.advance(200);
        cards.model.step(1);
        cards.timers.advance(350);
        QCOMPARE(cards.played, (QStringList{"I", "A"}));
        // Clamped at the ends: no new card, nothing played again.
        cards.model.show(3);
        cards.timers.advance(350);
        cards.model.step(1);
        cards.timers.advance(350);
        QCOMPARE(cards.played, (QStringList{"I", "A", "N"}));
        cards.model.replay();
        QCOMPARE(cards.played.last(), QStringLiteral("N"));
    }

    void enterMovesOnAndLeavesFromTheLastCard() {
        Cards cards(lessonCards("alfabeto", 0), true); // E T
        QSignalSpy finished(&cards.model, &LearnCardsModel::finished);
        cards.model.forward();
        QCOMPARE(cards.shown(), QStringLiteral("T"));
        QVERIFY(cards.model.last());
        QCOMPARE(finished.count(), 0);
        cards.model.forward();
        QCOMPARE(finished.count(), 1);
    }

    void masteryGoesToTheMirrorFirstThenTheNextOneLeft() {
        Cards cards(lessonCards("alfabeto", 1), true); // I M A N: I-M and A-N are mirrors
        cards.model.show(2);                           // A
        cards.model.masterCurrent();
        QCOMPARE(cards.shown(), QStringLiteral("N"));
        cards.model.masterCurrent(); // N's mirror A is done: the next left, wrapping to I
        QCOMPARE(cards.shown(), QStringLiteral("I"));
        cards.model.masterCurrent();
        QCOMPARE(cards.shown(), QStringLiteral("M"));
        QCOMPARE(cards.model.masteredFlags(), (QList<bool>{true, false, true, true}));
    }

    void everyCardMasteredLeavesOnlyWithAutomaticAdvance_data() {
        QTest::addColumn<bool>("autoAdvance");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void everyCardMasteredLeavesOnlyWithAutomaticAdvance() {
        QFETCH(bool, autoAdvance);
        Cards cards(lessonCards("codigos", 0), autoAdvance); // CQ DE K PSE: no mirrors
        QSignalSpy finished(&cards.model, &LearnCardsModel::finished);
        for (int i = 0; i < 4; ++i)
            cards.model.masterCurrent();
        QCOMPARE(finished.count(), autoAdvance ? 1 : 0);
        // Without it the learner stays on the last card mastered.
        QCOMPARE(cards.shown(), QStringLiteral("PSE"));
    }

    void lessonRowsCarryThePatternsAndThePairs() {
        const QList<StageCardRow> letters = lessonCards("alfabeto", 1);
        QCOMPARE(letters.at(0).mirror, QStringLiteral("M"));
        QCOMPARE(letters.at(1).linked, true);
        QCOMPARE(letters.at(1).pattern, QStringLiteral("--"));
        const StageCardRow cq = lessonCards("codigos", 0).at(0);
        QCOMPARE(cq.pattern, QString());
        QCOMPARE(cq.tokens.size(), 2);
        QCOMPARE(cq.tokens.at(1).spoken, QString::fromStdString(morse::spokenPattern("--.-")));
        QCOMPARE(cq.shortMeaning, QStringLiteral("chamada geral"));
    }
};

QTEST_GUILESS_MAIN(LearnCardsModelTest)
#include "learn_cards_model_test.moc"

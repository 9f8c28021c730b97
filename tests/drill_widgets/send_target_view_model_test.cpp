// The send target's judging over hand-run timers: right and wrong attempts, the pause before
// the result, a new text cancelling what was pending, and listening to the paddle on the real
// engine only while active.

#include "drill_widgets/qml/send_target_view_model.h"
#include "manual_timers.h"
#include "pumped_engine.h"

#include <QSignalSpy>
#include <QTest>

using namespace ritmora;
using drill_widgets::SendTargetViewModel;

// Time moves only when a test advances the shared timers, so the pauses are checked to the
// millisecond without waiting.
class SendTargetViewModelTest : public QObject {
    Q_OBJECT

    testing::ManualTimers timers;

    void key(SendTargetViewModel& vm, const QStringList& characters) {
        for (const QString& c : characters)
            vm.accept(c);
    }

    // The results the target hands its owner.
    struct Results {
        std::vector<drill_widgets::SendResult> got;
        // The connected lambda keeps this object's address, so it must stay in place while results
        // can still arrive. Tests create it before keying so as not to miss one.
        explicit Results(SendTargetViewModel& vm) {
            QObject::connect(&vm, &SendTargetViewModel::result, &vm,
                             [this](const drill_widgets::SendResult& r) { got.push_back(r); });
        }
    };

    // Turns the tokens of a result into the string list the view model exposes, so the two can be
    // compared directly.
    static QStringList listOf(const std::vector<morse::Token>& tokens) {
        QStringList list;
        for (const morse::Token& token : tokens)
            list << QString::fromStdString(token);
        return list;
    }

private slots:
    // A right attempt is reported after 900 ms, while a wrong one stays in view for 1500.
    void judgesAtTheCountThenReportsAfterThePause_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keyed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("pause");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("right, word space ignored")
            << "CQ DE" << QStringList{"C", "Q", " ", "D", "E"} << true << 900
            << QStringList{"C", "Q", "D", "E"};
        QTest::newRow("wrong") << "CQ" << QStringList{"C", "*"} << false << 1500
                               << QStringList{"C", "*"};
        QTest::newRow("one prosign completes a prosign item")
            << "<SK>" << QStringList{"<SK>"} << true << 900 << QStringList{"<SK>"};
        QTest::newRow("error sign after the last character changes nothing")
            << "ET" << QStringList{"E", "A", "<HH>"} << false << 1500 << QStringList{"E", "A"};
    }
    void judgesAtTheCountThenReportsAfterThePause() {
        QFETCH(QString, text);
        QFETCH(QStringList, keyed);
        QFETCH(bool, ok);
        QFETCH(int, pause);
        QFETCH(QStringList, sent);

        SendTargetViewModel vm;
        vm.setTimers(timers);
        vm.setText(text);
        QSignalSpy judged(&vm, &SendTargetViewModel::judged);
        Results result(vm);
        key(vm, keyed);

        // Judged once, even in the row where an error sign follows the last character.
        QCOMPARE(judged.count(), 1);
        QCOMPARE(judged.at(0).at(0).toBool(), ok);
        QVERIFY(vm.locked());
        QVERIFY(!vm.spokenVerdict().isEmpty());
        vm.erase(); // locked: changes nothing
        QCOMPARE(vm.sent(), sent);

        // One millisecond short of the pause nothing has arrived; the next one brings the result,
        // so 899 and then 1 for a right attempt.
        timers.advance(pause - 1);
        QCOMPARE(result.got.size(), std::size_t(0));
        timers.advance(1);
        QCOMPARE(result.got.size(), std::size_t(1));
        QCOMPARE(result.got[0].ok, ok);
        QCOMPARE(listOf(result.got[0].sent), sent);
        QCOMPARE(listOf(result.got[0].expected), vm.expected());
        // Reporting also clears the attempt, and the same text is ready to be keyed again.
        QVERIFY(!vm.locked());
        QCOMPARE(vm.sentCount(), 0);
    }

    // Each position shows what happened there; the sent character sits under a wrong one.
    void cellsShowEachPosition() {
        SendTargetViewModel vm;
        vm.setTimers(timers);
        vm.setText(QStringLiteral("AB <SK>"));
        vm.accept(QStringLiteral("A"));
        auto cells = vm.cells();
        // Three tokens are expected but there are four cells, since the word space gets one of its
        // own. Cell indexes after a space therefore run ahead of token positions.
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells[0].state, drill_widgets::send_cell_state::Right);
        QCOMPARE(cells[1].state, drill_widgets::send_cell_state::Current);
        QVERIFY(cells[2].space);
        // The cell drops the angle brackets of a prosign, and its pattern is run together as one
        // character.
        QCOMPARE(cells[3].text, QStringLiteral("SK"));
        QCOMPARE(cells[3].pattern, QStringLiteral("...-.-"));
        QCOMPARE(cells[3].state, drill_widgets::send_cell_state::Waiting);

        // The unreadable token is shown as a question mark. The prosign after it is the third
        // token, which completes the count and makes the spoken verdict available.
        vm.accept(QStringLiteral("*"));
        vm.accept(QStringLiteral("<AS>"));
        cells = vm.cells();
        QCOMPARE(cells[1].state, drill_widgets::send_cell_state::Wrong);
        QCOMPARE(cells[1].sent, QStringLiteral("?"));
        QCOMPARE(cells[3].sent, QStringLiteral("AS"));
        QVERIFY(vm.spokenVerdict().contains(QStringLiteral("AB")));
    }

    void backspaceAndTheErrorSignTakeBack() {
        SendTargetViewModel vm;
        vm.setTimers(timers);
        vm.setText(QStringLiteral("ABCD"));
        // The X is removed by erase and the Y by the error sign, leaving A and B. Two of four
        // positions are filled, so nothing is judged yet.
        key(vm, {"A", "X"});
        vm.erase();
        key(vm, {"B", "Y", "<HH>"});
        QCOMPARE(vm.sent(), (QStringList{"A", "B"}));
        QVERIFY(!vm.locked());
    }

    void aNewTextStartsAfreshAndCancelsTheResult() {
        SendTargetViewModel vm;
        vm.setTimers(timers);
        vm.setText(QStringLiteral("E"));
        Results result(vm);
        // One wrong token judges the one-letter text and starts the pause, so a result is pending
        // when the text changes.
        vm.accept(QStringLiteral("T"));
        QVERIFY(vm.locked());
        vm.setText(QStringLiteral("T"));
        QVERIFY(!vm.locked());
        QCOMPARE(vm.sentCount(), 0);
        // Well past either pause, so a result that had survived the new text would have arrived by
        // now.
        timers.advance(5000);
        QCOMPARE(result.got.size(), std::size_t(0));
        QCOMPARE(timers.pending(), 0);
    }

    // The paddle reaches the target through its own keyed-text session, opened only while it
    // is active: the pattern being keyed shows, and inactive it hears nothing, forgets the
    // attempt in progress and owes no result.
    void listensToThePaddleOnlyWhileActive() {
        // Declared before the view model, so the engine outlives the session opened on it.
        testing::PumpedEngine audio;
        SendTargetViewModel vm;
        vm.setTimers(timers);
        vm.setEngine(&audio.engine());
        vm.setText(QStringLiteral("ET"));
        Results result(vm);
        QVERIFY(!vm.listening()); // made inactive: its owner decides
        audio.key({"."});
        QCOMPARE(vm.sentCount(), 0);

        vm.setActive(true);
        QVERIFY(vm.listening());
        QSignalSpy pending(&vm, &SendTargetViewModel::pendingChanged);
        // The dot and the space finish an E. The dash that follows is keyed without a gap to end
        // it, so it shows as pending and not yet as a T.
        audio.key({".", " "});
        audio.keyElements("-");
        QCOMPARE(vm.sent(), QStringList{"E"});
        QCOMPARE(vm.pending(), QStringLiteral("-"));
        // A lower limit only: the dot of the E and the later dash each change the pending pattern.
        QVERIFY(pending.count() >= 2);

        // Going inactive drops both the finished E and the half-keyed dash.
        vm.setActive(false);
        QVERIFY(!vm.listening());
        QCOMPARE(vm.sentCount(), 0);
        QCOMPARE(vm.pending(), QString());
        // These two characters would complete the text if they were heard, so the empty attempt
        // and the missing result show that the session is closed.
        audio.key({".", "-"});
        timers.advance(5000);
        QCOMPARE(vm.sentCount(), 0);
        QCOMPARE(result.got.size(), std::size_t(0));

        // Judged, then hidden during the pause: the result never comes.
        vm.setActive(true);
        audio.key({".", "-"});
        QVERIFY(vm.resultPending());
        vm.setActive(false);
        QVERIFY(!vm.resultPending());
        QCOMPARE(timers.pending(), 0);
        timers.advance(5000);
        QCOMPARE(result.got.size(), std::size_t(0));

        // The same keying, now left active through the pause, does report. The earlier silence
        // therefore came from going inactive and not from the keying.
        vm.setActive(true);
        audio.key({".", "-"});
        timers.advance(900);
        QCOMPARE(result.got.size(), std::size_t(1));
        QVERIFY(result.got[0].ok);
    }
};

QTEST_GUILESS_MAIN(SendTargetViewModelTest)
#include "send_target_view_model_test.moc"

// The repeat-after-me strip: what it keeps of the keyed characters, when it judges, how it
// replays and reopens, and when it reports mastery. Waits run on manual timers.

#include "course/qml/repeat_try_model.h"
#include "manual_timers.h"
#include "pumped_engine.h"

#include <QSignalSpy>
#include <QTest>

using ritmora::course::RepeatTryModel;
using ritmora::testing::ManualTimers;
using ritmora::testing::PumpedEngine;

// Each test builds its own strip, so attempts, streaks and pending waits never carry over to the
// next. The slot ending in _data feeds the test of the same name, which Qt Test runs once per row.
class RepeatTryModelTest : public QObject {
    Q_OBJECT

    // The player's side: a replay starts the sound, `finish` ends it.
    struct Strip {
        // Declared before the model, so it is destroyed after it and the model never outlives the
        // timers it was given.
        ManualTimers timers;
        RepeatTryModel model;
        int replays = 0;

        explicit Strip(const QString& text, int goal = 0) {
            // Set before any key can start a wait, so the waits pass only when a test advances the
            // timers.
            model.setTimers(timers);
            model.setText(text);
            model.setGoal(goal);
            // The handler answers inside the signal: by the time `advance` returns, the model
            // already counts as playing, and it stays so until `finish`. It captures `this`, so a
            // strip must stay where it was built.
            QObject::connect(&model, &RepeatTryModel::replayRequested, &model, [this] {
                ++replays;
                model.setPlaying(true);
            });
        }
        void send(const QStringList& characters) {
            for (const QString& ch : characters)
                model.receive(ch);
        }
        void finish() { model.setPlaying(false); }
    };

private slots:
    void keepsWhatIsSentUntilTheCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keyed");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("judged");
        QTest::newRow("error sign with nothing sent")
            << "CQ" << QStringList{"<HH>"} << QStringList{} << false;
        // X is kept, the error sign removes it, then C is kept: one of two characters, so nothing
        // is judged yet.
        QTest::newRow("error sign takes the last back")
            << "CQ" << QStringList{"X", "<HH>", "C"} << QStringList{"C"} << false;
        QTest::newRow("word spaces are ignored")
            << "CQ" << QStringList{" ", "C", " "} << QStringList{"C"} << false;
        QTest::newRow("the unknown pattern counts as a character")
            << "CQ" << QStringList{"*"} << QStringList{"*"} << false;
        // Q fills the count of two and the attempt is judged at once. The error sign can then no
        // longer take the Q back, and K is dropped.
        QTest::newRow("judged at the count, later keys ignored")
            << "CQ" << QStringList{"C", "Q", "<HH>", "K"} << QStringList{"C", "Q"} << true;
        // Four characters of text but one expected token, so a single key reaches the count.
        QTest::newRow("one prosign is one token")
            << "<SK>" << QStringList{"<SK>"} << QStringList{"<SK>"} << true;
        // Three tokens are expected from four characters of text, so the second N judges the
        // attempt.
        QTest::newRow("blanks of the text are not expected")
            << "5 NN" << QStringList{"5", "N", "N"} << QStringList{"5", "N", "N"} << true;
    }
    void keepsWhatIsSentUntilTheCount() {
        QFETCH(QString, text);
        QFETCH(QStringList, keyed);
        QFETCH(QStringList, kept);
        QFETCH(bool, judged);
        Strip strip(text);
        strip.send(keyed);
        QCOMPARE(strip.model.sentCharacters(), kept);
        // The timers are never advanced here, so a judged strip is still in its pause and stays
        // locked.
        QCOMPARE(strip.model.locked(), judged);
        QCOMPARE(strip.model.attempts(), judged ? 1 : 0);
    }

    void keyingWhileTheItemPlaysIsIgnored() {
        Strip strip("K");
        strip.model.setPlaying(true);
        QCOMPARE(strip.model.prompt(), QStringLiteral("ouça…"));
        // K is the whole text, so had it been heard, this one key would have made an attempt.
        strip.send({"K"});
        QVERIFY(strip.model.sentCharacters().isEmpty());
        QCOMPARE(strip.model.attempts(), 0);
        strip.finish();
        QCOMPARE(strip.model.prompt(), QStringLiteral("repita o que ouviu"));
        PumpedEngine audio;
        strip.model.setEngine(&audio.engine());
        // These elements stay an unfinished character, which shows as pending and clears the
        // prompt, while `key` below delivers whole characters.
        audio.keyElements("-.");
        QCOMPARE(strip.model.pending(), QStringLiteral("-."));
        QCOMPARE(strip.model.prompt(), QString());
    }

    // The strip decodes the paddle itself, and only while its screen shows it: hidden, it
    // drops what was half sent and its replay, and keying then reaches nothing.
    void hearsThePaddleOnlyWhileActive() {
        PumpedEngine audio;
        Strip strip("KA");
        strip.model.setEngine(&audio.engine());
        QVERIFY(strip.model.listening());
        audio.key({"-.-"});
        QCOMPARE(strip.model.sentCharacters(), QStringList{"K"});
        // Leaves a half-sent character beside the kept K, so hiding the strip has both to drop.
        audio.keyElements("..");

        strip.model.setActive(false);
        QVERIFY(!strip.model.listening());
        QVERIFY(strip.model.sentCharacters().isEmpty());
        QCOMPARE(strip.model.pending(), QString());
        // K and A together would fill the count, so zero attempts and no pending timer show that
        // nothing reached the hidden strip.
        audio.key({"-.-", ".-"});
        QCOMPARE(strip.model.attempts(), 0);
        QCOMPARE(strip.timers.pending(), 0);

        strip.model.setActive(true);
        // Both characters are needed again. Had the K from before the hiding survived, K and K
        // would fill the count and be judged wrong.
        audio.key({"-.-", ".-"});
        QCOMPARE(strip.model.attempts(), 1);
        QCOMPARE(strip.model.result(), ritmora::course::try_result::Right);
        // Hidden during the pause after an attempt: no replay comes.
        strip.model.setActive(false);
        QVERIFY(!strip.model.waiting());
        // Longer than both the 700 ms and the 1100 ms pause, so a replay that was still waiting
        // would show up.
        strip.timers.advance(5000);
        QCOMPARE(strip.replays, 0);
        QVERIFY(!strip.model.locked());
    }

    void aRightAttemptReplaysAfter700msAndReopensWhenTheSoundEnds() {
        Strip strip("<SK>");
        strip.send({"<SK>"});
        QCOMPARE(strip.model.result(), ritmora::course::try_result::Right);
        QCOMPARE(strip.model.resultText(), QStringLiteral("Isso!"));
        // The row shows the prosign without its angle brackets, while the model is fed and
        // compared with them.
        QCOMPARE(strip.model.sentRows().at(0).text, "SK");
        // Stops one millisecond short, then steps onto the limit, which pins the pause to exactly
        // 700 ms.
        strip.timers.advance(699);
        QCOMPARE(strip.replays, 0);
        strip.timers.advance(1);
        QCOMPARE(strip.replays, 1);
        // Still locked while the item sounds again.
        QVERIFY(strip.model.locked());
        // The text is one token, so this key would make a second attempt if the replay did not
        // keep the strip locked.
        strip.send({"<SK>"});
        QCOMPARE(strip.model.attempts(), 1);
        strip.finish();
        QVERIFY(!strip.model.locked());
        QVERIFY(strip.model.sentCharacters().isEmpty());
        // Once reopened, the verdict gives way to the tally of hits over attempts.
        QCOMPARE(strip.model.resultText(), QStringLiteral("1 de 1"));
    }

    void aWrongAttemptShowsTheItemAndReplaysAfter1100ms() {
        Strip strip("<SK>");
        QSignalSpy judged(&strip.model, &RepeatTryModel::judged);
        // S is one token and so is the prosign, so the count is reached and judged without waiting
        // for a K.
        strip.send({"S"});
        QCOMPARE(judged.count(), 1);
        QCOMPARE(strip.model.result(), ritmora::course::try_result::Wrong);
        QCOMPARE(strip.model.resultText(), QStringLiteral("Era SK"));
        QCOMPARE(strip.model.sentRows().at(0).hit, false);
        strip.timers.advance(1099);
        QCOMPARE(strip.replays, 0);
        strip.timers.advance(1);
        QCOMPARE(strip.replays, 1);
        strip.finish();
        QCOMPARE(strip.model.resultText(), QStringLiteral("0 de 1"));
    }

    // Nothing is connected to the replay request here, so the model is never told that sound
    // started or ended. It has to reopen by itself when the pause runs out, or the learner would
    // be locked out.
    void aReplayThatNeverSoundsStillReopens() {
        ManualTimers timers;
        RepeatTryModel model;
        model.setTimers(timers);
        model.setText("E");
        model.receive("E");
        timers.advance(700);
        QVERIFY(!model.locked());
    }

    void theGoalInARowIsMasteredOneSecondLater() {
        Strip strip("K", 3);
        QSignalSpy mastered(&strip.model, &RepeatTryModel::mastered);
        strip.send({"K"});
        strip.timers.advance(700);
        strip.finish();
        // The streak goes 1, 0, 1, 2, 3 over the keys K, R, K, K, K, while hits and attempts keep
        // counting to 4 of 5.
        strip.send({"R"}); // a miss breaks the streak
        strip.timers.advance(1100);
        strip.finish();
        for (int i = 0; i < 2; ++i) {
            strip.send({"K"});
            strip.timers.advance(700);
            strip.finish();
        }
        QCOMPARE(strip.model.streak(), 2);
        QCOMPARE(mastered.count(), 0);
        // Taken before the mastering attempt, to show that this one asks for no replay.
        const int replays = strip.replays;
        strip.send({"K"});
        QCOMPARE(strip.model.streak(), 3);
        QCOMPARE(strip.model.resultText(), QStringLiteral("3 seguidos!"));
        strip.timers.advance(999);
        QCOMPARE(mastered.count(), 0);
        strip.timers.advance(1);
        QCOMPARE(mastered.count(), 1);
        QCOMPARE(strip.replays, replays);
        // Mastery does not reopen the strip: no replay follows whose end would unlock it.
        QVERIFY(strip.model.locked());
        QCOMPARE(strip.model.hits(), 4);
        QCOMPARE(strip.model.attempts(), 5);
    }

    void aNewTextStartsOverAndCancelsTheWait() {
        Strip strip("K", 1);
        QSignalSpy mastered(&strip.model, &RepeatTryModel::mastered);
        strip.send({"K"});
        // With a goal of 1 the K has already earned mastery, which is still waiting out its
        // second. The new text must drop that wait, or mastery would be reported for an item no
        // longer shown.
        strip.model.setText("R");
        strip.timers.advance(2000);
        QCOMPARE(mastered.count(), 0);
        QCOMPARE(strip.replays, 0);
        QVERIFY(!strip.model.locked());
        QCOMPARE(strip.model.attempts(), 0);
        QCOMPARE(strip.model.resultText(), QString());
    }
};

// The model needs no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(RepeatTryModelTest)
#include "repeat_try_model_test.moc"

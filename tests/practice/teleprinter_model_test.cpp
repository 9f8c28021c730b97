// The teleprinter's rows kept in step with a decoder's output: the words and their entries
// after each kind of change, and that a change touches one row only.

#include "practice/qml/teleprinter_model.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using ritmora::audio::DecodedEntry;
using ritmora::practice::TeleprinterModel;
using ritmora::practice::TeleprinterWord;

namespace {

// Builds an entry as if keyed, not typed. A word space carries no pattern; other characters share
// ".-", since the row tests look at labels and positions only.
DecodedEntry entry(const QString& ch) {
    return {ch.toStdString(), ch == QStringLiteral(" ") ? "" : ".-", false};
}

// Each word as its labels run together, with the output positions of its entries.
QStringList shown(const TeleprinterModel& model) {
    // "CQ" keyed first reads "C0Q1". Positions count in the whole output, spaces included, so
    // after "CQ " the next letter is 3, not 2. A wrong split and a wrong position therefore both
    // show in one string.
    QStringList words;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto* word = qvariant_cast<TeleprinterWord*>(
            model.data(model.index(row), TeleprinterModel::EntriesRole));
        QString text;
        for (int i = 0; i < word->rowCount(); ++i) {
            const QModelIndex index = word->index(i);
            text += word->data(index, TeleprinterWord::LabelRole).toString() +
                    word->data(index, TeleprinterWord::PositionRole).toString();
        }
        words.append(text);
    }
    return words;
}

} // namespace

// The model is driven as a decoder would drive it: the test keeps the whole output in a vector,
// changes it and passes it to sync(), which has to work out the difference from the rows it
// already holds.
class TeleprinterModelTest : public QObject {
    Q_OBJECT

private slots:
    // Steps: "+X" appends X (a blank is a word space), "-" erases the last entry, "0" clears.
    void theWordsFollowTheOutput_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("one word") << QStringList{"+C", "+Q"} << QStringList{"C0Q1"};
        QTest::newRow("two words")
            << QStringList{"+C", "+Q", "+ ", "+D", "+E"} << QStringList{"C0Q1", "D3E4"};
        QTest::newRow("a trailing space opens no word")
            << QStringList{"+C", "+ "} << QStringList{"C0"};
        QTest::newRow("a leading space") << QStringList{"+ ", "+E"} << QStringList{"E1"};
        QTest::newRow("erasing the space joins the words")
            << QStringList{"+C", "+ ", "-", "+Q"} << QStringList{"C0Q1"};
        QTest::newRow("erasing a word's only letter removes the word")
            << QStringList{"+C", "+ ", "+Q", "-"} << QStringList{"C0"};
        QTest::newRow("prosigns shown without brackets")
            << QStringList{"+<SK>", "+*"} << QStringList{"SK0*1"};
        QTest::newRow("cleared, then keyed")
            << QStringList{"+C", "+ ", "+Q", "0", "+E"} << QStringList{"E0"};
    }
    void theWordsFollowTheOutput() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, words);
        TeleprinterModel model;
        std::vector<DecodedEntry> output;
        for (const QString& step : steps) {
            // Erasing needs an entry to erase: pop_back() on an empty vector is undefined, so a
            // "-" step must follow a "+" that is still there.
            if (step == QStringLiteral("-"))
                output.pop_back();
            else if (step == QStringLiteral("0"))
                output.clear();
            else
                output.push_back(entry(step.mid(1)));
            // Syncing after each step, not once at the end, makes the model go through every
            // intermediate state. The result tells whether anything changed, so each step has to
            // alter the output, even a trailing space that adds no row.
            QVERIFY(model.sync(output));
        }
        QCOMPARE(shown(model), words);
        // The entry count includes the word spaces, which have no row in any word.
        QCOMPARE(model.entryCount(), int(output.size()));
        // Each word reads as its characters, without the positions.
        QStringList texts, expected;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << qvariant_cast<TeleprinterWord*>(
                         model.data(model.index(row), TeleprinterModel::EntriesRole))
                         ->text();
        // "C0Q1" becomes "CQ". This strips all digits, so the steps can't key a digit without
        // losing it here.
        for (const QString& word : words)
            expected << QString(word).remove(QRegularExpression(QStringLiteral("[0-9]")));
        QCOMPARE(texts, expected);
        QVERIFY(!model.sync(output)); // nothing new
    }

    // With hundreds of entries shown, a keyed character inserts one row of its word, a new
    // word one row of the words, and an erasure removes one: nothing is reset.
    void aChangeTouchesOneRow() {
        TeleprinterModel model;
        std::vector<DecodedEntry> output;
        // Every sixth entry is a space, at 5, 11 and so on up to 497. That makes 83 full words of
        // five letters, and entries 498 and 499 form an 84th with two.
        for (int i = 0; i < 500; ++i)
            output.push_back(entry(i % 6 == 5 ? QStringLiteral(" ") : QStringLiteral("E")));
        model.sync(output);
        const int words = model.rowCount();
        QCOMPARE(words, 84);
        auto* last = qvariant_cast<TeleprinterWord*>(
            model.data(model.index(words - 1), TeleprinterModel::EntriesRole));

        // The spies are attached after the first sync, so the filling of the model isn't counted.
        // Those on the last word also rely on its object staying in place while other words come
        // and go after it.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy wordsInserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy wordsRemoved(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy entriesInserted(last, &QAbstractItemModel::rowsInserted);
        QSignalSpy entriesRemoved(last, &QAbstractItemModel::rowsRemoved);

        output.push_back(entry(QStringLiteral("T")));
        model.sync(output);
        // The T joins the open word as its third entry, at row 2. Argument 1 of rowsInserted is
        // the first new row, argument 0 being the parent.
        QCOMPARE(entriesInserted.count(), 1);
        QCOMPARE(entriesInserted.at(0).at(1).toInt(), last->rowCount() - 1);
        QCOMPARE(wordsInserted.count(), 0);

        // Two entries arrive in one sync, yet only one word row is inserted: the space ends the
        // word and the A opens the next.
        output.push_back(entry(QStringLiteral(" ")));
        output.push_back(entry(QStringLiteral("A")));
        model.sync(output);
        QCOMPARE(wordsInserted.count(), 1);
        QCOMPARE(model.rowCount(), words + 1);

        // The A was its word's only letter, so the whole word row goes.
        output.pop_back();
        model.sync(output);
        QCOMPARE(wordsRemoved.count(), 1);
        // The space and the T go together. The space had no row, so only the T's removal is
        // signalled, by the word that held it.
        output.pop_back();
        output.pop_back();
        model.sync(output);
        QCOMPARE(entriesRemoved.count(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(model.rowCount(), words);
    }

    void anEntrySaysWhatItIs() {
        TeleprinterModel model;
        // With no space between them, both entries land in word 0. The third field tells a typed
        // entry from a keyed one, and "*" marks an unreadable one.
        model.sync({{"*", "......", false}, {"C", "-.-.", true}});
        const auto* word = model.word(0);
        const auto role = [&](int row, int r) { return word->data(word->index(row), r); };
        QVERIFY(role(0, TeleprinterWord::UnreadableRole).toBool());
        QVERIFY(!role(0, TeleprinterWord::TypedRole).toBool());
        // The tooltip draws the pattern with typographic dots and dashes and opens with how the
        // entry was made, keyed here and typed below.
        QCOMPARE(role(0, TeleprinterWord::TooltipRole).toString(),
                 QStringLiteral("Manipulado: ······. Clique para ouvir."));
        QVERIFY(role(0, TeleprinterWord::SpokenRole).toString().startsWith("ilegível, manipulado"));
        QVERIFY(role(1, TeleprinterWord::TypedRole).toBool());
        // The pattern role keeps the plain "." and "-" of the decoder, unlike the tooltip.
        QCOMPARE(role(1, TeleprinterWord::PatternRole).toString(), QStringLiteral("-.-."));
        QCOMPARE(role(1, TeleprinterWord::TooltipRole).toString(),
                 QStringLiteral("Digitado: −·−·. Clique para ouvir."));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TeleprinterModelTest)
#include "teleprinter_model_test.moc"

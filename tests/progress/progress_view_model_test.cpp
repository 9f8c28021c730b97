// The progress report's view model over the learner's real stores (a fresh SQLite file): the
// tiles, the rings, the trend line, the mastery tiles and the history as derived from the
// records, and erasing the progress behind its confirmation.

#include "course/curriculum.h"
#include "progress/qml/progress_view_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/progress_store.h"
#include "state/settings_store.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ritmora;
using progress::ProgressViewModel;

namespace {

// Date, detail and character count are fixed, so a test names only what it checks. Rhythm and
// contacts are left at their defaults; tests that need them set them afterwards.
state::SessionEntry session(double accuracy, double wpm = 18, int seconds = 60,
                            std::string kind = "koch") {
    return {"2026-03-05T21:07:00.000Z", std::move(kind), "Lição 3", accuracy, wpm, 75, seconds};
}

// Stores sessions so that the first given is the newest, as the record keeps them.
void storeSessions(state::ProgressStore& store,
                   const std::vector<state::SessionEntry>& newestFirst) {
    // Each recorded session goes in front of the earlier ones, so the list is stored from its end:
    // the first element is recorded last and comes out as the newest.
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
        state::recordSession(store, *it);
}

} // namespace

class ProgressViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Each member leans on the one before it: the database file lies in the directory, the bridge
    // refers to the stores and the view model to the bridge.
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<ritmora::state::LearnerStateBridge> bridge;
    std::unique_ptr<ProgressViewModel> vm;

    // Valid only between init() and cleanup(), since it dereferences the learner's state.
    state::LearnerStores& stores() { return *learner->stores; }

private slots:
    // Qt Test calls this before each test function, and before each row of a data-driven one, so
    // no test sees the records of another.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        learner = state::openLearnerState(dir->filePath("learner.sqlite3").toStdString());
        bridge = std::make_unique<ritmora::state::LearnerStateBridge>(stores());
        vm = std::make_unique<ProgressViewModel>();
        vm->setLearner(bridge.get());
    }
    // Takes things down in the reverse order of init(): the view model goes before the bridge it
    // listens to, and the database is closed before its directory is deleted.
    void cleanup() {
        vm.reset();
        bridge.reset();
        learner.reset();
        dir.reset();
    }

    // A ring per stage of the learner's trail: a new callsign or name shows at once.
    void theRingsFollowTheCallsignAndName() {
        // Asks the view model afresh on each call, so the comparisons below see the rings as they
        // are after each settings change.
        const auto titles = [&] {
            QStringList list;
            for (const progress::StageRingRow& ring : vm->rings())
                list << ring.title;
            return list;
        };
        // The expected titles come from the course itself, so rewording a stage doesn't break this
        // test.
        const auto titlesOf = [](const std::vector<course::Stage>& trail) {
            QStringList list;
            for (const course::Stage& stage : trail)
                list << QString::fromStdString(stage.title);
            return list;
        };
        QCOMPARE(titles(), titlesOf(course::buildStages("", "")));
        state::updateSettings(stores().settings, [](state::Settings& s) { s.myCall = "PU2ABC"; });
        QCOMPARE(titles(), titlesOf(course::buildStages("PU2ABC", "")));
        state::updateSettings(stores().settings, [](state::Settings& s) { s.name = "Ana"; });
        QCOMPARE(titles(), titlesOf(course::buildStages("PU2ABC", "Ana")));
    }

    void aFreshRecordShowsDashesAndNoHistory() {
        QCOMPARE(vm->practiceTime(), QString("0 min"));
        QCOMPARE(vm->sessionCount(), 0);
        // With no sessions there is no mean to give: the tile shows a dash, and the flag lets the
        // page tell that from a real 0.
        QCOMPARE(vm->recentAccuracy(), QString("—"));
        QVERIFY(!vm->hasRecentAccuracy());
        QVERIFY(vm->trend().isEmpty());
        QVERIFY(vm->history().isEmpty());
        const auto trail = course::buildStages("", "");
        QCOMPARE(vm->rings().size(), qsizetype(trail.size()));
        QCOMPARE(vm->rings().front().title, QString::fromStdString(trail.front().title));
        QCOMPARE(vm->rings().front().hue, trail.front().hue + 20);
        for (const progress::StageRingRow& ring : vm->rings())
            QCOMPARE(ring.percent, 0);

        // Always the same 41 characters: the letters, the digits, then the signs of the Koch
        // order, each once; never practised ones with dashes.
        const QList<progress::MasteryTileRow> tiles = vm->mastery();
        // 26 letters at 0 to 25, ten digits at 26 to 35 and five signs at 36 to 40. Other tests
        // here find a letter's tile by its index, so they depend on this order.
        QCOMPARE(tiles.size(), 41);
        QCOMPARE(tiles[0].character, QString("A"));
        QCOMPARE(tiles[25].character, QString("Z"));
        QCOMPARE(tiles[26].character, QString("0"));
        QCOMPARE(tiles[35].character, QString("9"));
        QStringList signs;
        for (qsizetype i = 36; i < tiles.size(); ++i)
            signs << tiles[i].character;
        QCOMPARE(signs, QStringList({".", "=", ",", "/", "?"}));
        for (const progress::MasteryTileRow& tile : tiles) {
            QCOMPARE(tile.rx, QString("RX —"));
            QCOMPARE(tile.tx, QString("TX —"));
            QVERIFY(!tile.coloured);
        }
    }

    void oneSessionFillsTheTilesAndTableButDrawsNoLine() {
        // 5430 seconds are 90.5 minutes, shown as 1h 31min: the half minute is rounded up.
        state::recordSession(stores().progress, session(0.85, 18, 5430));
        QCOMPARE(vm->sessionCount(), 1);
        QCOMPARE(vm->practiceTime(), QString("1h 31min"));
        // The tile's text has no percent sign, while the table's accuracy below includes it.
        QCOMPARE(vm->recentAccuracy(), QString("85"));
        QVERIFY(vm->hasRecentAccuracy());
        // A line needs two points, so one session leaves both the trend and its spoken text empty.
        QVERIFY(vm->trend().isEmpty());
        QVERIFY(vm->trendSpoken().isEmpty());
        QCOMPARE(vm->history().size(), 1);
        const progress::HistoryRowItem row = vm->history().front();
        QCOMPARE(row.kind, QString("Cópia Koch"));
        QCOMPARE(row.detail, QString("Lição 3"));
        QCOMPARE(row.accuracy, QString("85%"));
        QCOMPARE(row.speed, QString("18 PPM"));
        QCOMPARE(row.duration, QString("1h 31min"));
        // The record keeps UTC and the table shows local time. Converting the expected value the
        // same way lets the test pass in any time zone.
        const QDateTime utc(QDate(2026, 3, 5), QTime(21, 7), Qt::UTC);
        QCOMPARE(row.when, utc.toLocalTime().toString("dd/MM/yyyy HH:mm"));
    }

    void theTrendRunsOldestToNewestOverTheRecentTwenty() {
        // 25 sessions, newest first: the newest at 100 %, the next at 50 %, older ones at 0 %.
        std::vector<state::SessionEntry> sessions{session(1.0), session(0.5)};
        // 23 older sessions make 25 in all, five more than the trend takes in. Their zeros also
        // make it plain if the wrong end of the record is used.
        for (int i = 0; i < 23; ++i)
            sessions.push_back(session(0.0));
        storeSessions(stores().progress, sessions);

        const QVariantList trend = vm->trend();
        QCOMPARE(trend.size(), 20);
        // The points span 300 across and run from 70 for 0 % up to 6 for 100 %, as y grows
        // downwards. Point i of 20 lies at i / 19 of the width, so the 50 % session, at index 18,
        // is at about 284 and 38.
        QCOMPARE(trend.front().toPointF(), QPointF(0, 70));
        QCOMPARE(trend[18].toPointF(), QPointF(18.0 / 19 * 300, 70 - 0.5 * 64));
        QCOMPARE(trend.back().toPointF(), QPointF(300, 6));
        QVERIFY(vm->trendSpoken().startsWith("Precisão das últimas 20 sessões"));
        // The spoken text follows the line's direction, with the newest session last.
        QVERIFY(vm->trendSpoken().endsWith("0%, 50%, 100%."));
        // The recent mean is over those 20 alone: 150 / 20 = 7.5, rounded down.
        QCOMPARE(vm->recentAccuracy(), QString("7"));
        // The table stops at twenty rows too, while the session count covers the whole record.
        QCOMPARE(vm->history().size(), 20);
        QCOMPARE(vm->sessionCount(), 25);
    }

    void historyBadgesAndSpeeds_data() {
        QTest::addColumn<double>("accuracy");
        QTest::addColumn<double>("wpm");
        QTest::addColumn<progress::accuracy_grade::Value>("grade");
        QTest::addColumn<QString>("speed");
        // Both limits belong to the better grade, so 0.9 and 0.7 are tested exactly and again just
        // below.
        QTest::newRow("exactly 90 % is good")
            << 0.9 << 18.0 << progress::accuracy_grade::Good << "18 PPM";
        // 89.5 % would round to 90, yet the grade stays in the middle: it must not be taken from a
        // rounded percentage. The speed uses the Portuguese decimal comma and keeps its half.
        QTest::newRow("just below 90 %")
            << 0.895 << 12.5 << progress::accuracy_grade::Mid << "12,5 PPM";
        QTest::newRow("exactly 70 % is middling")
            << 0.7 << 15.0 << progress::accuracy_grade::Mid << "15 PPM";
        // A speed of 0 means that none was kept, so the table shows a dash and not "0 PPM".
        QTest::newRow("below 70 % is bad") << 0.69 << 0.0 << progress::accuracy_grade::Bad << "—";
    }
    void historyBadgesAndSpeeds() {
        QFETCH(double, accuracy);
        QFETCH(double, wpm);
        QFETCH(progress::accuracy_grade::Value, grade);
        QFETCH(QString, speed);
        state::recordSession(stores().progress, session(accuracy, wpm, 60, "transmissao"));
        const progress::HistoryRowItem row = vm->history().front();
        QCOMPARE(row.grade, grade);
        QCOMPARE(row.speed, speed);
        QCOMPARE(row.kind, QString("Transmissão"));
    }

    // The sending practice's sessions keep their keying rhythm; the table shows it where kept.
    void theHistoryShowsTheRhythmWhereMeasured() {
        state::SessionEntry measured = session(0.9, 15, 60, "transmissao");
        // Only this session gets a rhythm; the other keeps the default, which counts as not
        // measured.
        measured.rhythm = 87;
        storeSessions(stores().progress, {measured, session(0.8, 15, 60, "transmissao")});
        const QList<progress::HistoryRowItem> rows = vm->history();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].rhythm, QString("Ritmo 87"));
        // A missing rhythm gives an empty text, unlike a missing speed, which gives a dash.
        QCOMPARE(rows[1].rhythm, QString());
    }

    // A QSO simulator session shows under its own kind with its contacts beside the mode.
    void theHistoryShowsAQsoSessionsContacts() {
        state::SessionEntry simulated = session(0.75, 18, 240, "qso");
        simulated.detail = "Chamar CQ";
        simulated.qsos = 3;
        // A copy that differs only in its contacts, to check the singular "QSO" against the plural
        // "QSOs".
        state::SessionEntry single = simulated;
        single.qsos = 1;
        storeSessions(stores().progress, {simulated, single});
        const QList<progress::HistoryRowItem> rows = vm->history();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].kind, QString("Simulador de QSO"));
        // The contacts are added when the row is built; the stored detail stays "Chamar CQ".
        QCOMPARE(rows[0].detail, QString("Chamar CQ · 3 QSOs"));
        QCOMPARE(rows[1].detail, QString("Chamar CQ · 1 QSO"));
    }

    void charactersAreColouredFromThreeRecentResults() {
        // K: two results, scores shown but no colour. M: right, right, wrong: mastery 2/3.
        state::recordCharResult(stores().progress, "K", true, state::Direction::Rx);
        // Receiving and sending are scored apart, 100 % and 0 % for K, but both results count
        // towards the number of recent ones, which is two here and so one short of a colour.
        state::recordCharResult(stores().progress, "K", false, state::Direction::Tx);
        for (bool ok : {true, true, false})
            state::recordCharResult(stores().progress, "M", ok, state::Direction::Rx);

        const QList<progress::MasteryTileRow> tiles = vm->mastery();
        // The letters come first in alphabetical order, so K is at 10 and M at 12.
        const progress::MasteryTileRow k = tiles[10];
        const progress::MasteryTileRow m = tiles[12];
        QCOMPARE(k.character, QString("K"));
        QVERIFY(!k.coloured);
        QCOMPARE(k.rx, QString("RX 100%"));
        QCOMPARE(k.tx, QString("TX 0%"));
        QCOMPARE(m.character, QString("M"));
        QVERIFY(m.coloured);
        QCOMPARE(m.hue, 80);
        // Two of three is 66.7 %, shown as 66: percentages are cut, not rounded, here and in the
        // spoken text.
        QCOMPARE(m.rx, QString("RX 66%"));
        QCOMPARE(m.tx, QString("TX —"));
        QVERIFY(m.spoken.contains("domínio 66%"));
        // The summary counts one character although two have results.
        QVERIFY(vm->masterySpoken().startsWith("1 de 41"));
    }

    void stageRingsFollowTheRecord() {
        const course::Stage first = course::buildStages("", "").front();
        // The whole stage is put into one record before it is stored, since each set() would send
        // its own change.
        state::ProgressRecord progress;
        for (const auto& block : first.blocks)
            for (const course::StageItem& item : block)
                progress.items[first.id][item.text] = {first.goal.rx, first.goal.tx, 0, 0};
        // The spy must be in place before the record is set, or the signal would go unseen.
        QSignalSpy changed(vm.get(), &ProgressViewModel::changed);
        stores().progress.set(progress);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(vm->rings().front().percent, 100);
        QCOMPARE(vm->rings().front().value, 1.0);
    }

    void zerarErasesTheProgressButKeepsTheKochLesson() {
        // The lesson is moved off its default first; otherwise a reset that also cleared the
        // settings might go unnoticed at the end.
        state::updateSettings(stores().settings, [](state::Settings& s) { s.kochLesson = 7; });
        storeSessions(stores().progress, {session(0.9), session(0.8)});
        state::recordCharResult(stores().progress, "K", true, state::Direction::Rx);

        // Without the confirmation nothing goes.
        vm->confirmReset();
        QCOMPARE(vm->sessionCount(), 2);

        vm->askReset();
        QVERIFY(vm->confirmingReset());
        // Cancelling closes the question and leaves the record as it was. The test has to ask
        // again before the confirmation below can work.
        vm->cancelReset();
        QVERIFY(!vm->confirmingReset());
        QCOMPARE(vm->sessionCount(), 2);

        vm->askReset();
        vm->confirmReset();
        QVERIFY(!vm->confirmingReset());
        // Comparing with a default record covers everything the record holds, including the
        // character results and trail items, not just the sessions shown in the tiles.
        QCOMPARE(*stores().progress.get(), state::ProgressRecord{});
        QCOMPARE(vm->sessionCount(), 0);
        QCOMPARE(vm->recentAccuracy(), QString("—"));
        QVERIFY(vm->history().isEmpty());
        // K had a result before, so a dash here shows that the mastery tiles follow the erased
        // record.
        QCOMPARE(vm->mastery()[10].rx, QString("RX —"));
        // The lesson lives in the settings store, which the reset leaves alone. It is checked both
        // through the view model and in the store itself.
        QCOMPARE(vm->kochLesson(), 7);
        QCOMPARE(stores().settings.get()->kochLesson, 7);
    }
};

// The view model needs an event loop's application object but no windows, so the test runs without
// a display.
QTEST_GUILESS_MAIN(ProgressViewModelTest)
#include "progress_view_model_test.moc"

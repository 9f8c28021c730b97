// The callsign and name stages' view models over the learner's real stores (a fresh SQLite
// file), with timers run by hand and fixed random numbers: the phase on opening, the
// automatic step, the speed ladder's run, the recognition trials and the sending drill.

#include "course/curriculum.h"
#include "course/personal/call_intro_view_model.h"
#include "course/personal/personal_stage_view_model.h"
#include "course/personal/recognize_drill_view_model.h"
#include "course/personal/send_call_drill_view_model.h"
#include "course/personal/speed_ladder_view_model.h"
#include "manual_timers.h"
#include "pumped_engine.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/progress_json.h"
#include "state/progress_queries.h"
#include "state/progress_store.h"
#include "state/settings_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

using namespace ritmora;
using personal::CallIntroViewModel;
using personal::PersonalStageViewModel;
using personal::RecognizeDrillViewModel;
using personal::SendCallDrillViewModel;
using personal::SpeedLadderViewModel;

namespace {

// Eight characters, one of them the "/", which has no spoken name and stays put in look-alikes.
// The tile, character and session counts below follow from this length.
const std::string call = "PU2ABC/P";

// A source that gives the numbers in turn, the last one again and again.
text::RandomSource sequence(std::vector<double> values) {
    // The position is shared, so copies of the returned function go on from the same place instead
    // of each starting over. The list needs at least one number: {0.7, 0.0} gives 0.7, then 0.0
    // for good.
    auto at = std::make_shared<std::size_t>(0);
    return [values = std::move(values), at] {
        const double v = values[std::min(*at, values.size() - 1)];
        ++*at;
        return v;
    };
}

// The speed a segment list was built at: its first tone is P's first element, a dit.
int wpmOf(const std::vector<morse::Segment>& segments) {
    // A dit lasts 1.2 / wpm seconds, so a first tone of 0.12 s gives 10. Rounding takes up the
    // floating-point error. A call that began with a dah would read as a third of its speed.
    return int(std::lround(1.2 / segments.front().seconds));
}

} // namespace

// Qt Test runs init and cleanup around every test function and every row of its data, so each row
// starts from an empty database. What the tests share is the one manual clock. Most put a view
// model over the real stores, write records as another screen would, and move the clock by hand to
// either side of a delay; the sounds are callbacks the test ends itself.
class PersonalStageViewModelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The bridge is built over the stores inside this object, so it has to be made after it and
    // destroyed before it.
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<ritmora::state::LearnerStateBridge> bridge;
    // Not renewed in init: its time runs on from test to test, so tests rely on time passed and
    // not on an absolute reading. A wait left behind would show up in a later test's pending().
    testing::ManualTimers timers;

    state::LearnerStores& stores() { return *learner->stores; }
    void settle(const std::function<void(state::Settings&)>& patch) {
        state::updateSettings(stores().settings, patch);
    }
    // Writes to the store directly, past any view model, so an open screen learns of it as it
    // would of a result from elsewhere. With times at 0 it records nothing, which the data rows
    // use.
    void record(const char* stageId, const std::string& item, state::Direction direction, int times,
                bool ok = true) {
        for (int i = 0; i < times; ++i)
            state::recordItemResult(stores().progress, stageId, item, direction, ok);
    }
    state::ItemStats stats(const char* stageId, const std::string& item) {
        return state::itemStats(*stores().progress.get(), stageId, item);
    }
    // The clock, the stage and the next stage are set before the learner, so that everything else
    // is in place when the view model first gets a record to read. The route store is left alone:
    // it still says "trilha" until a step navigates.
    std::unique_ptr<PersonalStageViewModel> openStage(const char* stageId, const char* next) {
        auto vm = std::make_unique<PersonalStageViewModel>();
        vm->setTimers(timers);
        vm->setStageNumber(3);
        vm->setNextStageId(next);
        vm->setStageId(stageId);
        vm->setLearner(bridge.get());
        return vm;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // Going through UTF-16 keeps a temporary path with non-ASCII characters intact on every
        // platform.
        learner = state::openLearnerState(
            std::filesystem::path(dir->filePath("ritmora.sqlite3").toStdU16String()));
        // The callsign and the name are what put the two personal stages on this learner's trail.
        // Automatic advance is left at its default, which the step tests below need to be on.
        settle([](state::Settings& s) {
            s.onboarded = true;
            s.myCall = call;
            s.name = "José Carlos";
        });
        bridge = std::make_unique<ritmora::state::LearnerStateBridge>(stores());
    }
    // Reverse order of making: the bridge before the stores it reads, and the learner before the
    // directory that holds its database file.
    void cleanup() {
        bridge.reset();
        learner.reset();
        dir.reset();
    }

    // --- the screen ---

    void phaseOnOpening_data() {
        // The rows are counts of successes recorded before opening. One success in either
        // direction leaves Conhecer, and five recognitions are needed for Transmitir: a sending
        // does not make up for missing ones, as the row with 1 and 1 shows.
        QTest::addColumn<int>("rx");
        QTest::addColumn<int>("tx");
        QTest::addColumn<personal::personal_phase::Value>("phase");
        QTest::newRow("nothing yet") << 0 << 0 << personal::personal_phase::Conhecer;
        QTest::newRow("two recognitions") << 2 << 0 << personal::personal_phase::Reconhecer;
        QTest::newRow("a sending but few recognitions")
            << 1 << 1 << personal::personal_phase::Reconhecer;
        QTest::newRow("recognitions at the goal") << 5 << 0 << personal::personal_phase::Transmitir;
    }
    void phaseOnOpening() {
        QFETCH(int, rx);
        QFETCH(int, tx);
        QFETCH(personal::personal_phase::Value, phase);
        record("indicativo", call, state::Direction::Rx, rx);
        record("indicativo", call, state::Direction::Tx, tx);
        // A miss is no success: it never moves the learner past getting to know the item.
        record("indicativo", call, state::Direction::Rx, 3, false);
        // Opened after the records are written, since the phase is chosen from what the record
        // holds at that moment.
        auto vm = openStage("indicativo", "nome");
        QCOMPARE(vm->phase(), phase);
    }

    void textsOfTheTwoStages() {
        // Seven is more than the goal of 5, to show that the surplus does not count.
        record("indicativo", call, state::Direction::Rx, 7);
        record("indicativo", call, state::Direction::Tx, 3);
        auto vm = openStage("indicativo", "nome");
        QVERIFY(vm->valid());
        QCOMPARE(vm->item(), QString::fromStdString(call));
        QCOMPARE(vm->word(), "indicativo");
        QCOMPARE(vm->heading(), "Etapa 3 · " + vm->title());
        const QList<controls::SegmentOption> options = vm->phaseOptions();
        QCOMPARE(options.size(), 4);
        QCOMPARE(options[2].label, "3 · Reconhecer 5/5");
        QCOMPARE(options[3].label, "4 · Transmitir 3/5");
        // Each direction is capped at its goal before adding: (5 + 3) of 10 is 80. Uncapped, 7 + 3
        // would give 100 with the sending still unfinished.
        QCOMPARE(vm->percent(), 80);
        QVERIFY(vm->heard());
        QVERIFY(!vm->stageDone());
        QCOMPARE(vm->bannerTitle(), "Indicativo dominado!");
        QVERIFY(vm->hasNext());
        QCOMPARE(vm->nextLabel(),
                 "Próxima: " +
                     QString::fromStdString(course::buildStages(call, "José Carlos")[3].title));

        auto name = openStage("nome", "codigos");
        // The item is the first word of "José Carlos", in capitals and without its accent.
        QCOMPARE(name->item(), "JOSE");
        QCOMPARE(name->word(), "nome");
        QVERIFY(name->lead().contains("como em OP JOSE."));
        QCOMPARE(name->bannerTitle(), "Nome dominado!");
        QCOMPARE(name->bannerText(), "Você reconhece e transmite JOSE com confiança. 73!");
        // The successes recorded above belong to "indicativo"; counts are kept by stage, so the
        // name stage still opens as new.
        QCOMPARE(name->phase(), personal::personal_phase::Conhecer);

        // Not a personal stage, or one this learner has not got: nothing to show.
        auto other = openStage("alfabeto", "numeros");
        QVERIFY(!other->valid());
    }

    void heardInReconhecerSwitchesToTransmitir() {
        record("indicativo", call, state::Direction::Rx, 4);
        auto vm = openStage("indicativo", "nome");
        QCOMPARE(vm->phase(), personal::personal_phase::Reconhecer);
        // The fifth success arrives while the screen is open in Reconhecer. That crossing from 4
        // to 5 is what starts the wait; opening with 5 already there goes to Transmitir at once.
        record("indicativo", call, state::Direction::Rx, 1);
        QCOMPARE(vm->pendingLabel(), "Transmitir");
        QCOMPARE(vm->dockStatus(), "Indo para Transmitir…");
        // The two advances pin the delay at exactly 1800 ms: nothing at 1799, the switch on the
        // next one.
        timers.advance(1799);
        QCOMPARE(vm->phase(), personal::personal_phase::Reconhecer);
        timers.advance(1);
        QCOMPARE(vm->phase(), personal::personal_phase::Transmitir);
        QCOMPARE(vm->dockStatus(), QString());
        QCOMPARE(timers.pending(), 0);
    }

    void doneInTransmitirOpensTheNextStage() {
        record("indicativo", call, state::Direction::Rx, 5);
        record("indicativo", call, state::Direction::Tx, 4);
        auto vm = openStage("indicativo", "nome");
        QCOMPARE(vm->phase(), personal::personal_phase::Transmitir);
        record("indicativo", call, state::Direction::Tx, 1);
        QVERIFY(vm->stageDone());
        // Index 3 holds the name stage because this learner has a valid callsign; without one the
        // callsign stage drops out and the later ones move up by one.
        const QString nextTitle =
            QString::fromStdString(course::buildStages(call, "José")[3].title);
        QCOMPARE(vm->dockStatus(), "Indo para " + nextTitle + "…");
        timers.advance(1799);
        // Still the route the learner started with, as the view model was opened without
        // navigating.
        QCOMPARE(stores().route.get()->screen, "trilha");
        timers.advance(1);
        QCOMPARE(stores().route.get()->screen, "etapa");
        QCOMPARE(stores().route.get()->stageId.value_or(""), "nome");
    }

    // Whatever happens in between, a pending step never runs.
    void pendingStepIsCancelled_data() {
        // The number picks the branch below that interrupts the wait.
        QTest::addColumn<int>("how");
        QTest::newRow("phase chosen") << 0;
        QTest::newRow("automatic advance switched off") << 1;
        QTest::newRow("screen left") << 2;
        QTest::newRow("another stage") << 3;
    }
    void pendingStepIsCancelled() {
        QFETCH(int, how);
        record("indicativo", call, state::Direction::Rx, 4);
        auto vm = openStage("indicativo", "nome");
        record("indicativo", call, state::Direction::Rx, 1);
        // Makes sure a step is really waiting; without it the checks at the end would pass for a
        // screen that had never planned one.
        QVERIFY(!vm->pendingLabel().isEmpty());
        if (how == 0)
            vm->setPhase(personal::personal_phase::Escada);
        else if (how == 1)
            settle([](state::Settings& s) { s.autoAdvance = false; });
        else if (how == 2)
            vm->setActive(false);
        else
            vm->setStageId("nome");
        QCOMPARE(vm->dockStatus(), QString());
        // Well beyond the 1800 ms of a step. The phase and the route are both checked, so neither
        // kind of step can have run.
        timers.advance(5000);
        QVERIFY(vm->phase() != personal::personal_phase::Transmitir);
        QCOMPARE(stores().route.get()->screen, "trilha");
    }

    void noStepWithoutAutomaticAdvanceOrOnAPhaseChange() {
        settle([](state::Settings& s) { s.autoAdvance = false; });
        record("indicativo", call, state::Direction::Rx, 4);
        auto vm = openStage("indicativo", "nome");
        // The count reaches the goal here, but with automatic advance off, and turning it on
        // afterwards does not make up for the missed step.
        record("indicativo", call, state::Direction::Rx, 1);
        QCOMPARE(vm->pendingLabel(), QString());

        // Heard already: choosing the phase is no news and starts no step; nor does the
        // heard item in any phase but recognising.
        settle([](state::Settings& s) { s.autoAdvance = true; });
        vm->setPhase(personal::personal_phase::Conhecer);
        vm->setPhase(personal::personal_phase::Reconhecer);
        // From 5 to 6: the item was heard before this success, so there is no crossing to react
        // to.
        record("indicativo", call, state::Direction::Rx, 1);
        QCOMPARE(vm->pendingLabel(), QString());
        QCOMPARE(timers.pending(), 0);
    }

    void resetGoesBackToConhecerAndShowingAgainReopens() {
        record("indicativo", call, state::Direction::Rx, 2);
        auto vm = openStage("indicativo", "nome");
        vm->setPhase(personal::personal_phase::Transmitir);
        vm->setActive(false);
        vm->setActive(true);
        // Showing the screen again chooses the phase from the record, as opening does: two
        // recognitions give Reconhecer, and the Transmitir chosen by hand is dropped.
        QCOMPARE(vm->phase(), personal::personal_phase::Reconhecer);
        // The record is emptied first, then the view model is told, so that it finds no successes
        // when it chooses the phase.
        state::clearItems(stores().progress, "indicativo");
        vm->resetDone();
        QCOMPARE(vm->phase(), personal::personal_phase::Conhecer);
    }

    // Hidden, the screen follows no record: the item heard meanwhile starts no step and the
    // figures wait; shown again they are read afresh.
    void aHiddenScreenFollowsNoRecord() {
        record("indicativo", call, state::Direction::Rx, 4);
        auto vm = openStage("indicativo", "nome");
        QCOMPARE(vm->rx(), 4);
        vm->setActive(false);
        // Attached after hiding, so a signal sent by the hiding itself is not counted.
        QSignalSpy changed(vm.get(), &PersonalStageViewModel::changed);
        record("indicativo", call, state::Direction::Rx, 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(vm->rx(), 4);
        QCOMPARE(timers.pending(), 0);
        vm->setActive(true);
        QCOMPARE(vm->rx(), 5);
        // The switch comes from reading the record afresh and not from a wait, hence no pending
        // timer.
        QCOMPARE(vm->phase(), personal::personal_phase::Transmitir);
        QCOMPARE(timers.pending(), 0);
    }

    // --- getting to know the call ---

    void introTiles() {
        // The tiles come from the call alone; no clock, player or learner is set.
        CallIntroViewModel intro;
        intro.setCall(QString::fromStdString(call));
        const QList<personal::CallTileRow> tiles = intro.tiles();
        QCOMPARE(tiles.size(), 8);
        QCOMPARE(tiles[0].text, "P");
        QCOMPARE(tiles[0].name, "Papa");
        QCOMPARE(tiles[0].pattern, ".--.");
        QCOMPARE(tiles[2].name, "Número 2");
        QCOMPARE(tiles[6].text, "/");
        QCOMPARE(tiles[6].name, QString());
        QCOMPARE(tiles[6].pattern, "-..-.");
        QCOMPARE(intro.listenLabel(), "Ouvir PU2ABC/P");
    }

    // Letter by letter: each character alone, lit while it sounds, 450 ms after each; the
    // whole call lights the character its mark names; "Parar" ends either at once.
    void introPlaysAndLights() {
        CallIntroViewModel intro;
        intro.setTimers(timers);
        QStringList played;
        std::function<void(int)> mark;
        std::function<void()> finishSound;
        int stops = 0;
        // The player only stores its callbacks, so the test decides when a sound ends and which
        // character is marked. The second function counts the requests to stop.
        intro.setPlayText(
            [&](const QString& text, std::function<void(int)> onMark, std::function<void()> done) {
                played << text;
                mark = std::move(onMark);
                finishSound = std::move(done);
            },
            [&] { ++stops; });
        intro.setCall("JOSE");
        intro.playLetters();
        // At the top of round i letter i is sounding. Ending it starts the 450 ms pause, and the
        // last millisecond starts the next letter or, after the fourth, ends the run.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(played.size(), i + 1);
            QCOMPARE(intro.highlight(), i);
            QVERIFY(intro.busy());
            intro.playWhole(); // waits while anything plays
            QCOMPARE(played.size(), i + 1);
            finishSound();
            timers.advance(449);
            QCOMPARE(played.size(), i + 1);
            timers.advance(1);
        }
        QCOMPARE(played, (QStringList{"J", "O", "S", "E"}));
        QVERIFY(!intro.busy());
        QCOMPARE(intro.highlight(), -1);

        intro.playWhole();
        QCOMPARE(played.last(), "JOSE");
        mark(2);
        QCOMPARE(intro.highlight(), 2);
        intro.stop();
        QCOMPARE(stops, 1);
        QVERIFY(!intro.busy());
        // Callbacks of a stopped sound may still arrive. They must neither light a tile nor start
        // anything.
        finishSound(); // the cut sound ends late
        mark(3);
        QCOMPARE(intro.highlight(), -1);

        intro.playLetters();
        finishSound();
        intro.stop(); // in the pause after "J"
        timers.advance(5000);
        // Four letters, the whole call and the "J" just now make six; the "O" never followed.
        QCOMPARE(played.size(), 6);
        QCOMPARE(timers.pending(), 0);

        intro.playTile(3);
        QCOMPARE(played.last(), "E");
        QCOMPARE(intro.highlight(), 3);
        finishSound();
        QCOMPARE(intro.highlight(), -1);

        // Its screen hidden in the pause after a letter: silent, no wait, nothing starts.
        intro.playLetters();
        finishSound();
        QCOMPARE(timers.pending(), 1);
        intro.setActive(false);
        // One for each of the two calls of stop() and one for hiding. Here a stop in a pause
        // reaches the player too, unlike the ladder's.
        QCOMPARE(stops, 3);
        QCOMPARE(timers.pending(), 0);
        intro.playWhole();
        intro.playTile(0);
        intro.playLetters();
        timers.advance(5000);
        // playTile(3) was the seventh sound and the "J" of the last run the eighth; the three
        // calls made while hidden added none.
        QCOMPARE(played.size(), 8);
        QVERIFY(!intro.busy());
        intro.setActive(true);
        intro.playTile(0);
        QCOMPARE(played.size(), 9);
    }

    // --- the speed ladder ---

    void ladderRangesAndHint() {
        // The start is held to 5–30, the end to 5–40 and the repetitions to 1–10. When one end of
        // the range passes the other it pushes it along, so the start is never above the end.
        SpeedLadderViewModel ladder;
        QCOMPARE(ladder.startWpm(), 5);
        QCOMPARE(ladder.endWpm(), 20);
        QCOMPARE(ladder.repetitions(), 5);
        ladder.setStartWpm(25); // takes the end along
        QCOMPARE(ladder.endWpm(), 25);
        ladder.setEndWpm(8); // takes the start along
        QCOMPARE(ladder.startWpm(), 8);
        // Held to 30, which is above the end of 8, so the end moves up to 30 as well.
        ladder.setStartWpm(99);
        QCOMPARE(ladder.startWpm(), 30);
        ladder.setEndWpm(99);
        QCOMPARE(ladder.endWpm(), 40);
        // Held to 5, which pulls the start down from 30.
        ladder.setEndWpm(0);
        QCOMPARE(ladder.endWpm(), 5);
        QCOMPARE(ladder.startWpm(), 5);
        ladder.setRepetitions(0);
        QCOMPARE(ladder.repetitions(), 1);
        ladder.setRepetitions(11);
        QCOMPARE(ladder.repetitions(), 10);
        ladder.setRepetitions(3);
        ladder.setToneHz(650);
        QCOMPARE(ladder.hint(), "Velocidade sobe 1 PPM a cada 3 repetições, com pausa entre elas. "
                                "Sem espaçamento Farnsworth: o ritmo real em cada velocidade. "
                                "Tom em 650 Hz.");
        // Before a run the gauge shows the start speed with nothing filled.
        QCOMPARE(ladder.gaugeWpm(), 5);
        QCOMPARE(ladder.gaugeFill(), 0.0);
    }

    void ladderRun() {
        SpeedLadderViewModel ladder;
        ladder.setTimers(timers);
        std::vector<int> played;
        std::function<void()> finishSound;
        // The sound lasts until the test calls finishSound. The stop function fails the test,
        // because a run that ends by itself has nothing to cut, nor has the ladder when it is
        // destroyed idle. A failed QCOMPARE in the first lambda leaves only that lambda, though
        // the test still counts as failed.
        ladder.setPlayer(
            [&](std::vector<morse::Segment> segments, std::function<void()> done) {
                // Real spacing at every step: the list is the call's at that one speed.
                QCOMPARE(segments, morse::buildSegments(call, wpmOf(segments)));
                played.push_back(wpmOf(segments));
                finishSound = std::move(done);
            },
            [] { QFAIL("nothing to stop"); });
        ladder.setCall(QString::fromStdString(call));
        ladder.setStartWpm(10);
        ladder.setEndWpm(12);
        ladder.setRepetitions(2);
        ladder.start();
        // The pause after each play: 1500 ms, 2500 ms after a speed's last repetition.
        const std::vector<int> pauses{1500, 2500, 1500, 2500, 1500, 2500};
        // Three speeds with two repetitions each make six plays. Round i hears play i + 1, so i %
        // 2 + 1 is the repetition within its speed.
        for (std::size_t i = 0; i < pauses.size(); ++i) {
            QCOMPARE(played.size(), i + 1);
            QVERIFY(ladder.running());
            QCOMPARE(ladder.gaugeWpm(), played.back());
            QCOMPARE(ladder.repetition(), int(i % 2) + 1);
            timers.advance(10000); // nothing goes on while the call sounds
            QCOMPARE(played.size(), i + 1);
            finishSound();
            // One millisecond short of the pause nothing may start. After the sixth pause the next
            // millisecond ends the run instead of starting a play.
            timers.advance(pauses[i] - 1);
            QCOMPARE(played.size(), i + 1);
            timers.advance(1);
        }
        QCOMPARE(played, (std::vector<int>{10, 10, 11, 11, 12, 12}));
        QVERIFY(!ladder.running());
        // Back to the start speed, not left at the 12 reached last.
        QCOMPARE(ladder.gaugeWpm(), 10);
        QCOMPARE(timers.pending(), 0);
    }

    // "Parar" while the call sounds, in a pause, and the phase going away mid-sound.
    void ladderStop_data() {
        QTest::addColumn<int>("when");
        QTest::newRow("while sounding") << 0;
        QTest::newRow("in a pause") << 1;
        QTest::newRow("phase left while sounding") << 2;
        QTest::newRow("screen hidden while sounding") << 3;
    }
    void ladderStop() {
        QFETCH(int, when);
        // On the heap so that one row can destroy it in the middle of the test.
        auto ladder = std::make_unique<SpeedLadderViewModel>();
        ladder->setTimers(timers);
        int plays = 0;
        int stops = 0;
        std::function<void()> finishSound;
        ladder->setPlayer(
            [&](std::vector<morse::Segment>, std::function<void()> done) {
                ++plays;
                finishSound = std::move(done);
            },
            [&] { ++stops; });
        ladder->setCall(QString::fromStdString(call));
        ladder->start();
        // Ending the sound puts the ladder in its pause, where there is nothing left to cut: the
        // stop function must then not be called, hence the 0 below.
        if (when == 1)
            finishSound();
        if (when == 2)
            ladder.reset();
        else if (when == 3)
            ladder->setActive(false);
        else
            ladder->stop();
        QCOMPARE(stops, when == 1 ? 0 : 1);
        if (ladder)
            QVERIFY(!ladder->running());
        if (when == 3)
            ladder->start(); // hidden, the ladder does not start
        // The cut sound's end arrives late; nothing further starts.
        finishSound();
        // In the row that destroyed the ladder the callback has outlived its owner, so it must not
        // reach into it. A minute is far longer than either pause.
        timers.advance(60000);
        QCOMPARE(plays, 1);
        QCOMPARE(timers.pending(), 0);
    }

    // --- recognising the call ---

    void recognitionSpeedRisesAndFalls() {
        // Two below the highest speed of the drill, so that three right answers are enough to run
        // into the limit.
        settle([](state::Settings& s) { s.listenWpm = 28; });
        RecognizeDrillViewModel drill;
        drill.setTimers(timers);
        // The call itself, then the call, then the call, then a look-alike, ...
        drill.setRandom(sequence({0.1, 0.2, 0.3, 0.9, 0.0, 0.0, 0.2}));
        std::vector<std::pair<std::string, double>> played;
        // The player reports the end of the sound at once, which leaves the wait after an answer
        // as the only delay in this test.
        drill.setPlayer(
            [&](const std::string& text, double wpm, std::function<void()> done) {
                played.emplace_back(text, wpm);
                done();
            },
            [] {});
        drill.setLearner(bridge.get());
        drill.setStageId("indicativo");
        drill.setCall(QString::fromStdString(call));
        QCOMPARE(drill.speedText(), "28");
        drill.begin();
        // A right answer starts the next trial by itself after 1300 ms. The third wait starts the
        // fourth trial, so four sounds have been played after three rounds.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(drill.answer(true));
            QVERIFY(drill.lastRight());
            timers.advance(1299);
            QCOMPARE(played.size(), std::size_t(i + 1));
            timers.advance(1);
        }
        QCOMPARE(drill.streak(), 3);
        QCOMPARE(played.size(), std::size_t(4));
        QCOMPARE(played[0].second, 28.0);
        QCOMPARE(played[1].second, 29.0);
        QCOMPARE(played[2].second, 30.0);
        QCOMPARE(played[3].second, 30.0); // not 31
        QCOMPARE(drill.speedText(), "30");

        // The fourth was a look-alike: "yes" is wrong, the streak goes, "Próximo" waits.
        QVERIFY(played[3].first != call);
        QVERIFY(drill.answer(true));
        QVERIFY(!drill.lastRight());
        QCOMPARE(drill.streak(), 0);
        QVERIFY(drill.showNext());
        QVERIFY(!drill.playedCall());
        // After a wrong answer there is no automatic step, however long the wait; next() has to be
        // called.
        timers.advance(10000);
        QCOMPARE(played.size(), std::size_t(4));
        drill.next();
        QCOMPARE(played.size(), std::size_t(5));
        // From 30 straight down to the 28 of the settings, not one step lower.
        QCOMPARE(played[4].second, 28.0);

        // Three right and one wrong, each counted once for the item.
        const state::ItemStats counted = stats("indicativo", call);
        QCOMPARE(counted.rx, 3);
        QCOMPARE(counted.rxMiss, 1);
        QCOMPARE(drill.rx(), 3);
        QVERIFY(!drill.heard());
    }

    void oneAnswerPerTrialAndTheKeys() {
        // One short of the goal, so that a second answer counted by mistake would show as 6.
        record("indicativo", call, state::Direction::Rx, 4);
        RecognizeDrillViewModel drill;
        drill.setTimers(timers);
        drill.setRandom(sequence({0.7, 0.0})); // a look-alike: the first character changed
        int plays = 0;
        drill.setPlayer(
            [&](const std::string&, double, std::function<void()> done) {
                ++plays;
                done();
            },
            [] {});
        drill.setLearner(bridge.get());
        drill.setStageId("indicativo");
        drill.setCall(QString::fromStdString(call));
        // A false return means the key was not used; it is the same before a trial and after its
        // answer.
        QVERIFY(!drill.pressKey(Qt::Key_S)); // no trial yet
        drill.begin();
        QVERIFY(drill.pressKey(Qt::Key_Space));
        // One play from begin and one from the space key, which repeats the sound without using up
        // the trial.
        QCOMPARE(plays, 2);
        QVERIFY(drill.pressKey(Qt::Key_Right)); // "Não é": right
        QVERIFY(drill.lastRight());
        QVERIFY(!drill.pressKey(Qt::Key_S));
        QVERIFY(!drill.answer(true));
        QVERIFY(!drill.pressKey(Qt::Key_A));
        QCOMPARE(stats("indicativo", call).rx, 5);
        QCOMPARE(stats("indicativo", call).rxMiss, 0);
        QVERIFY(drill.heard());
        QCOMPARE(drill.rx(), 5);

        // The played text character by character, the changed one marked; "/" stays.
        const QList<personal::PlayedCharRow> chars = drill.playedChars();
        QCOMPARE(chars.size(), int(call.size()));
        // "P" was exchanged for "A"; the other seven characters are as in the call.
        QCOMPARE(chars[0].text, "A");
        QVERIFY(chars[0].differs);
        for (int i = 1; i < chars.size(); ++i)
            QVERIFY(!chars[i].differs);
        QCOMPARE(chars[6].text, "/");
        QVERIFY(drill.resultText().startsWith("Certo!"));
    }

    void leavingTheDrillStopsItsSound() {
        int stops = 0;
        {
            // The inner block destroys the drill with both things open: the player never reports
            // an end, so the sound is still on, and the right answer has started the wait for the
            // next trial.
            RecognizeDrillViewModel drill;
            drill.setTimers(timers);
            drill.setRandom(sequence({0.1}));
            drill.setPlayer([](const std::string&, double, std::function<void()>) {},
                            [&] { ++stops; });
            drill.setLearner(bridge.get());
            drill.setStageId("indicativo");
            drill.setCall(QString::fromStdString(call));
            drill.begin();
            QVERIFY(drill.answer(true));
            QCOMPARE(timers.pending(), 1);
        }
        QCOMPARE(stops, 1);
        QCOMPARE(timers.pending(), 0);
    }

    // Hidden, the drill stops its sound and its wait, forgets the trial and the streak, takes
    // no answer and no longer follows the record; shown again, it waits for "Começar".
    void aHiddenRecognitionIsSilentAndDeaf() {
        RecognizeDrillViewModel drill;
        drill.setTimers(timers);
        drill.setRandom(sequence({0.1}));
        int plays = 0;
        int stops = 0;
        drill.setPlayer([&](const std::string&, double, std::function<void()>) { ++plays; },
                        [&] { ++stops; });
        drill.setLearner(bridge.get());
        drill.setStageId("indicativo");
        drill.setCall(QString::fromStdString(call));
        drill.begin();
        QVERIFY(drill.answer(true));
        QCOMPARE(timers.pending(), 1);

        drill.setActive(false);
        QCOMPARE(stops, 1);
        QCOMPARE(timers.pending(), 0);
        QVERIFY(!drill.started());
        QCOMPARE(drill.streak(), 0);
        // A copy of the whole record, so the comparison below catches a change to any item and not
        // just this one.
        const state::ProgressRecord left = *stores().progress.get();
        drill.begin();
        drill.replay();
        QVERIFY(!drill.answer(true));
        QVERIFY(!drill.pressKey(Qt::Key_N));
        timers.advance(10000);
        QCOMPARE(plays, 1);
        QCOMPARE(*stores().progress.get(), left);

        // Acting elsewhere: a result recorded by another screen does not reach its figures.
        QSignalSpy counts(&drill, &RecognizeDrillViewModel::countsChanged);
        record("indicativo", call, state::Direction::Rx, 2);
        QCOMPARE(counts.count(), 0);
        // Still the one answer given above. The store already holds 3, which the drill reads when
        // it is shown again.
        QCOMPARE(drill.rx(), 1);

        drill.setActive(true);
        QCOMPARE(drill.rx(), 3);
        QVERIFY(!drill.started());
        drill.begin();
        // Showing the drill started no sound; the second play comes from this begin.
        QCOMPARE(plays, 2);
    }

    // --- sending the call ---

    void guideOnAtFirst_data() {
        // The guide is on for fewer than two successful sendings.
        QTest::addColumn<int>("tx");
        QTest::addColumn<bool>("guide");
        QTest::newRow("never sent") << 0 << true;
        QTest::newRow("sent once") << 1 << true;
        QTest::newRow("sent twice") << 2 << false;
    }
    void guideOnAtFirst() {
        QFETCH(int, tx);
        QFETCH(bool, guide);
        record("indicativo", call, state::Direction::Tx, tx);
        SendCallDrillViewModel drill;
        drill.setLearner(bridge.get());
        drill.setStageId("indicativo");
        drill.setCall(QString::fromStdString(call));
        QCOMPARE(drill.showGuide(), guide);
        // A right sending leaves the guide as it is; a wrong one turns it on.
        drill.sent({true, {"P", "U", "2", "A", "B", "C", "/", "P"}, {}});
        // In the row with one sending this is the second success, yet the guide stays on: the
        // count is looked at when the drill is set up, not after each sending.
        QCOMPARE(drill.showGuide(), guide);
        drill.sent({false, {"P", "U", "2", "A", "B", "D", "/", "P"}, {}});
        QVERIFY(drill.showGuide());
    }

    void sessionOnTheSendingThatReachesTheGoal() {
        settle([](state::Settings& s) { s.keyerWpm = 17; });
        record("indicativo", call, state::Direction::Tx, 3);
        SendCallDrillViewModel drill;
        drill.setTimers(timers);
        drill.setLearner(bridge.get());
        drill.setStageId("indicativo");
        drill.setCall(QString::fromStdString(call));
        const std::vector<morse::Token> right{"P", "U", "2", "A", "B", "C", "/", "P"};
        const std::vector<morse::Token> wrong{"P", "U", "2", "A", "B", "C", "/", "<HH>"};
        // Time spent before the first sending belongs to the session too; 41.4 seconds are
        // recorded as 41.
        timers.advance(41400);
        // Each sending is one change of the record, the one with the session too.
        int changes = 0;
        // subscribe returns the function that ends the subscription. It is called before the
        // counter goes out of scope.
        const auto stop = stores().progress.subscribe([&changes] { ++changes; });
        drill.sent({true, right, right}); // 4 of 5
        drill.sent({false, wrong, right});
        QCOMPARE(stores().progress.get()->sessions.size(), std::size_t(0));
        drill.sent({true, right, right}); // 5 of 5
        drill.sent({true, right, right});
        drill.sent({true, right, right});
        stop();
        // Five sendings, five changes: the result that completes the goal and its session are
        // written together. Two separate writes would make six and show other readers a record
        // with the goal reached and no session.
        QCOMPARE(changes, 5);

        const std::vector<state::SessionEntry>& sessions = stores().progress.get()->sessions;
        // The two right sendings after the goal add no second session.
        QCOMPARE(sessions.size(), std::size_t(1));
        QCOMPARE(sessions[0].kind, "trilha");
        QCOMPARE(sessions[0].detail, "Indicativo");
        QCOMPARE(sessions[0].accuracy, 1.0);
        QCOMPARE(sessions[0].wpm, 17.0);
        // Eight characters times the goal of 5 is 40, although the drill itself saw fewer sendings
        // up to the goal. The accuracy is 1.0 in spite of the wrong one in between.
        QCOMPARE(sessions[0].chars, int(call.size()) * 5);
        QCOMPARE(sessions[0].seconds, 41);
        QCOMPARE(stats("indicativo", call).tx, 7);
        QCOMPARE(stats("indicativo", call).txMiss, 1);
        // The store counts on, 3 + 4 = 7, while the drill shows no more than the goal.
        QCOMPARE(drill.tx(), 5);
        QCOMPARE(drill.tally(), "5 de 5 transmissões corretas · keyer em 17 PPM");

        // Newest first, the sent text shown without brackets.
        const QList<personal::SentCallRow> history = drill.history();
        // The wrong sending was the second of five, so with the newest first it stands at index 3.
        QCOMPARE(history.size(), 5);
        QCOMPARE(history[3].text, "PU2ABC/HH");
        QVERIFY(!history[3].ok);
        QVERIFY(history[0].ok);
    }

    void historyKeepsTwelve() {
        SendCallDrillViewModel drill;
        drill.setLearner(bridge.get());
        drill.setStageId("nome");
        drill.setCall("JOSE");
        // Even rounds are right and odd ones wrong, so the fifth success, and with it the session,
        // comes at i = 8. Round 13 sends the "T" that marks the newest row; rounds 0 and 1 fall
        // off the end.
        for (int i = 0; i < 14; ++i)
            drill.sent({i % 2 == 0, {"J", "O", "S", i == 13 ? "T" : "E"}, {}});
        const QList<personal::SentCallRow> history = drill.history();
        QCOMPARE(history.size(), 12);
        QCOMPARE(history[0].text, "JOST");
        // The name's session is named after it.
        QCOMPARE(stores().progress.get()->sessions.at(0).detail, "Nome");
        // Four characters times the goal of 5.
        QCOMPARE(stores().progress.get()->sessions.at(0).chars, 20);
    }

    // The drill hears the paddle itself and judges in C++; hidden, keying reaches nothing, the
    // attempt in progress is dropped and no result is still to come.
    void keyingWhileHiddenChangesNothing() {
        // Declared before the drill, so the engine outlives the drill that listens to it.
        testing::PumpedEngine audio;
        SendCallDrillViewModel drill;
        drill.setTimers(timers);
        drill.setEngine(&audio.engine());
        drill.setLearner(bridge.get());
        drill.setStageId("nome");
        // Two short letters, one dah and one dit, in place of the learner's name, so a whole
        // attempt takes two elements.
        drill.setCall("TE");
        audio.key({"-", "."});
        timers.advance(900);
        QCOMPARE(stats("nome", "TE").tx, 1);
        QCOMPARE(drill.history().size(), 1);

        audio.key({"-"}); // half sent, then the learner leaves
        drill.setActive(false);
        // Hiding ends the listening and also empties the attempt; otherwise the dah already keyed
        // would become the start of the next one.
        QVERIFY(!drill.target()->listening());
        QCOMPARE(drill.target()->sentCount(), 0);
        // The record as text, so that a change anywhere in it would show, not just in this item.
        const std::string before = state::progressToText(*stores().progress.get());
        audio.key({"-", ".", "-", "."});
        timers.advance(5000);
        QCOMPARE(timers.pending(), 0);
        QCOMPARE(state::progressToText(*stores().progress.get()), before);
        QCOMPARE(drill.history().size(), 1);

        drill.setActive(true);
        audio.key({"-", "-"});
        timers.advance(1500);
        // Two dahs are not "TE", so this is one miss. It also shows that listening resumes, and
        // that nothing keyed while hidden was judged afterwards.
        QCOMPARE(stats("nome", "TE").txMiss, 1);
        QCOMPARE(drill.history().size(), 2);
    }
};

// Runs on a QCoreApplication, so the view models are tested without a window system.
QTEST_GUILESS_MAIN(PersonalStageViewModelsTest)
#include "personal_stage_view_models_test.moc"

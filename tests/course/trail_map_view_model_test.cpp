// The trail map's view model over a real set of stores in memory: what it shows for the
// learner's records, how it follows their changes, and where its cards lead.

#include "course/curriculum.h"
#include "course/qml/trail_map_view_model.h"
#include "course/qml/trail_step_kinds.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/exam_store.h"
#include "state/learner_stores.h"
#include "state/memory_key_value_store.h"
#include "state/progress_store.h"
#include "state/settings_store.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ritmora;
using namespace ritmora::course;
using state::Direction;

namespace {

// Every item of the stage at its goal in both directions, in one write.
void complete(state::ProgressStore& store, const Stage& stage) {
    // The setter is handed a function from the current record to the next one. Working on a copy
    // keeps the other stages' items, and returning it once makes the whole stage a single change
    // rather than one per item.
    store.set([&](const state::ProgressRecord& record) {
        state::ProgressRecord next = record;
        // Results are filed under the stage's id and then the item's text, so an item that appears
        // in two blocks has one entry. The goal's rx and tx go in first, which puts both
        // directions exactly at the goal, not past it.
        for (const auto& block : stage.blocks)
            for (const StageItem& item : block)
                next.items[stage.id][item.text] = {stage.goal.rx, stage.goal.tx, 0, 0};
        return next;
    });
}

} // namespace

// Each test runs on its own chain of storage, stores, bridge and view model. Tests write to the
// stores, or to the route through the bridge, and then read the view model, so what they check has
// come through the same path as a learner's changes.
class TrailMapViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<state::MemoryKeyValueStore> storage_;
    std::unique_ptr<state::LearnerStores> stores_;
    // Carries store changes up to the view model and holds the route its cards write to, which is
    // why tests read navigation from here.
    std::unique_ptr<ritmora::state::LearnerStateBridge> bridge_;
    std::unique_ptr<TrailMapViewModel> vm_;
    // The time the view model's clock answers. Assigning it announces nothing, so a test has to
    // cause a new derivation before the new hour shows.
    QTime now_;

    // Hands out the view model's own list, so signal spies attached to it stay valid through
    // resets as long as vm_ lives.
    TrailStepList& list() { return *vm_->stages(); }
    // Returns a copy of the row as it is at the call. Call it again after a change, since a kept
    // copy would still show the old values.
    TrailStepRow row(int i) { return list().at(i); }
    QString routeScreen() { return bridge_->route()->screen(); }
    QString routeStage() { return bridge_->route()->stageId(); }
    // The patch touches only the fields it names and the others keep their stored values, so
    // successive calls in one test build on each other.
    void settings(const std::function<void(state::Settings&)>& patch) {
        state::updateSettings(stores_->settings, patch);
    }

private slots:
    // Qt Test calls this before each test function, and again for each data row, so no row sees
    // the records of the one before.
    void init() {
        storage_ = std::make_unique<state::MemoryKeyValueStore>();
        stores_ = std::make_unique<state::LearnerStores>(*storage_);
        bridge_ = std::make_unique<ritmora::state::LearnerStateBridge>(*stores_);
        now_ = QTime(10, 0);
        vm_ = std::make_unique<TrailMapViewModel>();
        // Set before the learner, so the first map is already derived at 10:00 and not at the
        // machine's time. The lambda reads now_ at each call, which lets tests move the time
        // without setting the clock again.
        vm_->setClock([this] { return now_; });
        // Giving the learner derives the first map, so tests can read rows at once without a
        // refresh.
        vm_->setLearner(bridge_.get());
    }
    // Released in the reverse order of init, because each object was given the one made before it
    // and must not outlive it.
    void cleanup() {
        vm_.reset();
        bridge_.reset();
        stores_.reset();
        storage_.reset();
    }

    // The baseline for the other tests: empty stores with default settings, hence no callsign or
    // name stage and only the first stage open.
    void aNewLearnerStartsWithTheLetters() {
        QVERIFY(vm_->hasContinue());
        QCOMPARE(vm_->continueLabel(), QStringLiteral("Começar: As letras"));
        QCOMPARE(vm_->percent(), 0);
        QCOMPARE(vm_->progress(), 0.0);
        QCOMPARE(vm_->progressCaption(), QStringLiteral("da trilha"));
        QCOMPARE(vm_->headingLead(), QStringLiteral("Sua trilha até o "));
        QCOMPARE(vm_->headingAccent(), QStringLiteral("primeiro QSO"));
        QVERIFY(vm_->summary().startsWith(QStringLiteral("Cinco etapas, das primeiras letras")));
        QVERIFY(vm_->sign().isEmpty());

        QCOMPARE(list().count(), 5);
        QCOMPARE(row(0).state, int(step_state::Current));
        QCOMPARE(row(0).node, int(step_node::Number));
        QCOMPARE(row(0).nodeText, QStringLiteral("1"));
        QCOMPARE(row(0).hue, 205);
        QCOMPARE(row(0).action, QStringLiteral("Começar"));
        QCOMPARE(row(0).status, QStringLiteral("0%"));
        QVERIFY(row(0).enabled);
        // Joins the eyebrow, title, status and action with commas, so a screen reader gets the
        // whole card in one phrase.
        QCOMPARE(row(0).accessibleName, QStringLiteral("Etapa 1, As letras, 0%, Começar"));
        // Starts at 1 because the first stage is open from the beginning. The four after it offer
        // no action at all, not a disabled one.
        for (int i = 1; i < 5; ++i) {
            QCOMPARE(row(i).state, int(step_state::Locked));
            QCOMPARE(row(i).node, int(step_node::Lock));
            QCOMPARE(row(i).status, QStringLiteral("Bloqueada"));
            QVERIFY(row(i).action.isEmpty());
            QVERIFY(!row(i).enabled);
        }
        // The number word follows the length of the trail: five stages here, and \"sete\" once a
        // callsign and a name add two more.
        QCOMPARE(vm_->exam().status, QStringLiteral("Conclua as cinco etapas"));
        // Even while locked the exam card has an action, for a learner who already knows the code.
        // That is why openExam works on a locked exam.
        QCOMPARE(vm_->exam().action, QStringLiteral("Já sei CW"));
        QCOMPARE(vm_->exam().hue, 45);
        QVERIFY(!vm_->exam().hasProgress);
        QCOMPARE(vm_->bonus().subtitle, QStringLiteral("157 abreviações"));
        QCOMPARE(vm_->bonus().action, QStringLiteral("Abrir"));
        // The order matters: openClosing takes the position in this list, 0 for the Koch copy and
        // 1 for sending.
        QCOMPARE(vm_->closing().buttons,
                 (QStringList{QStringLiteral("Cópia Koch"), QStringLiteral("Transmissão")}));
    }

    // The roles QML reads are the row's fields under their names.
    void rolesReadTheRows() {
        // Goes from name to role to data, the way a QML delegate does, so a renamed or forgotten
        // role fails here even when the row itself is right.
        const QHash<int, QByteArray> names = list().roleNames();
        const QModelIndex first = list().index(0);
        // The blurb is compared with the row's own field because the text is long; how it begins
        // is checked separately below.
        const std::pair<const char*, QVariant> expected[] = {
            {"state", int(step_state::Current)},
            {"node", int(step_node::Number)},
            {"nodeText", QStringLiteral("1")},
            {"hue", 205},
            {"eyebrow", QStringLiteral("Etapa 1")},
            {"title", QStringLiteral("As letras")},
            {"subtitle", QStringLiteral("Do E ao Z, do simples ao complexo")},
            {"blurb", row(0).blurb},
            {"progress", 0.0},
            {"status", QStringLiteral("0%")},
            {"action", QStringLiteral("Começar")},
            {"enabled", true},
            {"accessibleName", QStringLiteral("Etapa 1, As letras, 0%, Começar")},
        };
        for (const auto& [name, value] : expected) {
            // A reverse lookup by value, with -1 when no role has that name, so the next check
            // fails with the missing name as its message.
            const int role = names.key(name, -1);
            QVERIFY2(role >= 0, name);
            QCOMPARE(list().data(first, role), value);
        }
        QVERIFY(row(0).blurb.startsWith(QStringLiteral("As 26 letras")));
        // With five rows, index 5 is one past the end. It must give an invalid QVariant and not
        // read beyond the rows.
        QVERIFY(!list().data(list().index(5), names.key("title")).isValid());
    }

    // A store change derives the map again; only the rows that changed are announced.
    void theFirstRecognitionTurnsStartIntoContinue() {
        // The spies are attached after init, so the signals of the first derivation are not
        // counted.
        QSignalSpy changed(vm_.get(), &TrailMapViewModel::changed);
        QSignalSpy rowsChanged(&list(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&list(), &QAbstractItemModel::modelReset);

        // A single right answer on one letter is enough: it moves the first stage off zero, and
        // that alone turns the wording from start to continue.
        state::recordItemResult(stores_->progress, "alfabeto", "E", Direction::Rx, true);

        QCOMPARE(changed.count(), 1);
        QCOMPARE(vm_->continueLabel(), QStringLiteral("Continuar: As letras"));
        QCOMPARE(row(0).action, QStringLiteral("Continuar"));
        QVERIFY(row(0).progress > 0);
        // The trail keeps its length, so the row is updated in place. A reset would make a QML
        // view rebuild all its cards for one changed value.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rowsChanged.count(), 1);
        // The first argument of dataChanged is the top left index, so this names the row that
        // changed: the letters.
        QCOMPARE(rowsChanged.at(0).at(0).value<QModelIndex>().row(), 0);
    }

    // A change of the records that the map does not show announces nothing.
    void changesTheMapDoesNotShowAreQuiet() {
        QSignalSpy changed(vm_.get(), &TrailMapViewModel::changed);
        // This records a result for the character, not for a stage's item as in the test above,
        // and the map shows only the latter. The next two writes touch the settings and exam
        // stores, so all three stores are covered.
        state::recordCharResult(stores_->progress, "E", true, Direction::Rx);
        settings([](state::Settings& s) { s.toneHz = 700; });
        state::recordExamAttempt(stores_->exam, {"2026-01-01T00:00:00Z", 0.2, 0.1, false});
        QCOMPARE(changed.count(), 0);
    }

    // The first two columns are the settings written, the last two what the map must show.
    // Unlocking everything opens the stages and the exam; opening the exam leaves the stages
    // locked.
    void settingsOpenStagesAndTheExam_data() {
        QTest::addColumn<bool>("unlockAll");
        QTest::addColumn<bool>("examOpen");
        QTest::addColumn<bool>("stagesOpen");
        QTest::addColumn<bool>("examIsOpen");
        QTest::newRow("neither") << false << false << false << false;
        QTest::newRow("unlock all") << true << false << true << true;
        QTest::newRow("exam open") << false << true << false << true;
    }
    void settingsOpenStagesAndTheExam() {
        QFETCH(bool, unlockAll);
        QFETCH(bool, examOpen);
        QFETCH(bool, stagesOpen);
        QFETCH(bool, examIsOpen);
        settings([&](state::Settings& s) {
            s.unlockAll = unlockAll;
            s.examOpen = examOpen;
        });
        // The first stage is skipped because it is open whatever the settings say, and would fail
        // the rows that expect locked stages.
        for (int i = 1; i < list().count(); ++i) {
            QCOMPARE(row(i).enabled, stagesOpen);
            QCOMPARE(row(i).node, int(stagesOpen ? step_node::Number : step_node::Lock));
            // A locked row has no number text beside its lock. An open one counts from 1, so row 1
            // shows \"2\".
            QCOMPARE(row(i).nodeText, stagesOpen ? QString::number(i + 1) : QString());
        }
        // The exam goes straight from locked to current here without any stage finished, so the
        // setting alone decides.
        QCOMPARE(vm_->exam().state, int(examIsOpen ? step_state::Current : step_state::Locked));
        QCOMPARE(vm_->exam().node, int(examIsOpen ? step_node::Exam : step_node::Lock));
        QCOMPARE(vm_->exam().status, examIsOpen ? QStringLiteral("Liberada")
                                                : QStringLiteral("Conclua as cinco etapas"));
        QCOMPARE(vm_->exam().action,
                 examIsOpen ? QStringLiteral("Fazer a prova") : QStringLiteral("Já sei CW"));
    }

    // The stages are built without callsign or name, matching the default settings, so they are
    // the same five the view model shows. Completing a different set would leave some row
    // unfinished.
    void everyStageDone() {
        for (const Stage& stage : buildStages("", ""))
            complete(stores_->progress, stage);
        // With no stage left there is nothing to continue to: the label is empty and the call
        // reports false instead of navigating.
        QVERIFY(!vm_->hasContinue());
        QVERIFY(vm_->continueLabel().isEmpty());
        QVERIFY(!vm_->openContinue());
        QCOMPARE(vm_->percent(), 100);
        for (int i = 0; i < list().count(); ++i) {
            QCOMPARE(row(i).state, int(step_state::Done));
            QCOMPARE(row(i).status, QStringLiteral("Concluída"));
            QCOMPARE(row(i).action, QStringLiteral("Revisar"));
        }
        // The exam opened through the finished stages alone, since neither setting was touched.
        QCOMPARE(vm_->exam().status, QStringLiteral("Liberada"));
        QCOMPARE(vm_->exam().action, QStringLiteral("Fazer a prova"));
    }

    // The certificate is saved with no stage finished and no setting changed, so it alone marks
    // the exam done and turns its card from the exam to the certificate.
    void aCertificateLeadsToTheCertificateScreen() {
        state::saveCertificate(stores_->exam,
                               {"RIT-1", "Ana", "", "2026-01-01", 0.9, 0.8, "0.7.1"});
        QCOMPARE(vm_->exam().state, int(step_state::Done));
        QCOMPARE(vm_->exam().node, int(step_node::Check));
        QCOMPARE(vm_->exam().status, QStringLiteral("Certificado emitido"));
        QCOMPARE(vm_->exam().action, QStringLiteral("Ver certificado"));
        QVERIFY(vm_->openExam());
        QCOMPARE(routeScreen(), QStringLiteral("certificado"));
        // The stages stay as they are.
        QCOMPARE(vm_->continueLabel(), QStringLiteral("Começar: As letras"));
    }

    // The times sit at the edges of the day's parts: 04:59 and 05:00 on either side of dawn, 17:59
    // and 18:00 on either side of evening. An empty name must leave no comma behind.
    void theGreetingFollowsTheClock_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("04:59") << QTime(4, 59) << ""
                               << "Boa madrugada";
        QTest::newRow("05:00") << QTime(5, 0) << ""
                               << "Bom dia";
        QTest::newRow("11:59") << QTime(11, 59) << "Ana"
                               << "Bom dia, Ana";
        QTest::newRow("17:59") << QTime(17, 59) << "Ana"
                               << "Boa tarde, Ana";
        QTest::newRow("18:00") << QTime(18, 0) << "Zé"
                               << "Boa noite, Zé";
    }
    void theGreetingFollowsTheClock() {
        QFETCH(QTime, time);
        QFETCH(QString, name);
        QFETCH(QString, greeting);
        // Twelve hours away, the greeting is another one.
        now_ = time.addSecs(12 * 3600);
        // QTime wraps at midnight, so 18:00 becomes 06:00 here and the map first greets with the
        // morning.
        settings([&](state::Settings& s) { s.name = name.toStdString(); });
        // For the rows with an empty name the write leaves the settings as they were, so the
        // refresh makes sure the hour is read anyway.
        vm_->refresh();
        QVERIFY(vm_->greeting() != greeting);

        // The hour is read again when the map is derived again: on a refresh (or a store
        // change), not by itself.
        now_ = time;
        QVERIFY(vm_->greeting() != greeting);
        QSignalSpy changed(vm_.get(), &TrailMapViewModel::changed);
        vm_->refresh();
        QCOMPARE(vm_->greeting(), greeting);
        // The second refresh reads the same hour and the same records, gets an equal map and stays
        // silent, so the count remains at one.
        QCOMPARE(changed.count(), 1);
        vm_->refresh();
        QCOMPARE(changed.count(), 1);
    }

    // The trail is built again from a new callsign or name, and the list is reset to its
    // new length; the sign follows the callsign as stored, else the name word.
    void theTrailFollowsTheCallsignAndTheName() {
        QSignalSpy reset(&list(), &QAbstractItemModel::modelReset);
        QSignalSpy count(&list(), &TrailStepList::countChanged);
        settings([](state::Settings& s) {
            s.myCall = "PU2ABC";
            s.name = "Ana";
        });
        // Both settings arrive in one write, so the list goes from five to seven in one step, with
        // one reset and one count change.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(count.count(), 1);
        QCOMPARE(list().count(), 7);
        // The personal stages come in after the letters and the numbers, at rows 2 and 3, and push
        // the later stages down by two.
        QCOMPARE(row(2).title, QStringLiteral("Seu indicativo"));
        QCOMPARE(row(2).subtitle, QStringLiteral("PU2ABC"));
        QCOMPARE(row(3).title, QStringLiteral("Seu nome"));
        QCOMPARE(vm_->exam().status, QStringLiteral("Conclua as sete etapas"));
        // One entry per character of the callsign, each with its pattern and a spoken form that
        // spells dots and dashes as words.
        QCOMPARE(vm_->sign().size(), 6);
        QCOMPARE(vm_->sign().at(0).character, QStringLiteral("P"));
        QCOMPARE(vm_->sign().at(0).pattern, QStringLiteral(".--."));
        QCOMPARE(vm_->sign().at(0).accessibleName, QStringLiteral("P: ponto traço traço ponto"));
        QCOMPARE(vm_->sign().at(2).accessibleName,
                 QStringLiteral("2: ponto ponto traço traço traço"));

        // An invalid callsign gives no stage of its own but is still spelled; without one the
        // name word is.
        settings([](state::Settings& s) { s.myCall = "PU2/"; });
        // Only the callsign's stage goes, from seven to six, while the sign spells all four
        // characters with the slash included.
        QCOMPARE(list().count(), 6);
        QCOMPARE(vm_->sign().size(), 4);
        QCOMPARE(vm_->sign().at(3).accessibleName,
                 QStringLiteral("/: traço ponto ponto traço ponto"));
        // Removing the callsign leaves the six stages as they were, since the invalid one had
        // none, but the sign falls back to the three letters of the name.
        settings([](state::Settings& s) { s.myCall = ""; });
        QCOMPARE(list().count(), 6);
        QCOMPARE(vm_->sign().size(), 3);
        QCOMPARE(vm_->sign().at(0).character, QStringLiteral("A"));
        QCOMPARE(reset.count(), 2); // the trail had the same length before the last change
    }

    void cardsNavigate() {
        QSignalSpy routed(bridge_->route(), &ritmora::state::RouteState::changed);
        // Each case pairs an opening call with the screen and stage id the route must then hold.
        // The id is empty for screens that have no stage.
        const std::pair<std::function<bool()>, QStringList> cases[] = {
            {[&] { return vm_->open(0); }, {"etapa", "alfabeto"}},
            {[&] { return vm_->openContinue(); }, {"etapa", "alfabeto"}},
            {[&] { return vm_->openExam(); }, {"prova", ""}}, // locked, but always enabled
            {[&] { return vm_->openBonus(); }, {"etapa", "abreviacoes"}},
            {[&] { return vm_->openClosing(0); }, {"koch", ""}},
            {[&] { return vm_->openClosing(1); }, {"transmissao", ""}},
        };
        int navigations = 0;
        for (const auto& [open, route] : cases) {
            // Each case starts from another screen. The first two cases lead to the same place, so
            // without this the second would have nothing to change and its signal could not be
            // counted.
            bridge_->route()->navigate(QStringLiteral("ajustes"));
            ++navigations;
            QVERIFY(open());
            ++navigations;
            // One signal for stepping away and one for the card, so the count is 2 after the first
            // case and 12 after the sixth. More would mean a card navigates twice.
            QCOMPARE(routed.count(), navigations);
            QCOMPARE((QStringList{routeScreen(), routeStage()}), route);
        }

        // A locked card, or one off the list, goes nowhere.
        bridge_->route()->navigate(QStringLiteral("ajustes"));
        // Drops the signals counted so far, including the one from the line above, so that zero
        // below means nothing moved.
        routed.clear();
        // Row 1 exists but is locked; -1 and 5 lie just outside the rows 0 to 4, and 2 is just
        // past the two closing buttons.
        QVERIFY(!vm_->open(1));
        QVERIFY(!vm_->open(-1));
        QVERIFY(!vm_->open(5));
        QVERIFY(!vm_->openClosing(2));
        QCOMPARE(routed.count(), 0);
        QCOMPARE(routeScreen(), QStringLiteral("ajustes"));

        // Once the letters are done, the numbers open and the big button goes on to them.
        complete(stores_->progress, alfabetoStage());
        // Row 1 refused a moment ago. The store write reached the view model by itself, so no
        // refresh is needed in between.
        QVERIFY(vm_->open(1));
        QCOMPARE(routeStage(), QStringLiteral("numeros"));
        QCOMPARE(vm_->continueLabel(), QStringLiteral("Continuar: Os números"));
    }

    // A view model without a learner, or after its learner has gone, shows the last map and
    // goes nowhere.
    void withoutALearnerNothingNavigates() {
        TrailMapViewModel lone;
        QVERIFY(!lone.hasContinue());
        QCOMPARE(lone.stages()->count(), 0);
        QVERIFY(!lone.openExam());
        // Row 0 is still enabled in the last map, so the refusal comes from the missing learner
        // and the route stays where it began.
        vm_->setLearner(nullptr);
        QVERIFY(!vm_->open(0));
        QCOMPARE(routeScreen(), QStringLiteral("trilha"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include below is there because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TrailMapViewModelTest)
#include "trail_map_view_model_test.moc"

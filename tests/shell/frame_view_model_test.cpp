// The application frame's view model over the learner's real stores (a fresh SQLite file):
// which frame and screen the route shows, and the sidebar as QML reads it, role by role.

#include "build_settings.h"
#include "course/curriculum.h"
#include "course/qml/learner_trail.h"
#include "shell/qml/frame_view_model.h"
#include "shell/qml/sidebar_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/json_fields.h"
#include "state/learner_state.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using namespace ritmora;
using shell::FrameViewModel;
using shell::SidebarModel;

namespace {

// One sidebar row as its roles give it.
struct ShownRow {
    // The numeric roles come over as plain ints, so the tests cast SidebarModel's enum values to
    // int before comparing them.
    int kind = 0;
    QString label;
    QString iconName;
    QString iconText;
    QString hint;
    int trailing = 0;
    // How much of the entry's ring is filled, from 0 to 1. The status text gives the same number
    // as a rounded percentage.
    double ringFraction = 0;
    QString statusText;
    bool active = false;
    bool locked = false;
    bool open = false;
};

// Gives items exactly the stage's goal for rx and tx, walking the blocks in order until the share
// is used up. With 5 items and a share of 0.5 the limit is 2.5, so the items counted 0, 1 and 2
// are marked: a half is rounded up. It only adds or overwrites entries, so a second call with a
// larger share carries on from the first.
void complete(state::ProgressRecord& progress, const course::Stage& stage, double share = 1) {
    std::size_t count = 0;
    // The share is of the whole stage, so the items of every block are counted before the first
    // one is marked.
    for (const auto& block : stage.blocks)
        count += block.size();
    std::size_t done = 0;
    for (const auto& block : stage.blocks)
        for (const course::StageItem& item : block)
            if (double(done++) < share * double(count))
                progress.items[stage.id][item.text] =
                    state::ItemStats{stage.goal.rx, stage.goal.tx, 0, 0};
}

} // namespace

// Each test writes to the learner's stores, or acts through the view model as QML would, and then
// reads back what the frame shows. The members are declared in the order they depend on each
// other: the directory holds the database file, the learner state opens it, the bridge stands on
// its stores and the view model on the bridge.
class FrameViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<ritmora::state::LearnerStateBridge> bridge;
    std::unique_ptr<FrameViewModel> vm;

    // The reference is good only while the learner state is open, so nothing may keep it beyond
    // cleanup().
    state::LearnerStores& stores() { return *learner->stores; }
    // Changes only the fields the patch touches. The tests count on this: onboarded, set in
    // init(), stays true while they change the callsign or the name.
    void settle(const std::function<void(state::Settings&)>& patch) {
        state::updateSettings(stores().settings, patch);
    }
    // Writes the route straight to the store, past the view model, as a navigation that did not
    // start in the sidebar. Screens other than a stage leave the stage id out.
    void go(const char* screen, std::optional<std::string> stageId = std::nullopt) {
        stores().route.navigate({screen, std::move(stageId)});
    }

    // Reads the whole model anew on each call, so the result is a snapshot: it does not follow
    // later changes, and row numbers taken from it are stale once the tools group opens or closes.
    std::vector<ShownRow> rows() {
        SidebarModel& model = *vm->sidebar();
        std::vector<ShownRow> shown;
        for (int i = 0; i < model.rowCount(); ++i) {
            const QModelIndex at = model.index(i);
            const auto role = [&](SidebarModel::Role r) { return model.data(at, r); };
            // The values fill ShownRow by position. Their order must match the order of its
            // fields, since two swapped strings or two swapped flags would still compile.
            shown.push_back(
                {role(SidebarModel::KindRole).toInt(), role(SidebarModel::LabelRole).toString(),
                 role(SidebarModel::IconNameRole).toString(),
                 role(SidebarModel::IconTextRole).toString(),
                 role(SidebarModel::HintRole).toString(), role(SidebarModel::TrailingRole).toInt(),
                 role(SidebarModel::RingFractionRole).toDouble(),
                 role(SidebarModel::StatusTextRole).toString(),
                 role(SidebarModel::ActiveRole).toBool(), role(SidebarModel::LockedRole).toBool(),
                 role(SidebarModel::OpenRole).toBool()});
        }
        return shown;
    }
    // Looks at rows of every kind, headings and the tools toggle included, and gives the first
    // match. The -1 for a missing label is a result in its own right: several tests use it to show
    // that an entry is not there.
    int rowIndex(const QString& label) {
        const std::vector<ShownRow> shown = rows();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].label == label)
                return int(i);
        return -1;
    }
    // Stops the whole run when the label is missing. A default row in its place would let checks
    // such as "not locked" pass for an entry that does not exist.
    ShownRow row(const QString& label) {
        const int i = rowIndex(label);
        if (i < 0)
            qFatal("no sidebar row %s", qPrintable(label));
        return rows()[std::size_t(i)];
    }
    // Collects each active row, not just the first, so a comparison with a list of one also shows
    // that no second entry is lit.
    QStringList activeLabels() {
        QStringList labels;
        for (const ShownRow& r : rows())
            if (r.active)
                labels << r.label;
        return labels;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so every row of
    // a table starts on an empty database.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        learner = state::openLearnerState(
            std::filesystem::path(dir->filePath("ritmora.sqlite3").toStdU16String()));
        // Set before the view model exists, so the frame finds the welcome already finished and
        // the tests start on the main frame. Those about the welcome turn it off again themselves.
        settle([](state::Settings& s) { s.onboarded = true; });
        bridge = std::make_unique<ritmora::state::LearnerStateBridge>(stores());
        vm = std::make_unique<FrameViewModel>();
        // The frame gets a plain pointer and does not own the bridge, which is why cleanup() lets
        // go of the frame first.
        vm->setLearner(bridge.get());
    }
    // The reverse of the order in init(). The view model goes before the bridge it reads, the
    // bridge before the stores it refers to, and the database is closed before its directory is
    // removed, as some systems refuse to delete an open file.
    void cleanup() {
        vm.reset();
        bridge.reset();
        learner.reset();
        dir.reset();
    }

    // Every route, and what the frame makes of it: the screen it honours (unknown screens,
    // unknown stages and the dashboard for someone else fall back to the trail map, and
    // then no entry is active), the page shown, and the route left as stored.
    void routingTable_data() {
        QTest::addColumn<QString>("myCall");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("stageId");
        QTest::addColumn<QString>("shownScreen");
        QTest::addColumn<QString>("shownStage");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("active");

        // Taken from the build settings rather than written out, so the table holds for a build
        // with another administrator.
        const QString admin = QString::fromLatin1(build::administratorCallsign);
        // The page column is an int, so the enum values are turned into ints here or with a cast
        // in the row.
        const int map = FrameViewModel::TrailMapPage;
        const int settings = FrameViewModel::SettingsPage;
        const int stage = FrameViewModel::StagePage;
        const int personal = FrameViewModel::PersonalStagePage;
        QTest::newRow("trail map") << ""
                                   << "trilha"
                                   << ""
                                   << "trilha"
                                   << "" << map << QStringList{"Mapa da trilha"};
        QTest::newRow("settings") << ""
                                  << "ajustes"
                                  << ""
                                  << "ajustes"
                                  << "" << settings << QStringList{"Ajustes"};
        QTest::newRow("ranking") << ""
                                 << "ranking"
                                 << ""
                                 << "ranking"
                                 << "" << int(FrameViewModel::RankingPage)
                                 << QStringList{"Ranking"};
        QTest::newRow("about") << ""
                               << "sobre"
                               << ""
                               << "sobre"
                               << "" << int(FrameViewModel::AboutPage) << QStringList{"Sobre"};
        QTest::newRow("exam") << ""
                              << "prova"
                              << ""
                              << "prova"
                              << "" << int(FrameViewModel::ExamPage) << QStringList{"Prova final"};
        // Shows the same screen and page as the trail map row. Only the empty list of active
        // entries tells the fallback from a real visit to the map.
        QTest::newRow("unknown screen") << ""
                                        << "mapa"
                                        << ""
                                        << "trilha"
                                        << "" << map << QStringList{};
        QTest::newRow("stage") << ""
                               << "etapa"
                               << "numeros"
                               << "etapa"
                               << "numeros" << stage << QStringList{"Os números"};
        QTest::newRow("bonus stage") << ""
                                     << "etapa"
                                     << "abreviacoes"
                                     << "etapa"
                                     << "abreviacoes" << stage << QStringList{"Abreviações"};
        // The stage id shown is empty although the stored route still holds one: a fallback drops
        // the stage along with the screen.
        QTest::newRow("unknown stage") << ""
                                       << "etapa"
                                       << "inexistente"
                                       << "trilha"
                                       << "" << map << QStringList{};
        // The same route as in the next row. Without a callsign the trail has no such stage, so
        // the id counts as unknown here.
        QTest::newRow("callsign stage without a callsign") << ""
                                                           << "etapa"
                                                           << "indicativo"
                                                           << "trilha"
                                                           << "" << map << QStringList{};
        // This stage has a page of its own, PersonalStagePage, where the others in the table share
        // StagePage.
        QTest::newRow("callsign stage with one")
            << "PU2ABC"
            << "etapa"
            << "indicativo"
            << "etapa"
            << "indicativo" << personal << QStringList{"Seu indicativo"};
        // Relies on PU2ABC not being the callsign the build names as administrator.
        QTest::newRow("dashboard for someone else") << "PU2ABC"
                                                    << "admin"
                                                    << ""
                                                    << "trilha"
                                                    << "" << map << QStringList{};
        QTest::newRow("dashboard for the administrator, in lower case")
            << admin.toLower() << "admin"
            << ""
            << "admin"
            << "" << int(FrameViewModel::AdminPage) << QStringList{"Admin"};
    }
    void routingTable() {
        QFETCH(QString, myCall);
        QFETCH(QString, screen);
        QFETCH(QString, stageId);
        settle([&](state::Settings& s) { s.myCall = myCall.toStdString(); });
        // An empty column stands for a route without a stage, so it becomes nullopt rather than a
        // stage id that is an empty string.
        go(screen.toUtf8().constData(),
           stageId.isEmpty() ? std::nullopt : std::optional(stageId.toStdString()));

        QVERIFY(!vm->onboarding());
        QTEST(vm->screen(), "shownScreen");
        QTEST(vm->stageId(), "shownStage");
        QTEST(int(vm->page()), "page");
        QTEST(activeLabels(), "active");
        // The Admin entry sits in the tools group, so it needs both an administrator and an open
        // group. In this table only the last row has both: "ajustes" and "sobre" open the group
        // too, but without a callsign, and the PU2ABC row has the route but not the right
        // callsign.
        QCOMPARE(rowIndex("Admin") >= 0, screen == "admin" && vm->administrator());
        // The stored route stays as it was.
        QCOMPARE(bridge->route()->screen(), screen);
        // A null and an empty QString compare equal, so this also holds for the rows that store no
        // stage.
        QCOMPARE(bridge->route()->stageId(), stageId);
    }

    // What a stage screen is told: the stage's place in the trail as built for this learner
    // and the stage after it; the bonus stage has neither, nor has the last stage a next one.
    void stageInputs_data() {
        QTest::addColumn<QString>("myCall");
        QTest::addColumn<QString>("stageId");
        // Counted from 1 along the trail; 0 means the stage has no place in it. An empty next
        // column likewise means there is no stage to go on to.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("next");
        QTest::newRow("first") << ""
                               << "alfabeto" << 1 << "numeros";
        QTest::newRow("without a callsign") << ""
                                            << "numeros" << 2 << "codigos";
        // The callsign adds its stage right after the numbers. That stage takes place 3, and
        // "codigos", which follows the numbers directly in the row above, now comes after it.
        QTest::newRow("with a callsign") << "PU2ABC"
                                         << "numeros" << 2 << "indicativo";
        QTest::newRow("the callsign stage") << "PU2ABC"
                                            << "indicativo" << 3 << "codigos";
        QTest::newRow("last") << ""
                              << "sinais" << 5 << "";
        QTest::newRow("bonus") << ""
                               << "abreviacoes" << 0 << "";
    }
    void stageInputs() {
        QFETCH(QString, myCall);
        QFETCH(QString, stageId);
        // The name is cleared because a name adds a stage of its own, which would move the ones
        // after it: the last stage would be number 6 instead of 5.
        settle([&](state::Settings& s) {
            s.myCall = myCall.toStdString();
            s.name.clear();
        });
        // The learner has no progress, so most of these stages are still locked in the sidebar.
        // The frame honours a route to them all the same; the lock only stops a click on the
        // entry.
        go("etapa", stageId.toStdString());
        QCOMPARE(vm->stageId(), stageId);
        QTEST(vm->stageNumber(), "number");
        QTEST(vm->nextStageId(), "next");
    }

    // Until the welcome is finished it fills the window, whatever the route; finishing it
    // shows the main frame on the route as it is.
    void theWelcomeComesFirst() {
        settle([](state::Settings& s) { s.onboarded = false; });
        go("ajustes");
        QVERIFY(vm->onboarding());
        // Made after the welcome was turned on and the route changed, so the single signal
        // expected below comes from finishing the welcome alone.
        QSignalSpy content(vm.get(), &FrameViewModel::contentChanged);
        settle([](state::Settings& s) { s.onboarded = true; });
        QCOMPARE(content.count(), 1);
        QVERIFY(!vm->onboarding());
        QCOMPARE(vm->page(), FrameViewModel::SettingsPage);
        // The version button opens the about screen during the welcome too; it stays.
        settle([](state::Settings& s) { s.onboarded = false; });
        vm->openAbout();
        QCOMPARE(bridge->route()->screen(), QStringLiteral("sobre"));
        QVERIFY(vm->onboarding());
    }

    // The welcome is seen again only once it was finished and then asked for again in this
    // run: not at the first start, not over a record that was never finished, and from then
    // on for as long as the frame lives.
    void theWelcomeIsSeenAgainOnceAskedForAgain() {
        // A frame of its own, because the one from init() was attached with the welcome already
        // finished and so cannot show a first start.
        FrameViewModel fresh;
        settle([](state::Settings& s) { s.onboarded = false; });
        fresh.setLearner(bridge.get());
        QVERIFY(fresh.onboarding());
        QVERIFY(!fresh.seenAgain());
        // Any settings change reaches the frame, so one made in the middle of the first welcome
        // must not be taken for a second request.
        settle([](state::Settings& s) { s.name = "Olavo"; });
        QVERIFY(!fresh.seenAgain());

        settle([](state::Settings& s) { s.onboarded = true; });
        QVERIFY(!fresh.seenAgain());
        QSignalSpy content(&fresh, &FrameViewModel::contentChanged);
        settle([](state::Settings& s) { s.onboarded = false; }); // "Rever boas-vindas"
        QVERIFY(fresh.onboarding());
        QVERIFY(fresh.seenAgain());
        // Turning the welcome back on changes both onboarding and seenAgain, yet the content is
        // announced as changed only once.
        QCOMPARE(content.count(), 1);
        // Neither finishing the welcome a second time nor opening it a third time clears the mark.
        settle([](state::Settings& s) { s.onboarded = true; });
        QVERIFY(fresh.seenAgain());
        settle([](state::Settings& s) { s.onboarded = false; });
        QVERIFY(fresh.seenAgain());

        // Over other stores (a new learner) it starts unseen again.
        const std::unique_ptr<state::LearnerState> other = state::openLearnerState(
            std::filesystem::path(dir->filePath("other.sqlite3").toStdU16String()));
        ritmora::state::LearnerStateBridge otherBridge(*other->stores);
        fresh.setLearner(&otherBridge);
        QVERIFY(fresh.onboarding());
        QVERIFY(!fresh.seenAgain());
        // The frame was declared first, so it is destroyed last, after otherBridge and its stores.
        // Letting go of the learner here keeps it from holding a pointer to a bridge that is gone.
        fresh.setLearner(nullptr);
    }

    // A locked stage goes nowhere; the locked exam still opens the exam screen, whose
    // introduction tells how to open it.
    void lockedEntries() {
        QVERIFY(row("Os números").locked);
        QCOMPARE(row("Os números").iconName, QStringLiteral("lock"));
        QSignalSpy navigated(vm.get(), &FrameViewModel::navigated);
        // The click goes by row number, looked up anew each time. No navigated signal and an
        // unchanged route together show that the locked row did nothing at all.
        vm->activate(rowIndex("Os números"));
        QCOMPARE(navigated.count(), 0);
        QCOMPARE(bridge->route()->screen(), QStringLiteral("trilha"));

        QVERIFY(row("Prova final").locked);
        vm->activate(rowIndex("Prova final"));
        QCOMPARE(navigated.count(), 1);
        QCOMPARE(bridge->route()->screen(), QStringLiteral("prova"));
        QCOMPARE(activeLabels(), QStringList{"Prova final"});

        vm->activate(rowIndex("As letras"));
        QCOMPARE(bridge->route()->screen(), QStringLiteral("etapa"));
        QCOMPARE(bridge->route()->stageId(), QStringLiteral("alfabeto"));
        vm->activate(rowIndex("Trilha")); // a heading does nothing
        // One for the exam and one for the letters; the heading added none.
        QCOMPARE(navigated.count(), 2);
    }

    // A stage under way: its number and ring (said as a percentage); once done a check and no
    // ring, and the next stage opens. Each change reaches the rows in place.
    void stageLooksFollowProgress() {
        // The reference can be kept through the test because progress alone does not build the
        // stage list again; only a new callsign or name does.
        const std::vector<course::Stage>& stages = vm->stages();
        QCOMPARE(row("As letras").iconText, QStringLiteral("1"));
        QCOMPARE(row("As letras").trailing, int(SidebarModel::RingTrailing));
        QCOMPARE(row("As letras").statusText, QStringLiteral("0% concluída"));

        // A reset or an insert would make a QML view create entries anew. Both must stay at zero
        // while progress moves, with dataChanged carrying every update.
        QSignalSpy reset(vm->sidebar(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(vm->sidebar(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(vm->sidebar(), &QAbstractItemModel::dataChanged);
        state::ProgressRecord progress;
        complete(progress, stages[0], 0.5);
        stores().progress.set(progress);
        const ShownRow halfWay = row("As letras");
        // The range leaves room for the rounding in complete(), which marks one item more than
        // half when the count is odd.
        QVERIFY(halfWay.ringFraction > 0.4 && halfWay.ringFraction < 0.6);
        // Worked out from the ring itself, so text and ring cannot drift apart: a fraction of 0.5
        // must read "50% concluída". Only %1 is replaced; the second percent sign is plain text.
        QCOMPARE(halfWay.statusText,
                 QStringLiteral("%1% concluída").arg(qRound(halfWay.ringFraction * 100)));
        QVERIFY(row("Os números").locked);

        // Works on the same record as before: the items already at their goal are written again
        // with the same values and the rest are added.
        complete(progress, stages[0]);
        stores().progress.set(progress);
        QCOMPARE(row("As letras").iconName, QStringLiteral("check"));
        QCOMPARE(row("As letras").trailing, int(SidebarModel::NoTrailing));
        QCOMPARE(row("As letras").statusText, QStringLiteral("concluída"));
        QVERIFY(!row("Os números").locked);
        // A row shows either a named icon or a text in its place. With the lock gone the name is
        // empty and the stage number takes over.
        QCOMPARE(row("Os números").iconName, QString());
        QCOMPARE(row("Os números").iconText, QStringLiteral("2"));
        QCOMPARE(row("Os números").trailing, int(SidebarModel::RingTrailing));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 0);
        // At least one for the half-filled ring, one for the check and one for the stage that
        // opens. The exact number is left open, as the model may announce a row in more than one
        // step.
        QVERIFY(changed.count() >= 3);
    }

    // The exam opens with unlockAll; a certificate renames the entry, marks it and leads to
    // the certificate.
    void examEntry() {
        QVERIFY(!vm->examUnlocked());
        settle([](state::Settings& s) { s.unlockAll = true; });
        QVERIFY(vm->examUnlocked());
        QVERIFY(!row("Prova final").locked);
        QCOMPARE(row("Prova final").iconName, QStringLiteral("medal"));
        QVERIFY(!row("Código Q").locked); // unlockAll opens every stage too

        // The function gets the record as stored and returns the next one, so all of it but the
        // certificate is carried over.
        stores().exam.set([](const state::ExamRecord& exam) {
            state::ExamRecord next = exam;
            next.certificate =
                state::Certificate{"RTM-1", "Ana", "", "2025-01-01", 0.9, 0.8, "0.7.1"};
            return next;
        });
        QVERIFY(vm->hasCertificate());
        // The entry is renamed, not joined by a second one, so the old label must be gone.
        QCOMPARE(rowIndex("Prova final"), -1);
        QCOMPARE(row("Prova e certificado").trailing, int(SidebarModel::CheckTrailing));
        vm->activate(rowIndex("Prova e certificado"));
        QCOMPARE(bridge->route()->screen(), QStringLiteral("certificado"));
        QCOMPARE(activeLabels(), QStringList{"Prova e certificado"});
    }

    void rankingHint_data() {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("hint");
        QTest::newRow("no rows") << QByteArray("[]") << "Classificação geral";
        QTest::newRow("no row of mine")
            << QByteArray(R"([{"pos":1},{"pos":2,"me":false}])") << "Classificação geral";
        QTest::newRow("mine among five")
            << QByteArray(R"([{"pos":1},{"pos":2},{"pos":3,"me":true},{"pos":4},{"pos":5}])")
            << "3º de 5";
        // The 7 is no object and the first "pos" is a string, so both are dropped and one row is
        // left. The total counts the rows kept, not the highest position, which gives "2º de 1".
        QTest::newRow("rows that are not rows are left out when they arrive")
            << QByteArray(R"([7,{"pos":"2","me":true},{"pos":2,"me":true}])") << "2º de 1";
    }
    void rankingHint() {
        QFETCH(QByteArray, rows);
        // The rows go through the same check as rows that arrive, so the hint is worked out from
        // what would really be stored.
        stores().ranking.set(state::RankingCache{
            state::validRankingRows(state::Json::parse(rows.toStdString())), {}});
        QTEST(vm->rankingHint(), "hint");
        QTEST(row("Ranking").hint, "hint");
        QCOMPARE(row("Ranking").iconName, QStringLiteral("trophy"));
    }

    void brandLine_data() {
        QTest::addColumn<QString>("myCall");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("callsign") << "PY2XYZ"
                                  << "Ana Souza"
                                  << "PY2XYZ";
        // Spaces before the name, runs of spaces inside it and a tab at its end must not produce
        // an empty first word.
        QTest::newRow("first word of the name") << ""
                                                << "  Ana   Souza \t"
                                                << "Ana";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "Sem indicativo";
    }
    void brandLine() {
        QFETCH(QString, myCall);
        QFETCH(QString, name);
        settle([&](state::Settings& s) {
            s.myCall = myCall.toStdString();
            s.name = name.toStdString();
        });
        QTEST(vm->brandLine(), "line");
    }

    // Open on a tools screen until the learner chooses; then as chosen, whatever the screen.
    // The group's entries come and go as rows of their own.
    void toolsGroupAfterAnExplicitClose() {
        QVERIFY(!vm->toolsGroupOpen());
        QCOMPARE(rowIndex("Ajustes"), -1);
        go("ajustes");
        QVERIFY(vm->toolsGroupOpen());
        QVERIFY(row("Ferramentas").open);
        QCOMPARE(activeLabels(), QStringList{"Ajustes"});

        // Made only now, as the group has just opened by itself and those row changes are not what
        // is being counted.
        QSignalSpy removed(vm->sidebar(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(vm->sidebar(), &QAbstractItemModel::modelReset);
        // The screen is still the settings, which alone would keep the group open. From here the
        // learner's choice outweighs the route.
        vm->activate(rowIndex("Ferramentas"));
        QVERIFY(!vm->toolsGroupOpen());
        QVERIFY(!row("Ferramentas").open);
        QCOMPARE(rowIndex("Ajustes"), -1);
        QCOMPARE(removed.count(), 1);
        // The signal carries the parent, the first row and the last row. Without a callsign or a
        // name the toggle is row 16 and its entries are rows 17 to 20, so 20 - 17 + 1 = 4, removed
        // in a single step.
        QCOMPARE(removed.first().at(2).toInt() - removed.first().at(1).toInt() + 1, 4);
        QCOMPARE(reset.count(), 0);

        vm->openAbout(); // the version button
        QCOMPARE(vm->screen(), QStringLiteral("sobre"));
        QVERIFY(!vm->toolsGroupOpen());

        vm->toggleTools();
        QVERIFY(vm->toolsGroupOpen());
        // The choice holds the other way round too: leaving the tools screens does not close a
        // group the learner opened.
        go("trilha");
        QVERIFY(vm->toolsGroupOpen());
        QCOMPARE(rows().back().label, QStringLiteral("Sobre"));
    }

    // The stage list follows the callsign and the name, and nothing else: the frame reads the
    // learner's trail, built again only for a new callsign or name.
    void stageListFollowsCallsignAndName() {
        // The frame has to go before the bridge it points to is replaced. The new bridge then gets
        // its trail before a frame is attached, so that the frame finds the counting one.
        vm.reset();
        bridge = std::make_unique<state::LearnerStateBridge>(stores());
        int built = 0;
        // The builder counts its calls in a local variable held by reference, so no callsign or
        // name may change once this test has returned; cleanup() changes neither.
        new course::LearnerTrail(
            *bridge->settings(),
            [&](std::string_view call, std::string_view name) {
                ++built;
                return course::buildStages(call, name);
            },
            bridge.get());
        vm = std::make_unique<FrameViewModel>();
        vm->setLearner(bridge.get());
        QCOMPARE(built, 1);
        // Gathers the stage ids, not their titles, and asks for the list on each call, as a
        // rebuild may have replaced it.
        const auto titles = [&] {
            QStringList list;
            for (const course::Stage& s : vm->stages())
                list << QString::fromStdString(s.id);
            return list;
        };
        QVERIFY(!titles().contains("indicativo"));
        settle([](state::Settings& s) { s.keyerWpm = 25; });
        stores().progress.set(state::ProgressRecord{});
        QCOMPARE(built, 1);
        settle([](state::Settings& s) { s.myCall = "PU2ABC"; });
        QCOMPARE(built, 2);
        QVERIFY(titles().contains("indicativo"));
        QVERIFY(rowIndex("Seu indicativo") >= 0);
        settle([](state::Settings& s) { s.name = "Ana"; });
        QCOMPARE(built, 3);
        QVERIFY(titles().contains("nome"));
        // Writing the name it already has counts as no change, so nothing is built.
        settle([](state::Settings& s) { s.name = "Ana"; });
        QCOMPARE(built, 3);
    }

    // Every navigation tells the content area to go back to its top, the route already shown
    // included; other changes do not.
    void everyNavigationIsTold() {
        // The route starts on the trail map, so all three navigations below lead to where the
        // learner already is, two through the store and one through the sidebar.
        QSignalSpy navigated(vm.get(), &FrameViewModel::navigated);
        go("trilha");
        go("trilha");
        vm->activate(rowIndex("Mapa da trilha"));
        QCOMPARE(navigated.count(), 3);
        settle([](state::Settings& s) { s.keyerWpm = 30; });
        QCOMPARE(navigated.count(), 3);
    }
};

// Runs with a core application only: the view model and the sidebar's item model need neither a
// window nor a display.
QTEST_GUILESS_MAIN(FrameViewModelTest)
#include "frame_view_model_test.moc"

// The administrator dashboard's view model over a real HTTPS server on loopback: the key form,
// the refresh and the clock run by hand, the key's life in the per-run store, the figures as
// the panels read them, and answers the dashboard cannot read.

#include "admin_statistics_sample.h"
#include "course/curriculum.h"
#include "online/client/ranking_service.h"
#include "online/client/survey_service.h"
#include "online/qml/admin_view_model.h"
#include "online/qml/online_services.h"
#include "online/service_bodies.h"
#include "online_fixture.h"
#include "state/store_keys.h"

#include <QSignalSpy>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace ritmora;
using namespace ritmora::testing;
using online::Json;

namespace {

// The same text goes in through the form, into the per-run store and out in the Authorization
// header, so every comparison starts from this one constant. It is distinctive enough that a
// substring search can prove it was not written to disk.
constexpr auto key = "chave-do-painel-7f3a";

// The wall clock of the tests: 20 Dec 2026, 12:00 in Brasília.
std::chrono::system_clock::time_point testNoon() {
    using namespace std::chrono;
    // The time point is in UTC and Brasília is three hours behind, so 15:00 here is noon there.
    // The sample's generatedAt of 14:59Z then lies exactly 60 s back.
    return sys_days(year(2026) / 12 / 20) + hours(15);
}

// A complete answer, made at 11:59 in Brasília, with `online` installations online.
Json statistics(int online = 3) {
    // Each call builds a fresh object, so a test may change or erase fields without affecting the
    // next one. Only the count of online installations follows the argument; online_callsigns
    // stays at 1 whatever is passed.
    Json stats = sampleAdminStatistics();
    stats["totals"]["online"] = online;
    return stats;
}

// The online services over a context, as the composition builds them.
struct Services {
    // Declaration order matters: members are built from top to bottom, so the ranking and the
    // survey exist when the services are handed them, and they are destroyed after the services.
    online::RankingService ranking;
    online::SurveyService survey;
    ritmora::online::OnlineServices services;
    explicit Services(online::OnlineContext& context)
        // The dashboard scores nothing: a learner without callsign or name will do.
        : ranking(context,
                  [] {
                      // Each call builds a new list and hands it out as shared and const, so
                      // whoever asks can keep it without a lifetime tie to this object.
                      return std::make_shared<const std::vector<course::Stage>>(
                          course::buildStages("", ""));
                  })
        , survey(context)
        , services(context, ranking, survey) {}
};

// The count is cumulative, so tests compare running totals: 1 after the first fetch, 2 after the
// next. To show that nothing was sent, they check that the total has not moved.
std::size_t statsRequests(const TestServer& server) {
    std::size_t n = 0;
    for (const Received& r : server.received())
        if (r.method == "POST" && r.path == "/api/admin/stats")
            ++n;
    return n;
}

// Cards go by position: 0 is the installations online, 1 the installations in all. With no figures
// the list is empty and value() yields a default row, so a check fails on an empty text instead of
// reading past the end.
QString shownFigure(const ritmora::online::AdminViewModel& vm, int card) {
    return vm.kpis().value(card).value;
}

} // namespace

// Runs each scenario against one loopback server shared by the whole class. A test sets the
// answer, puts a key in the per-run store or types one, and acts on the view model; settle() must
// come before the checks, because requests finish asynchronously. Time moves only through the
// fixture's hand-run timers, which makes the refresh and clock counts exact.
class AdminViewModelTest : public QObject {
    Q_OBJECT

    TestServer server;

    // A view model on a shown screen, over the fixture's services.
    static std::unique_ptr<ritmora::online::AdminViewModel> shown(OnlineFixture& f, Services& s) {
        // The timers and the services go in before setActive(true), because showing the screen
        // with a stored key sends a request at once and starts the refresh and the clock. The
        // caller must keep the fixture and the services alive longer than the result; the tests do
        // so by declaring it last.
        auto vm = std::make_unique<ritmora::online::AdminViewModel>();
        vm->setTimers(f.timers);
        vm->setOnline(&s.services);
        vm->setActive(true);
        return vm;
    }

private slots:
    // Qt Test runs none of the test functions when this one fails, so a server that did not start
    // gives one clear failure rather than a timeout in each test.
    void initTestCase() { QVERIFY(server.ok()); }

    // The column names and types must match the QFETCH lines of the test of the same name, which
    // runs once per row. "opens" stands for the whole effect of an accepted key: key kept, figures
    // present, refresh running.
    void theKeyForm_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("formError");
        QTest::newRow("right key") << 200 << true << true << "";
        QTest::newRow("wrong key") << 401 << true << false << "Senha incorreta.";
        // This row and the next expect the same text: a 500 and a refused connection both count as
        // connection trouble, and only a 401 blames the key.
        QTest::newRow("server error")
            << 500 << true << false << "Sem conexão com o servidor de estatísticas.";
        QTest::newRow("no server")
            << 200 << false << false << "Sem conexão com o servidor de estatísticas.";
    }
    void theKeyForm() {
        QFETCH(int, status);
        QFETCH(bool, reachable);
        QFETCH(bool, opens);
        QFETCH(QString, formError);
        OnlineFixture f(server);
        if (!reachable)
            f.client.setBaseUrl(refusingBaseUrl());
        // The body is a complete answer even for the failing statuses, so a 401 or 500 must be
        // turned down by its status, not for want of readable figures. In the unreachable row this
        // answer is not fetched.
        server.answerAll(Answer{status, online::serialise(statistics())});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(!vm->hasKey());
        QCOMPARE(statsRequests(server), 0u); // nothing sent before a key is typed

        vm->submitKey(QString::fromUtf8(key));
        // Checked before settle(): the form has to show that it is busy as soon as submitKey()
        // returns, while the request is still open.
        QVERIFY(vm->checking());
        QVERIFY(f.settle());
        QVERIFY(!vm->checking());
        QCOMPARE(vm->formError(), formError);
        QCOMPARE(vm->hasKey(), opens);
        QCOMPARE(vm->hasStats(), opens);
        // The key reaches the store only once the service has accepted it. After a refusal or a
        // lost connection the store must still be empty, or a reopened screen would skip the form
        // with a key that was not confirmed.
        QCOMPARE(f.perRun.get(state::keys::adminKey),
                 opens ? std::optional<std::string>(key) : std::nullopt);
        // Without a reachable server nothing was received, and at(0) would have no element to
        // read.
        if (reachable)
            QCOMPARE(server.received().at(0).header("Authorization"), std::string("Bearer ") + key);
        if (opens) {
            // The request that checked the key also delivered the figures: 12345 is shown at once,
            // grouped with a point in the Brazilian way.
            QCOMPARE(shownFigure(*vm, 1), QStringLiteral("12.345"));
            // The refresh starts from the accepted key, 30 s on.
            f.timers.advance(ritmora::online::AdminViewModel::refreshMs);
            QVERIFY(f.settle());
            // One request for the check plus one for the refresh. A separate fetch right after the
            // check would make it three.
            QCOMPARE(statsRequests(server), 2u);
        }
    }

    void refreshesKeepTheLastFiguresAndA401ReturnsToTheForm() {
        OnlineFixture f(server);
        // The key is stored before the view model exists, so the dashboard opens without the form.
        f.perRun.set(state::keys::adminKey, key);
        server.answerAll(Answer{200, online::serialise(statistics(3))});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(vm->hasKey());
        QVERIFY(f.settle());
        QCOMPARE(statsRequests(server), 1u); // at once
        QCOMPARE(shownFigure(*vm, 0), QStringLiteral("3"));

        // One millisecond short of the period, to pin the interval from below; the advance(1)
        // further on completes it and must send exactly one more request.
        f.timers.advance(ritmora::online::AdminViewModel::refreshMs - 1);
        QVERIFY(f.settle());
        QCOMPARE(statsRequests(server), 1u);

        // A failure keeps the figures and says it is trying again.
        server.answerAll(Answer{502, "{}"});
        f.timers.advance(1);
        QVERIFY(f.settle());
        QCOMPARE(statsRequests(server), 2u);
        QCOMPARE(vm->error(),
                 QStringLiteral("Sem conexão com o servidor de estatísticas. Tentando de novo…"));
        QVERIFY(vm->hasStats());
        QCOMPARE(shownFigure(*vm, 0), QStringLiteral("3"));

        // The next success replaces them and clears the note.
        server.answerAll(Answer{200, online::serialise(statistics(5))});
        // A refresh by hand sends its request at once, with no timer advanced.
        vm->refresh(); // "Atualizar"
        QVERIFY(f.settle());
        QCOMPARE(vm->error(), QString());
        QCOMPARE(shownFigure(*vm, 0), QStringLiteral("5"));

        // A key withdrawn by the service: back to the form, the key dropped, nothing more runs.
        server.answerAll(Answer{401, "{}"});
        f.timers.advance(ritmora::online::AdminViewModel::refreshMs);
        QVERIFY(f.settle());
        QVERIFY(!vm->hasKey());
        QVERIFY(!vm->hasStats());
        QVERIFY(!f.perRun.get(state::keys::adminKey));
        // The total is taken after the 401 has been handled, then three full periods pass. Zero
        // pending timers says more than an unchanged total: the clock has stopped along with the
        // refresh.
        const std::size_t sent = statsRequests(server);
        f.timers.advance(3 * ritmora::online::AdminViewModel::refreshMs);
        QVERIFY(f.settle());
        QCOMPARE(statsRequests(server), sent);
        QCOMPARE(f.timers.pending(), 0);
    }

    void anAnswerArrivingAfterSigningOutIsIgnored() {
        OnlineFixture f(server);
        f.perRun.set(state::keys::adminKey, key);
        server.answerAll(Answer{200, online::serialise(statistics()), 300});
        Services s(f.context);
        auto vm = shown(f, s); // a refresh on its way
        // No settle() between showing and signing out, so the request is still unanswered when the
        // key goes. The settle() below lets the late answer arrive; its good figures must bring
        // back neither the key nor the dashboard.
        vm->signOut();
        QVERIFY(f.settle());
        QVERIFY(!vm->hasKey());
        QVERIFY(!vm->hasStats());
        QVERIFY(!f.perRun.get(state::keys::adminKey));
        QCOMPARE(f.timers.pending(), 0);
    }

    void theKeySurvivesAReopenButNotARestart() {
        OnlineFixture f(server);
        server.answerAll(Answer{200, online::serialise(statistics())});
        {
            // The inner scope destroys the view model and the services while the fixture, and with
            // it the per-run store, lives on. That is what separates a reopened screen from a new
            // run.
            Services s(f.context);
            auto vm = shown(f, s);
            vm->submitKey(QString::fromUtf8(key));
            QVERIFY(f.settle());
            QVERIFY(vm->hasKey());

            // Hidden: no refresh and no clock while elsewhere.
            vm->setActive(false);
            // Hiding the screen cancels both timers outright, rather than letting them fire and
            // skip the work. Two periods later the total is still the single request of
            // submitKey().
            QCOMPARE(f.timers.pending(), 0);
            f.timers.advance(2 * ritmora::online::AdminViewModel::refreshMs);
            QVERIFY(f.settle());
            QCOMPARE(statsRequests(server), 1u);

            // Shown again: the key is still there and the figures are fetched at once.
            vm->setActive(true);
            QVERIFY(vm->hasKey());
            QVERIFY(f.settle());
            QCOMPARE(statsRequests(server), 2u);
        }
        {
            // The screen made anew in the same run finds the key too.
            Services s(f.context);
            auto vm = shown(f, s);
            QVERIFY(vm->hasKey());
            QVERIFY(f.settle());
            QCOMPARE(statsRequests(server), 3u);
            // The header of the latest request shows that the key read back from the store is the
            // one really sent, not merely that some key was found.
            QCOMPARE(server.received().back().header("Authorization"),
                     std::string("Bearer ") + key);
        }
        // A new run: same database, a fresh per-run store. The form asks again.
        state::MemoryKeyValueStore nextRun;
        // Everything but the store is taken over from the fixture: the same client, learner and
        // timers. If the form comes back, the empty per-run store is the only possible reason.
        online::OnlineContext nextContext{f.client,           *f.learner,       nextRun,
                                          f.visibility,       &f.timers,        f.context.random,
                                          f.context.offsetAt, f.context.version};
        Services s(nextContext);
        auto vm = shown(f, s);
        QVERIFY(!vm->hasKey());
        QVERIFY(f.settle());
        // Still the three requests of the first run: without a key, showing the screen sends
        // nothing.
        QCOMPARE(statsRequests(server), 3u);
        // Looks for the key as a substring in each persistent value, so it would also be found
        // inside a larger stored text and under any name.
        for (const std::string& k : f.learner->stores->persistent.keys())
            QVERIFY(f.learner->stores->persistent.get(k).value_or("").find(key) ==
                    std::string::npos);
    }

    void theClockMovesRelativeTimesBetweenRefreshes() {
        OnlineFixture f(server);
        f.timers.setWallStart(testNoon());
        f.perRun.set(state::keys::adminKey, key);
        server.answerAll(Answer{200, online::serialise(statistics())}); // made 60 s before noon
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(f.settle());
        // Reads the stamp and the clock anew at each call, so the same expression can be compared
        // before and after time moves.
        const auto generated = [&] { return vm->relativeTime(vm->generatedAt(), vm->now()); };
        QCOMPARE(generated(), QStringLiteral("há 1 min"));
        QSignalSpy ticks(vm.get(), &ritmora::online::AdminViewModel::nowChanged);
        f.timers.advance(ritmora::online::AdminViewModel::clockMs * 6 -
                         1); // 29.999 s: the clock only
        // A tick comes every 5 s, so 29.999 s holds those at 5, 10, 15, 20 and 25 s. The sixth
        // falls due at 30 s together with the refresh, hence the millisecond taken off.
        QCOMPARE(ticks.count(), 5);
        QCOMPARE(statsRequests(server), 1u);
        QCOMPARE(generated(), QStringLiteral("há 1 min"));
        f.timers.advance(
            ritmora::online::AdminViewModel::refreshMs); // two minutes after the figures
        QVERIFY(f.settle());
        // 29.999 s and 30 s make 59.999 s past noon. The refresh in between brought the same 14:59
        // stamp, so only the clock can have changed the text.
        QCOMPARE(generated(), QStringLiteral("há 2 min"));
    }

    void theFiguresAsThePanelsShowThem() {
        OnlineFixture f(server);
        f.timers.setWallStart(testNoon());
        f.perRun.set(state::keys::adminKey, key);
        Json stats = statistics();
        // Values above 999 exercise the thousands separator in the notes as well as in the main
        // figures, and two callsigns ask for the plural.
        stats["totals"] = {{"online", 2},       {"online_callsigns", 2}, {"installs", 1500},
                           {"new_7d", 1200},    {"callsigns", 40},       {"active_today", 7},
                           {"active_7d", 1001}, {"active_30d", 2002},    {"downloads", 0}};
        stats["series"] =
            Json::array({{{"day", "2026-12-05"}, {"active", 3}, {"new", 0}, {"downloads", 0}},
                         {{"day", "2026-12-06"}, {"active", 1}, {"new", 0}, {"downloads", 0}}});
        stats["versions"] =
            Json::array({{{"label", "1.2.0"}, {"count", 4}}, {{"label", "?"}, {"count", 1}}});
        // One label the dashboard has a display name for and one it does not: "linux" gains its
        // capital, "haiku" is passed through as sent.
        stats["systems"] =
            Json::array({{{"label", "linux"}, {"count", 4}}, {{"label", "haiku"}, {"count", 2}}});
        stats["downloads"] = Json::array();
        // The version is empty and "os" is left out altogether; neither may make the answer
        // unreadable. The first_seen of 01:30Z on 5 December is 22:30 on the 4th in Brasília.
        stats["people"] = Json::array({{{"callsign", "PY2AAA"},
                                        {"online", true},
                                        {"installs", 3},
                                        {"version", ""},
                                        {"first_seen", "2026-12-05T01:30:00Z"},
                                        {"last_seen", "2026-12-20T14:00:00Z"}}});
        stats["nps"] = {{"months", Json::array({{{"month", "2026-11"},
                                                 {"nps", -20},
                                                 {"average", 6.25},
                                                 {"responses", 5},
                                                 {"promoters", 1},
                                                 {"passives", 1},
                                                 {"detractors", 3}},
                                                {{"month", "2026-12"},
                                                 {"nps", 40},
                                                 {"average", 8.5},
                                                 {"responses", 10},
                                                 {"promoters", 5},
                                                 {"passives", 4},
                                                 {"detractors", 1}}})},
                        {"latest", Json::array({{{"score", 6},
                                                 {"callsign", nullptr},
                                                 {"created_at", "2026-12-20T14:00:00Z"},
                                                 {"version", "1.2.0"},
                                                 {"comment", "Som baixo"}}})}};
        // The answer has to be in place before shown(), which sends its request immediately
        // because the key is already stored.
        server.answerAll(Answer{200, online::serialise(stats)});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(f.settle());

        const auto kpis = vm->kpis();
        QCOMPARE(kpis.size(), 5);
        QCOMPARE(kpis[0].note, QStringLiteral("2 indicativos"));
        QVERIFY(kpis[0].live);
        QCOMPARE(kpis[1].value, QStringLiteral("1.500"));
        QCOMPARE(kpis[1].note, QStringLiteral("+1.200 nos últimos 7 dias"));
        QCOMPARE(kpis[3].note, QStringLiteral("1.001 na semana · 2.002 no mês"));

        // Two days: the scale of 0 to 3, the day labels past the series left blank.
        const online::DailyChartRow chart = vm->activeChart();
        // The total is the sum over the days, 3 + 1.
        QCOMPARE(chart.total, QStringLiteral("4"));
        QCOMPARE(chart.count, 2);
        QCOMPARE(chart.grid.size(), 4);
        QCOMPARE(chart.bars.at(0).day, QStringLiteral("5 dez"));
        QStringList axis;
        for (const online::ChartAxisRow& label : chart.axis)
            axis << label.text;
        // There are four label slots however short the series is, and they stand several days
        // apart: the second day gets a bar but no label.
        QCOMPARE(axis, (QStringList{"5 dez", "", "", ""}));
        QCOMPARE(vm->downloadsChart().total, QStringLiteral("0"));

        QStringList labels;
        for (const auto& list : {vm->versions(), vm->systems()})
            for (const online::ShareBarRow& row : list)
                labels << row.tip;
        // A version gains a "v" in front, except the "?" that stands for an unknown one.
        QCOMPARE(labels, (QStringList{"v1.2.0: 4", "?: 1", "Linux: 4", "haiku: 2"}));
        // Bars are measured against the largest entry, not the sum: 2 of 4 gives 0.5, where a
        // share of all 6 would give a third.
        QCOMPARE(vm->systems().value(1).fraction, 0.5);
        QVERIFY(vm->downloads().isEmpty());

        const online::PersonRow person = vm->people().value(0);
        // The text carries its own leading space, so it can follow the callsign directly.
        QCOMPARE(person.installs, QStringLiteral(" ×3"));
        QCOMPARE(person.version, QStringLiteral("–"));
        QCOMPARE(person.system, QStringLiteral("Outro"));
        QCOMPARE(person.since, QStringLiteral("4 dez")); // local date

        const online::NpsSummaryRow nps = vm->nps();
        // The summary takes the month the clock is in, December here; November appears only in the
        // history.
        QCOMPARE(nps.monthLabel, QStringLiteral("dez 26"));
        QVERIFY(nps.hasNps);
        QCOMPARE(nps.nps, 40);
        QCOMPARE(nps.average, QStringLiteral("8,5"));
        QCOMPARE(nps.responses, QStringLiteral("10"));
        QCOMPARE(nps.history.size(), 2);
        // The score is shown as the service sent it. Decimals use a comma and are not padded: 6,25
        // here, 8,5 above. A positive score gets an explicit plus sign, as the next line checks.
        QCOMPARE(nps.history[0].tip, QStringLiteral("nov 26: NPS -20, média 6,25, 5 respostas"));
        QCOMPARE(nps.history[1].value, QStringLiteral("+40"));
        const online::NpsAnswerRow answer = nps.latest.value(0);
        QCOMPARE(answer.who, QStringLiteral("sem indicativo"));
        // A score of 6 is the highest that still counts as a detractor; 7 would be passive.
        QCOMPARE(answer.category, int(online::nps_category_kind::Detractor));
        // From 14:00Z to the test's 15:00Z is one hour. The version text brings its own separator,
        // so the two join without anything between them.
        QCOMPARE(vm->relativeTime(answer.createdAt, vm->now()) + answer.version,
                 QStringLiteral("há 1 h · v1.2.0"));
    }

    void oneOnlineCallsignAndAMonthWithoutAnswers() {
        OnlineFixture f(server);
        f.timers.setWallStart(testNoon());
        f.perRun.set(state::keys::adminKey, key);
        Json stats = statistics();
        // Only November has answers while the clock stands in December, so the summary must not
        // fall back to an older month. The entry also has no "average", which the reader accepts:
        // the figures still load.
        stats["nps"]["months"] = Json::array({{{"month", "2026-11"},
                                               {"nps", 10},
                                               {"responses", 2},
                                               {"promoters", 1},
                                               {"passives", 0},
                                               {"detractors", 1}}});
        server.answerAll(Answer{200, online::serialise(stats)});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(f.settle());
        QCOMPARE(vm->kpis().value(0).note, QStringLiteral("1 indicativo"));
        const online::NpsSummaryRow nps = vm->nps();
        QVERIFY(!nps.hasMonth);
        QVERIFY(!nps.hasNps); // the gauge shows "–"
        QCOMPARE(nps.average, QStringLiteral("–"));
        // The count is a true zero and is shown as one, whereas the average has no value without
        // answers and becomes a dash.
        QCOMPARE(nps.responses, QStringLiteral("0"));
        QVERIFY(nps.parts.isEmpty());
        QVERIFY(nps.history.isEmpty()); // one month is no history
    }

    // What the service sends cannot be trusted: an answer the dashboard cannot read keeps the
    // figures it has, says in the lead what was wrong, and the next good answer clears it.
    void anAnswerThatCannotBeReadKeepsTheLastFiguresAndSaysWhy_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // Starts from 9 installations online, while the test first loads 3. A damaged answer taken
        // over by mistake would therefore show up in the first card.
        const auto changed = [](const std::function<void(Json&)>& change) {
            Json stats = statistics(9);
            change(stats);
            return QByteArray::fromStdString(online::serialise(stats));
        };
        // Each row supplies only the middle of the message; the lead and the closing words are
        // common to all of them.
        const QString lead = QStringLiteral("Resposta inválida do servidor de estatísticas: ");
        const QString again = QStringLiteral(" Tentando de novo…");
        QTest::newRow("not JSON") << QByteArray("<html>erro interno</html>")
                                  << lead + "não é JSON." + again;
        QTest::newRow("cut short")
            << QByteArray("{\"generatedAt\":\"2026-12-20T14") << lead + "não é JSON." + again;
        QTest::newRow("a list") << QByteArray("[1, 2, 3]")
                                << lead + "não é um objeto JSON." + again;
        // The text "9" must not be converted to a number. A wrong type, a missing field and a
        // value out of range each have their own wording, and each names the path of the field.
        QTest::newRow("count as text")
            << changed([](Json& s) { s["totals"]["online"] = "9"; })
            << lead + "o campo “totals.online” tem o tipo errado." + again;
        QTest::newRow("list as object") << changed([](Json& s) { s["people"] = Json::object(); })
                                        << lead + "o campo “people” tem o tipo errado." + again;
        QTest::newRow("missing counter") << changed([](Json& s) { s["totals"].erase("installs"); })
                                         << lead + "falta o campo “totals.installs”." + again;
        QTest::newRow("missing list") << changed([](Json& s) { s["nps"].erase("latest"); })
                                      << lead + "falta o campo “nps.latest”." + again;
        // 1e300 is a valid JSON number far beyond any integer type, so it has to be caught before
        // a conversion to a whole number. The path counts list entries from zero: [1] is the
        // second day.
        QTest::newRow("huge count")
            << changed([](Json& s) { s["series"][1]["active"] = 1e300; })
            << lead + "o campo “series[1].active” está fora do intervalo." + again;
        // 2^53 + 1 is the first whole number a double cannot hold exactly. The cast comes before
        // the shift because shifting a 32-bit int by 53 is undefined.
        QTest::newRow("count past 2^53")
            << changed([](Json& s) { s["totals"]["installs"] = (std::uint64_t(1) << 53) + 1; })
            << lead + "o campo “totals.installs” está fora do intervalo." + again;
        QTest::newRow("negative count")
            << changed([](Json& s) { s["people"][0]["installs"] = -2; })
            << lead + "o campo “people[0].installs” está fora do intervalo." + again;
    }
    void anAnswerThatCannotBeReadKeepsTheLastFiguresAndSaysWhy() {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        OnlineFixture f(server);
        f.perRun.set(state::keys::adminKey, key);
        server.answerAll(Answer{200, online::serialise(statistics(3))});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(f.settle());
        // Copies of the rows as first shown, so the later comparison covers every card and person
        // rather than one figure.
        const auto figures = vm->kpis();
        const auto people = vm->people();

        server.answerAll(Answer{200, body.toStdString()});
        // Created after the first answer has been handled, so the change signal of that load is
        // not counted and the expected number is zero.
        QSignalSpy redrawn(vm.get(), &ritmora::online::AdminViewModel::statsChanged);
        vm->refresh();
        QVERIFY(f.settle());
        QCOMPARE(vm->error(), error);
        // The status is 200, so the key itself is good: unlike a 401, an unreadable body must not
        // send the user back to the form.
        QVERIFY(vm->hasKey());
        QVERIFY(vm->hasStats());
        QCOMPARE(redrawn.count(), 0);
        QCOMPARE(vm->kpis(), figures);
        QCOMPARE(vm->people(), people);
        QCOMPARE(shownFigure(*vm, 0), QStringLiteral("3"));

        // The refresh goes on, and a good answer takes over.
        server.answerAll(Answer{200, online::serialise(statistics(5))});
        // The unreadable answer came from a refresh by hand; the timed refresh must still be
        // running afterwards and recover without any action.
        f.timers.advance(ritmora::online::AdminViewModel::refreshMs);
        QVERIFY(f.settle());
        QCOMPARE(vm->error(), QString());
        QCOMPARE(shownFigure(*vm, 0), QStringLiteral("5"));
    }

    // The key is right even when the figures are not: the dashboard opens without figures and
    // its lead says why, rather than the form blaming the key or the connection.
    void aFirstAnswerThatCannotBeReadOpensTheDashboardWithItsNote() {
        OnlineFixture f(server);
        Json stats = statistics();
        // A net promoter score runs from -100 to 100, so 250 is a number of the right type with an
        // impossible value.
        stats["nps"]["months"][0]["nps"] = 250;
        server.answerAll(Answer{200, online::serialise(stats)});
        Services s(f.context);
        auto vm = shown(f, s);
        vm->submitKey(QString::fromUtf8(key));
        QVERIFY(f.settle());
        QCOMPARE(vm->formError(), QString());
        QVERIFY(vm->hasKey());
        // The key is kept on the strength of the 200 status, before it matters whether the body
        // can be read.
        QCOMPARE(f.perRun.get(state::keys::adminKey), std::optional<std::string>(key));
        QVERIFY(!vm->hasStats());
        QVERIFY(vm->kpis().isEmpty());
        QCOMPARE(vm->error(), QStringLiteral("Resposta inválida do servidor de estatísticas: o "
                                             "campo “nps.months[0].nps” está fora do intervalo. "
                                             "Tentando de novo…"));
        QCOMPARE(f.timers.pending(), 2); // the refresh and the clock
    }
};

// The view model needs an event loop but no window, so this main creates a QCoreApplication and
// the test can run without a display. The moc file is included below because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_GUILESS_MAIN(AdminViewModelTest)
#include "admin_view_model_test.moc"

// The administrator dashboard's view model over a real HTTPS server on loopback: the key form,
// the refresh and the clock run by hand, the key's life in the per-run store, and the figures
// as the panels show them.

#include "online/client/ranking_service.h"
#include "online/client/survey_service.h"
#include "online/qml/admin_view_model.h"
#include "online/qml/online_services.h"
#include "online/service_bodies.h"
#include "online_fixture.h"
#include "state/store_keys.h"

#include <QSignalSpy>
#include <QTest>

using namespace ritmora;
using namespace ritmora::testing;
using online::Json;

namespace {

constexpr auto key = "chave-do-painel-7f3a";

// The wall clock of the tests: 20 Dec 2026, 12:00 in Brasília.
std::chrono::system_clock::time_point testNoon() {
    using namespace std::chrono;
    // Brasília is three hours behind UTC, so noon there is 15:00 on the UTC clock that
    // system_clock counts.
    return sys_days(year(2026) / 12 / 20) + hours(15);
}

// The smallest answer the tests use, made one minute before testNoon. The online count is a
// parameter so that a test can tell one answer from the next by the figure shown.
Json statistics(int online = 3) {
    return Json{{"generatedAt", "2026-12-20T14:59:00Z"},
                {"totals", {{"online", online}, {"online_callsigns", 1}, {"installs", 12345}}}};
}

// The online services over a context, as the composition builds them.
struct Services {
    // Members are built in the order they are declared: services takes references to the other
    // two, so it has to come last. It is also destroyed first.
    online::RankingService ranking;
    online::SurveyService survey;
    OnlineServices services;
    explicit Services(online::OnlineContext& context)
        : ranking(context)
        , survey(context)
        , services(context, ranking, survey) {}
};

// Counts the statistics calls alone, so that any other request reaching the server can't upset the
// expected numbers. The count runs on through a test, even when a second view model takes over.
std::size_t statsRequests(const TestServer& server) {
    std::size_t n = 0;
    for (const Received& r : server.received())
        if (r.method == "POST" && r.path == "/api/admin/stats")
            ++n;
    return n;
}

// The text of one card's main figure. A card that isn't there gives an empty string, which fails
// the comparison instead of reading past the list.
QString shownFigure(const AdminViewModel& vm, int card) {
    return vm.kpis().value(card).toMap().value("value").toString();
}

} // namespace

// Each test sets what the shared server answers, builds the services over its own fixture, then
// moves the timers by hand with advance and lets the requests finish with settle. The settling has
// to come before the checks: answers travel over a real connection and arrive after the call that
// asked for them has returned.
class AdminViewModelTest : public QObject {
    Q_OBJECT

    TestServer server;

    // A view model on a shown screen, over the fixture's services.
    static std::unique_ptr<AdminViewModel> shown(OnlineFixture& f, Services& s) {
        // Activation comes last because a stored key makes the first refresh start without further
        // prompting, and that needs the timers and the services in place. The view model is given
        // pointers to both, so the fixture and the services must outlive it; callers declare it
        // after them, and it is destroyed first.
        auto vm = std::make_unique<AdminViewModel>();
        vm->setTimers(f.timers);
        vm->setOnline(&s.services);
        vm->setActive(true);
        return vm;
    }

private slots:
    // When this fails, Qt Test skips the other tests, so a server that didn't start shows up as
    // one failure.
    void initTestCase() { QVERIFY(server.ok()); }

    // Only a 401 blames the key. A server error and a refused connection show the same text, and
    // neither of them opens the panel.
    void theKeyForm_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("formError");
        QTest::newRow("right key") << 200 << true << true << "";
        QTest::newRow("wrong key") << 401 << true << false << "Senha incorreta.";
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
        // The client is pointed at an address that refuses connections, so the 200 prepared below
        // is never delivered and the row tests the failure to connect, not a status.
        if (!reachable)
            f.client.setBaseUrl(refusingBaseUrl());
        server.answerAll(Answer{status, online::serialise(statistics())});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(!vm->hasKey());
        QCOMPARE(statsRequests(server), 0u); // nothing sent before a key is typed

        vm->submitKey(QString::fromUtf8(key));
        // Has to be looked at before settling: the flag is up only while the answer is awaited.
        QVERIFY(vm->checking());
        QVERIFY(f.settle());
        QVERIFY(!vm->checking());
        QCOMPARE(vm->formError(), formError);
        QCOMPARE(vm->hasKey(), opens);
        QCOMPARE(vm->hasStats(), opens);
        // The key is stored only once the server has accepted it. A failed attempt leaves nothing
        // behind, even when the key itself was never judged.
        QCOMPARE(f.perRun.get(state::keys::adminKey),
                 opens ? std::optional<std::string>(key) : std::nullopt);
        // Without a server nothing was received, and at(0) would be out of range.
        if (reachable)
            QCOMPARE(server.received().at(0).header("Authorization"), std::string("Bearer ") + key);
        if (opens) {
            QCOMPARE(shownFigure(*vm, 1), QStringLiteral("12.345"));
            // The refresh starts from the accepted key, 30 s on.
            f.timers.advance(AdminViewModel::refreshMs);
            QVERIFY(f.settle());
            // The two are the check of the key and the first timed refresh. The check's own answer
            // already supplied the figures, so accepting the key sends no extra request.
            QCOMPARE(statsRequests(server), 2u);
        }
    }

    // Takes one view model through success, failure, recovery and refusal by changing what the
    // server answers between refreshes. A 502 and a 401 are told apart: the first keeps key and
    // figures, the second drops both.
    void refreshesKeepTheLastFiguresAndA401ReturnsToTheForm() {
        OnlineFixture f(server);
        // Stored before the view model is made, so the screen opens on the figures and skips the
        // form.
        f.perRun.set(state::keys::adminKey, key);
        server.answerAll(Answer{200, online::serialise(statistics(3))});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(vm->hasKey());
        QVERIFY(f.settle());
        QCOMPARE(statsRequests(server), 1u); // at once
        QCOMPARE(shownFigure(*vm, 0), QStringLiteral("3"));

        // Stops one millisecond short of the interval; the advance(1) further down crosses it.
        // Together they pin the refresh to exactly refreshMs.
        f.timers.advance(AdminViewModel::refreshMs - 1);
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
        vm->refresh(); // "Atualizar"
        QVERIFY(f.settle());
        QCOMPARE(vm->error(), QString());
        QCOMPARE(shownFigure(*vm, 0), QStringLiteral("5"));

        // A key withdrawn by the service: back to the form, the key dropped, nothing more runs.
        server.answerAll(Answer{401, "{}"});
        f.timers.advance(AdminViewModel::refreshMs);
        QVERIFY(f.settle());
        QVERIFY(!vm->hasKey());
        QVERIFY(!vm->hasStats());
        QVERIFY(!f.perRun.get(state::keys::adminKey));
        // Taken as a baseline once the key is gone. A refresh still running would add requests
        // during the three intervals that follow, and pending() at 0 shows that the clock has
        // stopped as well.
        const std::size_t sent = statsRequests(server);
        f.timers.advance(3 * AdminViewModel::refreshMs);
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
        // Signs out with no settle in between, so the answer is handled when the key is already
        // gone. It must bring back neither the figures nor the stored key, and must not start the
        // timers again.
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
            // The inner scope destroys this view model and its services before the next ones are
            // made. The fixture stays, and its per-run store is what carries the key across.
            Services s(f.context);
            auto vm = shown(f, s);
            vm->submitKey(QString::fromUtf8(key));
            QVERIFY(f.settle());
            QVERIFY(vm->hasKey());

            // Hidden: no refresh and no clock while elsewhere.
            vm->setActive(false);
            QCOMPARE(f.timers.pending(), 0);
            // Two whole intervals pass while hidden, yet the count stays at the one request that
            // checked the key.
            f.timers.advance(2 * AdminViewModel::refreshMs);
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
            // The form wasn't used this time, so the key in this header can only have come from
            // the per-run store.
            QCOMPARE(server.received().back().header("Authorization"),
                     std::string("Bearer ") + key);
        }
        // A new run: same database, a fresh per-run store. The form asks again.
        state::MemoryKeyValueStore nextRun;
        // Everything but the store is taken from the first context, the learner with its database
        // included. If the form asks again, the key was held in the per-run store alone.
        online::OnlineContext nextContext{f.client,           *f.learner,       nextRun,
                                          f.visibility,       &f.timers,        f.context.random,
                                          f.context.offsetAt, f.context.version};
        Services s(nextContext);
        auto vm = shown(f, s);
        QVERIFY(!vm->hasKey());
        QVERIFY(f.settle());
        QCOMPARE(statsRequests(server), 3u);
        // Searches inside each persistent value, not just for an equal one, so a key tucked into a
        // longer text would be found too.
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
        // Reads both times anew at each call, so the same expression can be compared before and
        // after the clock moves.
        const auto generated = [&] { return vm->relativeTime(vm->generatedAt(), vm->now()); };
        QCOMPARE(generated(), QStringLiteral("há 1 min"));
        QSignalSpy ticks(vm.get(), &AdminViewModel::nowChanged);
        // With a tick every 5 s, the five fall at 5, 10, 15, 20 and 25 s. The sixth would come at
        // 30 s together with the refresh, so stopping a millisecond earlier shows the clock moving
        // without a request.
        f.timers.advance(AdminViewModel::clockMs * 6 - 1); // 29.999 s: the clock only
        QCOMPARE(ticks.count(), 5);
        QCOMPARE(statsRequests(server), 1u);
        QCOMPARE(generated(), QStringLiteral("há 1 min"));
        // The refresh brings the same generatedAt again, so the age shown goes on growing instead
        // of starting over.
        f.timers.advance(AdminViewModel::refreshMs); // two minutes after the figures
        QVERIFY(f.settle());
        QCOMPARE(generated(), QStringLiteral("há 2 min"));
    }

    // Sends one full answer with odd values planted in it (a missing system, an empty version, a
    // null callsign, an unknown system name) and reads back the texts each panel gets. Numbers
    // follow Brazilian usage: a dot for thousands, a comma for decimals.
    void theFiguresAsThePanelsShowThem() {
        OnlineFixture f(server);
        f.timers.setWallStart(testNoon());
        f.perRun.set(state::keys::adminKey, key);
        Json stats = statistics();
        stats["totals"] = {{"online", 2},       {"online_callsigns", 2}, {"installs", 1500},
                           {"new_7d", 1200},    {"callsigns", 40},       {"active_today", 7},
                           {"active_7d", 1001}, {"active_30d", 2002},    {"downloads", 0}};
        stats["series"] = Json::array(
            {{{"day", "2026-12-05"}, {"active", 3}}, {{"day", "2026-12-06"}, {"active", 1}}});
        stats["versions"] =
            Json::array({{{"label", "1.2.0"}, {"count", 4}}, {{"label", "?"}, {"count", 1}}});
        stats["systems"] =
            Json::array({{{"label", "linux"}, {"count", 4}}, {{"label", "haiku"}, {"count", 2}}});
        // There is no system field here and the version is empty, which leads to "Outro" and "–"
        // below. First seen at 01:30 UTC on the 5th is 22:30 on the 4th in Brasília.
        stats["people"] = Json::array({{{"callsign", "PY2AAA"},
                                        {"online", true},
                                        {"installs", 3},
                                        {"version", ""},
                                        {"first_seen", "2026-12-05T01:30:00Z"},
                                        {"last_seen", "2026-12-20T14:00:00Z"}}});
        stats["nps"] = {
            {"months",
             Json::array({{{"month", "2026-11"}, {"nps", -20}, {"average", 6.25}, {"responses", 5}},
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
        server.answerAll(Answer{200, online::serialise(stats)});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(f.settle());

        const QVariantList kpis = vm->kpis();
        const auto kpi = [&](int i, const char* what) { return kpis.value(i).toMap().value(what); };
        QCOMPARE(kpi(0, "note").toString(), QStringLiteral("2 indicativos"));
        QCOMPARE(kpi(1, "value").toString(), QStringLiteral("1.500"));
        QCOMPARE(kpi(1, "note").toString(), QStringLiteral("+1.200 nos últimos 7 dias"));
        QCOMPARE(kpi(3, "note").toString(), QStringLiteral("1.001 na semana · 2.002 no mês"));

        // Two days: the scale of 0 to 3, the day labels past the series left blank.
        const QVariantMap chart = vm->activeChart();
        QCOMPARE(chart.value("total").toString(), QStringLiteral("4"));
        // One grid line each for 0, 1, 2 and 3, the highest day being 3.
        QCOMPARE(chart.value("grid").toList().size(), 4);
        QStringList axis;
        for (const QVariant& label : chart.value("axis").toList())
            axis << label.toMap().value("text").toString();
        QCOMPARE(axis, (QStringList{"5 dez", "", "", ""}));
        QCOMPARE(vm->downloadsChart().value("total").toString(), QStringLiteral("0"));

        QStringList labels;
        for (const auto& list : {vm->versions(), vm->systems()})
            for (const QVariant& row : list)
                labels << row.toMap().value("tip").toString();
        // A known version gains a "v" and a known system its proper name; "?" and "haiku" pass
        // through unchanged.
        QCOMPARE(labels, (QStringList{"v1.2.0: 4", "?: 1", "Linux: 4", "haiku: 2"}));
        // Bars are scaled to the largest count, not to the sum: 2 of 4 gives 0.5, where 2 of 6
        // would give a third.
        QCOMPARE(vm->systems().value(1).toMap().value("fraction").toDouble(), 0.5);
        // The answer holds no list of downloads, and the panel then gets an empty one.
        QVERIFY(vm->downloads().isEmpty());

        const QVariantMap person = vm->people().value(0).toMap();
        QCOMPARE(person.value("installs").toString(), QStringLiteral(" ×3"));
        QCOMPARE(person.value("version").toString(), QStringLiteral("–"));
        QCOMPARE(person.value("system").toString(), QStringLiteral("Outro"));
        QCOMPARE(person.value("since").toString(), QStringLiteral("4 dez")); // local date

        const QVariantMap nps = vm->nps();
        // The headline figures come from the last month in the list; the earlier one appears only
        // in the history.
        QCOMPARE(nps.value("monthLabel").toString(), QStringLiteral("dez 26"));
        QCOMPARE(nps.value("nps").toInt(), 40);
        QCOMPARE(nps.value("average").toString(), QStringLiteral("8,5"));
        QCOMPARE(nps.value("responses").toString(), QStringLiteral("10"));
        const QVariantList history = nps.value("history").toList();
        QCOMPARE(history.size(), 2);
        QCOMPARE(history[0].toMap().value("tip").toString(),
                 QStringLiteral("nov 26: NPS -20, média 6,25, 5 respostas"));
        // A positive score is given its plus sign, while the average of 6.25 above keeps both
        // decimals.
        QCOMPARE(history[1].toMap().value("value").toString(), QStringLiteral("+40"));
        const QVariantMap answer = nps.value("latest").toList().value(0).toMap();
        QCOMPARE(answer.value("who").toString(), QStringLiteral("sem indicativo"));
        // A score of 6 is the highest that still counts as a detractor in NPS, so this checks the
        // edge of the band.
        QCOMPARE(answer.value("category").toString(), QStringLiteral("detractor"));
        // The version text brings its own separator, so the two are simply joined. 14:00 UTC is
        // one hour before testNoon.
        QCOMPARE(vm->relativeTime(answer.value("createdAt").toString(), vm->now()) +
                     answer.value("version").toString(),
                 QStringLiteral("há 1 h · v1.2.0"));
    }

    void oneOnlineCallsignAndAMonthWithoutAnswers() {
        OnlineFixture f(server);
        f.timers.setWallStart(testNoon());
        f.perRun.set(state::keys::adminKey, key);
        Json stats = statistics();
        // This month has a score of 10 but no responses or average. The checks below expect the 10
        // to be held back, since a score without answers behind it would mislead.
        stats["nps"] = {{"months", Json::array({{{"month", "2026-11"}, {"nps", 10}}})}};
        server.answerAll(Answer{200, online::serialise(stats)});
        Services s(f.context);
        auto vm = shown(f, s);
        QVERIFY(f.settle());
        // The default answer has one callsign online, which takes the singular.
        QCOMPARE(vm->kpis().value(0).toMap().value("note").toString(),
                 QStringLiteral("1 indicativo"));
        const QVariantMap nps = vm->nps();
        QVERIFY(!nps.value("hasMonth").toBool());
        QVERIFY(!nps.value("nps").isValid()); // the gauge shows "–"
        QCOMPARE(nps.value("average").toString(), QStringLiteral("–"));
        QCOMPARE(nps.value("responses").toString(), QStringLiteral("0"));
        QVERIFY(nps.value("history").toList().isEmpty()); // one month is no history
    }
};

// The view model needs no window, so a core application is enough; its event loop still serves the
// network and the signals.
QTEST_GUILESS_MAIN(AdminViewModelTest)
#include "admin_view_model_test.moc"

// The ranking screen's and the survey dialog's view models over a learner on a fresh SQLite
// file, a real HTTPS server on loopback and timers run by hand.

#include "online/client/ranking_service.h"
#include "online/client/survey_service.h"
#include "online/qml/online_services.h"
#include "online/qml/ranking_view_model.h"
#include "online/qml/survey_prompt.h"
#include "online/service_bodies.h"
#include "online_fixture.h"
#include "state/bridge/learner_state_bridge.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace ritmora;
using namespace ritmora::testing;
using online::Json;

namespace {

// Wires the two clients, the services object and the learner bridge to one fixture. The members
// are built in the order they are declared, and services takes ranking and survey, so those two
// have to stay above it. The fixture must outlive this struct.
struct Screens {
    online::RankingService ranking;
    online::SurveyService survey;
    ritmora::online::OnlineServices services;
    ritmora::state::LearnerStateBridge bridge;
    explicit Screens(OnlineFixture& f)
        : ranking(f.context, f.trail)
        , survey(f.context)
        , services(f.context, ranking, survey)
        , bridge(*f.learner->stores) {}
};

// Other requests may reach the same server, so only the survey's POSTs are picked out, in the
// order the server lists them.
std::vector<Received> surveyPosts(const TestServer& server) {
    std::vector<Received> found;
    for (const Received& r : server.received())
        if (r.method == "POST" && r.path == "/api/nps")
            found.push_back(r);
    return found;
}

// An index past the end gives an empty map rather than a crash, so a missing row shows up as a
// failed comparison.
QVariantMap field(const QVariantList& list, int index) {
    return list.value(index).toMap();
}

// The table's rows as QML reads them, one map of role names to values per row.
QVariantList tableRows(online::RankingViewModel& vm) {
    QVariantList list;
    const ritmora::online::RankingTableModel* model = vm.table();
    // The role names come from the model itself, so the checks read cells by the names QML uses
    // and a renamed role fails them.
    const auto roles = model->roleNames();
    for (int i = 0; i < model->rowCount(); ++i) {
        QVariantMap row;
        for (auto it = roles.begin(); it != roles.end(); ++it)
            row[QString::fromLatin1(it.value())] = model->data(model->index(i), it.key());
        list << row;
    }
    return list;
}

} // namespace

class ScreenViewModelsTest : public QObject {
    Q_OBJECT

    TestServer server;

private slots:
    void initTestCase() { QVERIFY(server.ok()); }

    void groupedNumbers_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("small") << qint64(0) << "0";
        QTest::newRow("three digits") << qint64(999) << "999";
        QTest::newRow("thousand") << qint64(1000) << "1.000";
        QTest::newRow("millions") << qint64(1234567) << "1.234.567";
        // The sign is not a digit: five digits group as 12.345 and the minus goes in front.
        QTest::newRow("negative") << qint64(-12345) << "-12.345";
    }
    void groupedNumbers() {
        QFETCH(qint64, value);
        QFETCH(QString, shown);
        QCOMPARE(ritmora::online::groupedNumber(value), shown);
    }

    void theRankingFiguresInPtBrForm() {
        OnlineFixture f(server);
        f.onboard();
        // set() takes a function from the present record to the new one. The certificate is what
        // makes the exam count as passed.
        f.learner->stores->exam.set([](const state::ExamRecord& exam) {
            state::ExamRecord passed = exam;
            passed.certificate = state::Certificate{"X", "Ana", "PY2XYZ", "", 80, 90, ""};
            return passed;
        });
        // The three rows differ in what they lack: a callsign with full figures, the learner's own
        // row without accuracy, and a row with a name but no callsign.
        const Json rows = Json::array({Json{{"pos", 1},
                                            {"call", "PY2AAA"},
                                            {"score", 1234567},
                                            {"stages", 12},
                                            {"accuracy", 0.97},
                                            {"seconds", 41220}},
                                       Json{{"pos", 2},
                                            {"me", true},
                                            {"call", "PY2XYZ"},
                                            {"score", 1000},
                                            {"stages", 0},
                                            {"accuracy", nullptr},
                                            {"seconds", 3599}},
                                       Json{{"pos", 3},
                                            {"call", nullptr},
                                            {"name", "Beatriz"},
                                            {"score", 25310},
                                            {"stages", 1},
                                            {"accuracy", 0.5},
                                            {"seconds", 59}}});
        // The list goes straight into the cache and the checks below never return to the event
        // loop, so they see these rows and no answer from the server.
        f.learner->stores->ranking.set(state::RankingCache{state::validRankingRows(rows), {}});
        Screens s(f);
        ritmora::online::RankingViewModel vm;
        vm.setLearner(&s.bridge);
        vm.setOnline(&s.services);
        vm.setActive(true);

        // Nothing is recorded but the certificate, which alone is worth 1000 points. The learner's
        // own row carries the same score.
        QCOMPARE(vm.points(), QStringLiteral("1.000"));
        QCOMPARE(vm.position(), QStringLiteral("2º"));
        QCOMPARE(vm.positionUnit(), QStringLiteral("de 3"));
        QCOMPARE(vm.accuracy(), QStringLiteral("—")); // nothing recorded yet
        QCOMPARE(vm.breakdown()[3].value, QStringLiteral("1.000"));
        QCOMPARE(vm.rules()[4].figure, QStringLiteral("+1.000"));

        const QVariantList shown = tableRows(vm);
        QCOMPARE(shown.size(), 3);
        QCOMPARE(field(shown, 0).value("score").toString(), QStringLiteral("1.234.567"));
        QCOMPARE(field(shown, 0).value("accuracy").toString(), QStringLiteral("97%"));
        QCOMPARE(field(shown, 1).value("accuracy").toString(), QStringLiteral("—"));
        QCOMPARE(field(shown, 2).value("score").toString(), QStringLiteral("25.310"));
        QCOMPARE(field(shown, 2).value("name").toString(), QStringLiteral("Beatriz"));
        QCOMPARE(field(shown, 2).value("practice").toString(), QStringLiteral("1 min"));
        // 41220 s is 11 x 3600 + 27 x 60. Minutes are rounded, which is why the 59 s above read as
        // 1 min.
        QCOMPARE(field(shown, 0).value("practice").toString(), QStringLiteral("11h 27min"));
        // The progress report's rule: within half a minute of the hour is the hour.
        QCOMPARE(field(shown, 1).value("practice").toString(), QStringLiteral("1h 0min"));
        QList<int> medals;
        for (const QVariant& row : shown)
            medals << row.toMap().value("medal").toInt();
        QCOMPARE(medals,
                 (QList<int>{online::medal::Gold, online::medal::Silver, online::medal::Bronze}));
        QVERIFY(!field(shown, 2).value("isCall").toBool());
        QCOMPARE(vm.subtitle(), QStringLiteral("3 operadores"));

        // The podium stands second, first, third.
        QStringList podium;
        // The medal is written by its enum key, so a wrong step reads plainly in the failure
        // message and place and medal are checked together.
        for (const ritmora::online::PodiumStepRow& step : vm.podium())
            podium << step.name + " " +
                          QString::fromLatin1(
                              QMetaEnum::fromType<online::medal::Value>().valueToKey(step.medal));
        QCOMPARE(podium, (QStringList{"PY2XYZ Silver", "PY2AAA Gold", "Beatriz Bronze"}));
    }

    void aLongTableCountsInPtBrForm() {
        OnlineFixture f(server);
        f.onboard();
        Json rows = Json::array();
        // More than a thousand rows are needed for a separator to appear in the place and the
        // count. Row 1200 is the learner's, and the scores fall from 4999 to 3766 in step with the
        // places.
        for (int pos = 1; pos <= 1234; ++pos)
            rows.push_back(Json{{"pos", pos},
                                {"me", pos == 1200},
                                {"call", "PY2A" + std::to_string(pos)},
                                {"score", 5000 - pos}});
        f.learner->stores->ranking.set(state::RankingCache{state::validRankingRows(rows), {}});
        Screens s(f);
        ritmora::online::RankingViewModel vm;
        vm.setLearner(&s.bridge);
        vm.setOnline(&s.services);
        vm.setActive(true);

        QCOMPARE(vm.position(), QStringLiteral("1.200º"));
        QCOMPARE(vm.positionUnit(), QStringLiteral("de 1.234"));
        QVERIFY(vm.subtitle().startsWith(QStringLiteral("1.234 operadores")));
    }

    void aRefreshUploadsThenDownloadsAndAFailureKeepsTheList() {
        OnlineFixture f(server);
        f.onboard();
        const Json rows =
            Json::array({Json{{"pos", 1}, {"me", true}, {"call", "PY2XYZ"}, {"score", 4310}}});
        // The upload gets the default answer and only the download carries rows, so the list on
        // screen can have come only from the GET.
        server.answer([&](const Received& r) {
            return r.method == "GET" ? Answer{200, online::serialise(Json{{"rows", rows}})}
                                     : Answer{};
        });
        Screens s(f);
        ritmora::online::RankingViewModel vm;
        vm.setLearner(&s.bridge);
        vm.setOnline(&s.services);
        QSignalSpy shownAgain(&vm, &ritmora::online::RankingViewModel::listChanged);
        vm.setActive(true); // shown: the screen refreshes
        QVERIFY(vm.loading());
        QVERIFY(QTest::qWaitFor([&] { return !vm.loading(); }, 10000));
        QVERIFY(!vm.failed());
        QVERIFY(shownAgain.count() > 0);
        QCOMPARE(field(tableRows(vm), 0).value("score").toString(), QStringLiteral("4.310"));
        std::vector<std::string> order;
        for (const Received& r : server.received())
            order.push_back(r.method + " " + r.path);
        // The upload has to come first so that the downloaded list can already count the learner's
        // latest figures.
        QCOMPARE(order, (std::vector<std::string>{"POST /api/ranking", "GET /api/ranking"}));

        // From here each request fails with a server error; the one row downloaded before has to
        // stay on screen.
        server.answerAll(Answer{500, "{}"});
        vm.refresh();
        QVERIFY(QTest::qWaitFor([&] { return !vm.loading(); }, 10000));
        QVERIFY(vm.failed());
        QCOMPARE(vm.table()->count(), 1);
    }

    void theTableIsRebuiltOnlyWhenItsRowsChangeAndOnlyWhileShown() {
        OnlineFixture f(server);
        f.onboard();
        // Both the cache and the server's answer are built from this, so the two lists are equal
        // row for row when n is the same.
        const auto jsonRowsOf = [](int n) {
            Json rows = Json::array();
            for (int i = 1; i <= n; ++i)
                rows.push_back({{"pos", i}, {"call", "PY2A" + std::to_string(i)}, {"score", i}});
            return rows;
        };
        const auto rowsOf = [&](int n) { return state::validRankingRows(jsonRowsOf(n)); };
        auto& ranking = f.learner->stores->ranking;
        ranking.set(state::RankingCache{rowsOf(3), std::nullopt});
        // The service sends the same three rows.
        server.answer([&](const Received& r) {
            return r.method == "GET" ? Answer{200, online::serialise(Json{{"rows", jsonRowsOf(3)}})}
                                     : Answer{};
        });
        Screens s(f);
        online::RankingViewModel vm;
        vm.setLearner(&s.bridge);
        vm.setOnline(&s.services);
        QCOMPARE(vm.table()->count(), 0); // not shown yet: nothing read
        vm.setActive(true);
        QCOMPARE(vm.table()->count(), 3);
        // The refresh that showing the screen started has to end before the spies are attached, or
        // its effects would be counted with the changes made below.
        QVERIFY(f.settle());
        QSignalSpy resets(vm.table(), &QAbstractItemModel::modelReset);
        QSignalSpy figures(&vm, &online::RankingViewModel::recordsChanged);

        // The learner's own figures move; the table stays.
        f.patch([](state::Settings& s) { s.listenWpm = 25; });
        f.learner->stores->progress.set([](const state::ProgressRecord& p) {
            state::ProgressRecord more = p;
            more.seconds += 60;
            return more;
        });
        // One signal for the settings and one for the progress, each sent at once as the store
        // changes.
        QCOMPARE(figures.count(), 2);
        // The same rows downloaded again, only the time differs.
        ranking.set(state::RankingCache{rowsOf(3), std::string("2026-12-20T14:00:00.000Z")});
        QCOMPARE(resets.count(), 0);
        ranking.set(state::RankingCache{rowsOf(4), std::string("2026-12-20T14:05:00.000Z")});
        // The count runs on through the rest of the test: 1 here, still 1 while hidden, 2 once
        // shown again.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(vm.table()->count(), 4);

        // Hidden: nothing followed, nothing rebuilt.
        vm.setActive(false);
        QSignalSpy hiddenFigures(&vm, &online::RankingViewModel::recordsChanged);
        QSignalSpy hiddenList(&vm, &online::RankingViewModel::listChanged);
        f.patch([](state::Settings& s) { s.listenWpm = 30; });
        // A change made while hidden is stored but not followed; the fifth row appears only when
        // the screen is shown again and reads the cache.
        ranking.set(state::RankingCache{rowsOf(5), std::nullopt});
        QCOMPARE(hiddenFigures.count(), 0);
        QCOMPARE(hiddenList.count(), 0);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(vm.table()->count(), 4);

        // Shown again: read anew, and the list refreshed from the service.
        server.clear();
        vm.setActive(true);
        QCOMPARE(resets.count(), 2);
        // Checked before settle(), because the service still answers with three rows and its
        // answer may replace these five.
        QCOMPARE(vm.table()->count(), 5);
        QVERIFY(vm.loading());
        QVERIFY(f.settle());
        QVERIFY(server.count() > 0);
    }

    // A row's texts: the accuracy as a whole percentage or a dash, the name or the callsign
    // or a dash. (Rows of the wrong kind never reach the cache: its reader refuses them.)
    void aRowShowsItsAccuracyAndWhoItIs() {
        online::RankingRow row;
        row.pos = 3;
        row.accuracy = 0.25;
        QCOMPARE(online::accuracyText(row.accuracy), QStringLiteral("25%"));
        QCOMPARE(online::accuracyText(std::nullopt), QStringLiteral("—"));
        QCOMPARE(online::rankDisplayName(row), std::string("—"));
        row.name = "Bia";
        QCOMPARE(online::rankDisplayName(row), std::string("Bia"));
    }

    void theThanksStayFor1600msBeforeTheAnswerIsStored() {
        OnlineFixture f(server);
        // Spaces in front and a second name, yet the prompt has to address the learner as Ana
        // alone.
        f.onboard("PY2XYZ", "  Ana Maria");
        Screens s(f);
        s.survey.ask();
        ritmora::online::SurveyPrompt prompt;
        // Time moves only when the test calls advance(), so the wait is exact and takes no real
        // time.
        prompt.setTimers(f.timers);
        prompt.setProperty("learner", QVariant::fromValue(&s.bridge));
        prompt.setProperty("online", QVariant::fromValue(&s.services));
        QCOMPARE(prompt.question(),
                 QStringLiteral("De 0 a 10, quanto você recomendaria o Ritmora a um colega "
                                "radioamador, Ana?"));

        prompt.submit(); // no score yet: nothing happens
        QVERIFY(!prompt.submitted());
        prompt.setScore(9);
        prompt.setProperty("comment", QStringLiteral("Ótimo"));
        prompt.submit();
        QVERIFY(prompt.submitted());
        QCOMPARE(prompt.thanks(), QStringLiteral("Obrigado, Ana!"));
        prompt.setScore(3); // the answer is fixed once sent
        QCOMPARE(prompt.score(), 9);

        // One millisecond short of the end: the dialog is still open, and settle() gives a request
        // sent too early the time to reach the server, so that the zero means something.
        f.timers.advance(ritmora::online::SurveyPrompt::thanksMs - 1);
        QVERIFY(s.services.surveyVisible());
        QVERIFY(f.settle());
        QCOMPARE(surveyPosts(server).size(), 0u);

        f.timers.advance(1);
        QVERIFY(!s.services.surveyVisible());
        QVERIFY(f.settle());
        const auto posts = surveyPosts(server);
        QCOMPARE(posts.size(), 1u);
        // Compares the raw body, which also fixes that the score comes before the comment and that
        // the accent is sent as it is, not escaped.
        QVERIFY(posts[0].body.find("\"score\":9,\"comment\":\"Ótimo\"") != std::string::npos);
        QCOMPARE(f.timers.pending(), 0);
    }

    void dismissingDuringTheThanksSendsNothing() {
        OnlineFixture f(server);
        f.onboard();
        Screens s(f);
        s.survey.ask();
        ritmora::online::SurveyPrompt prompt;
        prompt.setTimers(f.timers);
        // No learner is set here; score, submit and dismiss have to work without one.
        prompt.setProperty("online", QVariant::fromValue(&s.services));
        prompt.setScore(2);
        prompt.submit();
        // Cuts in while the thanks are still showing, when the answer is waiting on the timer and
        // has not been sent.
        prompt.dismiss();
        QVERIFY(!s.services.surveyVisible());
        // Runs the whole wait: a timer that survived the dismissal would fire here and send the
        // answer.
        f.timers.advance(ritmora::online::SurveyPrompt::thanksMs);
        QVERIFY(f.settle());
        QCOMPARE(surveyPosts(server).size(), 0u);
        QCOMPARE(f.timers.pending(), 0);
    }
};

// No window is made, so a QCoreApplication is enough: the tests need its event loop for the
// network and nothing of the screen.
QTEST_GUILESS_MAIN(ScreenViewModelsTest)
#include "screen_view_models_test.moc"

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

#include <QSignalSpy>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace ritmora;
using namespace ritmora::testing;
using online::Json;

namespace {

struct Screens {
    online::RankingService ranking;
    online::SurveyService survey;
    OnlineServices services;
    LearnerStateBridge bridge;
    explicit Screens(OnlineFixture& f)
        : ranking(f.context)
        , survey(f.context)
        , services(f.context, ranking, survey)
        , bridge(*f.learner->stores) {}
};

std::vector<Received> surveyPosts(const TestServer& server) {
    std::vector<Received> found;
    for (const Received& r : server.received())
        if (r.method == "POST" && r.path == "/api/nps")
            found.push_back(r);
    return found;
}

QVariantMap field(const QVariantList& list, int index) {
    return list.value(index).toMap();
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
        QTest::newRow("negative") << qint64(-12345) << "-12.345";
    }
    void groupedNumbers() {
        QFETCH(qint64, value);
        QFETCH(QString, shown);
        QCOMPARE(groupedNumber(value), shown);
    }

    void theRankingFiguresInPtBrForm() {
        OnlineFixture f(server);
        f.onboard();
        f.learner->stores->exam.set([](const state::ExamRecord& exam) {
            state::ExamRecord passed = exam;
            passed.certificate = state::Certificate{"X", "Ana", "PY2XYZ", "", 80, 90, ""};
            return passed;
        });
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
                                            {"seconds", 0}},
                                       Json{{"pos", 3},
                                            {"call", nullptr},
                                            {"name", "Beatriz"},
                                            {"score", 25310},
                                            {"stages", 1},
                                            {"accuracy", 0.5},
                                            {"seconds", 59}}});
        f.learner->stores->ranking.set(state::RankingCache{state::validRankingRows(rows), {}});
        Screens s(f);
        RankingViewModel vm;
        vm.setLearner(&s.bridge);
        vm.setOnline(&s.services);

        QCOMPARE(vm.points(), QStringLiteral("1.000"));
        QCOMPARE(vm.position(), QStringLiteral("2º"));
        QCOMPARE(vm.positionUnit(), QStringLiteral("de 3"));
        QCOMPARE(vm.accuracy(), QStringLiteral("—")); // nothing recorded yet
        QCOMPARE(field(vm.breakdown(), 3).value("value").toString(), QStringLiteral("1.000"));
        QCOMPARE(field(vm.rules(), 4).value("figure").toString(), QStringLiteral("+1.000"));

        const QVariantList shown = vm.rows();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(field(shown, 0).value("score").toString(), QStringLiteral("1.234.567"));
        QCOMPARE(field(shown, 0).value("accuracy").toString(), QStringLiteral("97%"));
        QCOMPARE(field(shown, 1).value("accuracy").toString(), QStringLiteral("—"));
        QCOMPARE(field(shown, 2).value("score").toString(), QStringLiteral("25.310"));
        QCOMPARE(field(shown, 2).value("name").toString(), QStringLiteral("Beatriz"));
        QVERIFY(!field(shown, 2).value("isCall").toBool());
        QCOMPARE(vm.subtitle(), QStringLiteral("3 operadores"));

        // The podium stands second, first, third.
        QStringList podium;
        for (const QVariant& step : vm.podium())
            podium << step.toMap().value("name").toString() + " " +
                          step.toMap().value("style").toString();
        QCOMPARE(podium, (QStringList{"PY2XYZ silver", "PY2AAA gold", "Beatriz bronze"}));
    }

    void aRefreshUploadsThenDownloadsAndAFailureKeepsTheList() {
        OnlineFixture f(server);
        f.onboard();
        const Json rows =
            Json::array({Json{{"pos", 1}, {"me", true}, {"call", "PY2XYZ"}, {"score", 4310}}});
        server.answer([&](const Received& r) {
            return r.method == "GET" ? Answer{200, online::serialise(Json{{"rows", rows}})}
                                     : Answer{};
        });
        Screens s(f);
        RankingViewModel vm;
        vm.setLearner(&s.bridge);
        vm.setOnline(&s.services);
        QSignalSpy shownAgain(&vm, &RankingViewModel::recordsChanged);
        vm.refresh();
        QVERIFY(vm.loading());
        QVERIFY(QTest::qWaitFor([&] { return !vm.loading(); }, 10000));
        QVERIFY(!vm.failed());
        QVERIFY(shownAgain.count() > 0);
        QCOMPARE(field(vm.rows(), 0).value("score").toString(), QStringLiteral("4.310"));
        std::vector<std::string> order;
        for (const Received& r : server.received())
            order.push_back(r.method + " " + r.path);
        QCOMPARE(order, (std::vector<std::string>{"POST /api/ranking", "GET /api/ranking"}));

        server.answerAll(Answer{500, "{}"});
        vm.refresh();
        QVERIFY(QTest::qWaitFor([&] { return !vm.loading(); }, 10000));
        QVERIFY(vm.failed());
        QCOMPARE(vm.rows().size(), 1);
    }

    void theThanksStayFor1600msBeforeTheAnswerIsStored() {
        OnlineFixture f(server);
        f.onboard("PY2XYZ", "  Ana Maria");
        Screens s(f);
        s.survey.ask();
        SurveyPrompt prompt;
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

        f.timers.advance(SurveyPrompt::thanksMs - 1);
        QVERIFY(s.services.surveyVisible());
        QVERIFY(f.settle());
        QCOMPARE(surveyPosts(server).size(), 0u);

        f.timers.advance(1);
        QVERIFY(!s.services.surveyVisible());
        QVERIFY(f.settle());
        const auto posts = surveyPosts(server);
        QCOMPARE(posts.size(), 1u);
        QVERIFY(posts[0].body.find("\"score\":9,\"comment\":\"Ótimo\"") != std::string::npos);
        QCOMPARE(f.timers.pending(), 0);
    }

    void dismissingDuringTheThanksSendsNothing() {
        OnlineFixture f(server);
        f.onboard();
        Screens s(f);
        s.survey.ask();
        SurveyPrompt prompt;
        prompt.setTimers(f.timers);
        prompt.setProperty("online", QVariant::fromValue(&s.services));
        prompt.setScore(2);
        prompt.submit();
        prompt.dismiss();
        QVERIFY(!s.services.surveyVisible());
        f.timers.advance(SurveyPrompt::thanksMs);
        QVERIFY(f.settle());
        QCOMPARE(surveyPosts(server).size(), 0u);
        QCOMPARE(f.timers.pending(), 0);
    }
};

QTEST_GUILESS_MAIN(ScreenViewModelsTest)
#include "screen_view_models_test.moc"

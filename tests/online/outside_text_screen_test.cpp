// The online screens in the real program, over a real HTTPS server on loopback that answers
// with texts of a sender's choosing. Markup in a callsign, a name, a version or a comment is
// shown as typed: an image tag that points at a plain TCP listener of the test's own never
// makes the program connect to it. And a start with the route on the ranking uploads the
// learner's summary once, though the screen and the start-up sync both ask for it.

#include "admin_statistics_sample.h"
#include "app/app_composition.h"
#include "audio/device/null_output.h"
#include "build_settings.h"
#include "online/client/admin_stats.h"
#include "online/qml/admin_view_model.h"
#include "online/qml/ranking_view_model.h"
#include "online/service_bodies.h"
#include "state/settings_store.h"
#include "test_server.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace ritmora;
using namespace ritmora::testing;

namespace {

struct Program {
    QTemporaryDir dir;
    app::AppComposition c{
        *qGuiApp,
        std::filesystem::path(dir.filePath(QStringLiteral("ritmora.sqlite3")).toStdU16String()),
        [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
            return std::make_unique<audio::NullOutput>();
        }};

    Program(TestServer& server, const std::string& call) {
        state::updateSettings(c.learnerState().stores->settings, [&](state::Settings& s) {
            s.onboarded = true;
            s.myCall = call;
            s.name = "Ana";
        });
        c.serviceClient().setBaseUrl(server.baseUrl());
        c.serviceClient().setSslConfiguration(server.trustingConfiguration());
    }
    state::RouteStore& route() { return c.learnerState().stores->route; }
};

std::size_t rankingUploads(const TestServer& server) {
    std::size_t n = 0;
    for (const Received& r : server.received())
        if (r.method == "POST" && r.path == "/api/ranking")
            ++n;
    return n;
}

// Every text the window draws, to see the markup shown as typed.
void collectTexts(QQuickItem* item, QStringList& texts) {
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText"))
        texts << item->property("text").toString();
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectTexts(child, texts);
}
QStringList shownTexts(QQuickItem* root) {
    QStringList texts;
    collectTexts(root, texts);
    return texts;
}

} // namespace

class OutsideTextScreenTest : public QObject {
    Q_OBJECT

    TestServer server;
    QTcpServer bait; // where the markup points: nothing may connect to it
    QString tag;

private slots:
    void initTestCase() {
        QVERIFY(server.ok());
        QVERIFY(bait.listen(QHostAddress::LocalHost));
        tag = QStringLiteral("<img src=\"http://127.0.0.1:%1/x\">").arg(bait.serverPort());
    }

    void theRankingShowsAServiceCallsignAsTyped() {
        Program p(server, "PY2XYZ");
        const std::string hostile = tag.toStdString();
        const online::Json rows = online::Json::array(
            {{{"pos", 1}, {"call", hostile}, {"score", 900}, {"stages", 3}, {"seconds", 60}},
             {{"pos", 2}, {"call", nullptr}, {"name", hostile}, {"score", 800}},
             {{"pos", 3}, {"me", true}, {"call", "PY2XYZ"}, {"score", 10}}});
        server.clear();
        server.answer([&](const Received& r) {
            return r.method == "GET" ? Answer{200, online::serialise(online::Json{{"rows", rows}})}
                                     : Answer{};
        });
        QSignalSpy reached(&bait, &QTcpServer::newConnection);
        p.route().navigate({"ranking", std::nullopt});
        QQuickWindow* window = p.c.loadInterface();
        QVERIFY(window);
        QPointer<online::RankingViewModel> vm;
        QTRY_VERIFY((vm = p.c.frame()->findChild<online::RankingViewModel*>()) != nullptr);
        QTRY_COMPARE(vm->table()->count(), 3);
        QVERIFY(!window->grabWindow().isNull()); // drawn at least once with the rows
        // Long enough for an image request to have been made and reached the listener.
        QTest::qWait(500);
        QCOMPARE(reached.count(), 0);
        QVERIFY(!bait.hasPendingConnections());
        // The podium and the table both show the tag as its characters.
        QVERIFY(shownTexts(window->contentItem()).count(tag) >= 2);
    }

    void theDashboardShowsServiceTextsAsTyped() {
        Program p(server, build::administratorCallsign);
        auto stats = sampleAdminStatistics();
        const std::string hostile = tag.toStdString();
        stats["people"][0]["callsign"] = hostile;
        stats["people"][0]["version"] = hostile;
        stats["versions"][0]["label"] = hostile;
        stats["systems"][0]["label"] = hostile;
        stats["nps"]["latest"][0]["callsign"] = hostile;
        stats["nps"]["latest"][0]["comment"] = hostile;
        server.clear();
        server.answerAll(Answer{200, online::serialise(stats)});
        online::setAdminKey(p.c.onlineServices().context(), QStringLiteral("chave"));
        QSignalSpy reached(&bait, &QTcpServer::newConnection);
        p.route().navigate({"admin", std::nullopt});
        QQuickWindow* window = p.c.loadInterface();
        QVERIFY(window);
        QPointer<online::AdminViewModel> vm;
        QTRY_VERIFY((vm = p.c.frame()->findChild<online::AdminViewModel*>()) != nullptr);
        QTRY_VERIFY(vm->hasStats());
        QVERIFY(!window->grabWindow().isNull());
        QTest::qWait(500);
        QCOMPARE(reached.count(), 0);
        QVERIFY(!bait.hasPendingConnections());
        QVERIFY(shownTexts(window->contentItem()).join(QLatin1Char('\n')).contains(tag));
    }

    void aStartOnTheRankingUploadsTheSummaryOnce() {
        Program p(server, "PY2XYZ");
        server.clear();
        // The upload is answered slowly, so the screen's and the sync's requests overlap.
        server.answer([](const Received& r) {
            return r.method == "POST" ? Answer{200, "{}", 400} : Answer{200, R"({"rows":[]})"};
        });
        p.route().navigate({"ranking", std::nullopt});
        QQuickWindow* window = p.c.loadInterface();
        QVERIFY(window);
        QPointer<online::RankingViewModel> vm;
        QTRY_VERIFY((vm = p.c.frame()->findChild<online::RankingViewModel*>()) != nullptr);
        QVERIFY(vm->active());
        // The schedules start with the window's first frame.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Both the screen's refresh and the start-up sync download the list after the upload.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                std::size_t gets = 0;
                for (const Received& r : server.received())
                    gets += r.method == "GET" && r.path == "/api/ranking";
                return gets >= 2;
            }(),
            10000);
        QTRY_VERIFY(!vm->loading());
        QVERIFY(!vm->failed());
        QCOMPARE(rankingUploads(server), 1u);

        // A later refresh with the same summary sends nothing new.
        vm->refresh();
        QTRY_VERIFY(!vm->loading());
        QCOMPARE(rankingUploads(server), 1u);
    }
};

QTEST_MAIN(OutsideTextScreenTest)
#include "outside_text_screen_test.moc"

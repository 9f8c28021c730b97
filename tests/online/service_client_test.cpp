// The service client and the usage ping against a real HTTPS server on loopback: what goes
// over the wire, byte for byte, when a ping is sent and when not, and how failures of every
// kind come back without leaving anything waiting.

#include "online/client/usage_ping.h"
#include "online/service_bodies.h"
#include "online_fixture.h"
#include "state/install_id.h"

#include <QSignalSpy>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace ritmora;
using namespace ritmora::testing;
using online::ServiceReply;

// One server lives for the whole run, while each test builds its own fixture on it. Tests that
// compare request counts therefore depend on starting with an empty record of received requests.
class ServiceClientTest : public QObject {
    Q_OBJECT

    TestServer server;

    // One POST to /echo with this client; the reply it got.
    static ServiceReply post(online::ServiceClient& client, const online::Headers& headers = {}) {
        // The callback writes to this local by reference, so it must not run once the function has
        // returned. `context` is declared after it and so is destroyed first.
        std::optional<ServiceReply> got;
        QObject context;
        client.postJson(
            QStringLiteral("/echo"), online::Json{{"a", 1}}, &context,
            [&](const ServiceReply& reply) { got = reply; }, headers);
        // The wait runs the event loop, which the reply needs in order to arrive. Its 10 s must
        // stay longer than the client's own time-out, or the slow row of repliesAndFailures would
        // end here instead of with the client's failure reply.
        if (!QTest::qWaitFor([&] { return got.has_value(); }, 10000))
            qWarning("no reply within 10 s");
        return got.value_or(ServiceReply{});
    }

private slots:
    void initTestCase() { QVERIFY(server.ok()); }

    void postJsonSendsTheBodyAndHeadersAnExtraOneWinning() {
        OnlineFixture f(server);
        const ServiceReply reply = post(
            f.client, {{"Authorization", "Bearer k"}, {"Content-Type", "application/json; x=1"}});
        // The helper posts to "/echo" and the request arrives as "/api/echo". The extra
        // Content-Type has to replace the default one: a count of 1 rules out both being sent.
        QVERIFY(reply.ok());
        const auto got = server.received();
        QCOMPARE(got.size(), 1u);
        QCOMPARE(got[0].method, std::string("POST"));
        QCOMPARE(got[0].path, std::string("/api/echo"));
        QCOMPARE(got[0].body, std::string(R"({"a":1})"));
        QCOMPARE(got[0].headerCount("Content-Type"), 1);
        QCOMPARE(got[0].header("Content-Type"), std::string("application/json; x=1"));
        QCOMPARE(got[0].header("Authorization"), std::string("Bearer k"));

        // Without extras the body is plain JSON.
        server.clear();
        QVERIFY(post(f.client).ok());
        QCOMPARE(server.received().at(0).header("Content-Type"), std::string("application/json"));
    }

    // The three outcomes are separate. `reached` means that an HTTP answer came, whatever its
    // status; `ok` also needs a success status, so 401 and 500 are reached but not ok; `json`
    // depends on the body alone, so a 500 with "{}" still parses and a 200 with "{oops" is ok
    // without JSON.
    void repliesAndFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("json");
        QTest::newRow("success") << 200 << "{\"rows\":[]}" << 0 << true << true << true;
        QTest::newRow("server error returned") << 500 << "{}" << 0 << true << false << true;
        QTest::newRow("unauthorised returned") << 401 << "" << 0 << true << false << false;
        QTest::newRow("invalid json") << 200 << "{oops" << 0 << true << true << false;
        QTest::newRow("slower than the time-out") << 200 << "{}" << 2500 << false << false << false;
    }
    void repliesAndFailures() {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(int, delayMs);
        QFETCH(bool, reached);
        QFETCH(bool, ok);
        QFETCH(bool, json);
        OnlineFixture f(server);
        server.answerAll(Answer{status, body.toStdString(), delayMs});
        const ServiceReply reply = post(f.client);
        QCOMPARE(reply.reached(), reached);
        QCOMPARE(reply.ok(), ok);
        // In the time-out row the 200 is what the server would have answered too late, so there is
        // no status to compare.
        if (reached)
            QCOMPARE(reply.status, status);
        QCOMPARE(reply.json().has_value(), json);
        QCOMPARE(f.client.pendingRequests(), 0);
        // Still responsive: the next request is answered normally.
        server.answerAll(Answer{});
        QVERIFY(post(f.client).ok());
    }

    // Each row breaks one thing only. The certificate row keeps the right address and changes whom
    // the client trusts; the last row keeps host and port and changes the scheme.
    void unreachableServices_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("stranger");
        QTest::newRow("connection refused") << refusingBaseUrl() << false;
        QTest::newRow("certificate of another authority") << server.baseUrl() << true;
        QTest::newRow("not https") << QString(server.baseUrl()).replace("https:", "http:") << false;
    }
    void unreachableServices() {
        QFETCH(QString, base);
        QFETCH(bool, stranger);
        OnlineFixture f(server);
        f.client.setBaseUrl(base);
        if (stranger)
            f.client.setSslConfiguration(server.strangerConfiguration());
        const ServiceReply reply = post(f.client);
        QVERIFY(!reply.reached());
        QVERIFY(!reply.ok());
        // The attempt has to fail before the server reads a request, so the body never reaches a
        // service with an unaccepted certificate or over plain HTTP.
        QCOMPARE(server.count(), 0u);
        QCOMPARE(f.client.pendingRequests(), 0);
        // The client goes on working once pointed at a service it trusts.
        f.client.setBaseUrl(server.baseUrl());
        f.client.setSslConfiguration(server.trustingConfiguration());
        QVERIFY(post(f.client).ok());
    }

    // An empty callsign in the settings must become a JSON null, not an empty string.
    void pingBodyByteForByte_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("callJson");
        QTest::newRow("callsign") << "PY2XYZ"
                                  << "\"PY2XYZ\"";
        QTest::newRow("no callsign is null") << ""
                                             << "null";
    }
    void pingBodyByteForByte() {
        QFETCH(QString, call);
        QFETCH(QString, callJson);
        OnlineFixture f(server);
        f.onboard(call.toStdString());
        // Sends one ping directly, without the schedule, so exactly one request is expected once
        // settled.
        online::sendPing(f.context);
        QVERIFY(f.settle());
        const auto got = server.received();
        QCOMPARE(got.size(), 1u);
        QCOMPARE(got[0].path, std::string("/api/ping"));
        // Read from the persistent store after the ping, so a match in the body shows that the
        // ping used the stored id and not one made for the occasion.
        const std::string id = state::installId(f.learner->stores->persistent);
        QCOMPARE(id.size(), 36u);
        // The comparison covers the field order too. The system name is a literal, so this test
        // expects to run on Linux.
        QCOMPARE(got[0].body, R"({"installId":")" + id + R"(","callsign":)" +
                                  callJson.toStdString() + R"(,"version":")" + build::version +
                                  R"(","os":"linux"})");
    }

    // Time and visibility are moved by hand, and the counts are read straight after each step
    // without waiting for replies. Each schedule is stopped before the next one starts; otherwise
    // two would tick together and the counts would double.
    void pingsFollowConsentAndOnboarding() {
        OnlineFixture f(server);
        auto stop = online::startUsagePing(f.context);
        f.timers.advance(online::pingIntervalMs);
        // Coming back into view is a trigger of its own, so it is tried here as well as the timer.
        f.visibility.setVisible(false);
        f.visibility.setVisible(true);
        QCOMPARE(f.client.sentRequests(), 0); // not onboarded: not even the first one
        stop();

        f.onboard();
        f.patch([](state::Settings& s) { s.shareUsage = false; });
        stop = online::startUsagePing(f.context);
        f.timers.advance(online::pingIntervalMs);
        QCOMPARE(f.client.sentRequests(), 0);
        f.patch([](state::Settings& s) { s.shareUsage = true; });
        QCOMPARE(f.client.sentRequests(), 0); // consent alone sends nothing at once
        f.timers.advance(online::pingIntervalMs);
        QCOMPARE(f.client.sentRequests(), 1); // the next tick does
        stop();
        // A further full interval after stop() leaves the count at 1, so stopping also cancels the
        // tick already waiting.
        f.timers.advance(online::pingIntervalMs);
        QCOMPARE(f.client.sentRequests(), 1);
        QVERIFY(f.settle());
    }

    // The running count goes 1 at the start, 2 on the callsign, 3 on coming back into view and 4
    // on the next tick.
    void pingsOnStartCallsignChangesAndVisibleTicks() {
        OnlineFixture f(server);
        f.onboard("", "Ana");
        auto stop = online::startUsagePing(f.context);
        QCOMPARE(f.client.sentRequests(), 1); // at once
        f.patch([](state::Settings& s) { s.name = "Beatriz"; });
        QCOMPARE(f.client.sentRequests(), 1); // a new name sends nothing
        f.patch([](state::Settings& s) { s.myCall = "PY2ABC"; });
        QCOMPARE(f.client.sentRequests(), 2); // from no callsign to one
        f.patch([](state::Settings& s) { s.volume = 0.3; });
        QCOMPARE(f.client.sentRequests(), 2);

        f.visibility.setVisible(false);
        // Three intervals pass while hidden, yet the return sends one ping, not three: missed
        // ticks are not made up.
        f.timers.advance(3 * online::pingIntervalMs);
        QCOMPARE(f.client.sentRequests(), 2); // minimised: no ticks
        f.visibility.setVisible(true);
        QCOMPARE(f.client.sentRequests(), 3); // back in view
        f.timers.advance(online::pingIntervalMs);
        QCOMPARE(f.client.sentRequests(), 4);
        stop();
        QVERIFY(f.settle());
        const auto got = server.received();
        QCOMPARE(got.size(), 4u);
        // The requests may arrive in any order: one from before the callsign, three after.
        const auto with = [&](const std::string& part) {
            return std::count_if(got.begin(), got.end(), [&](const Received& r) {
                return r.body.find(part) != std::string::npos;
            });
        };
        // 1 + 3 accounts for all four requests, so none carried another callsign or an outdated
        // null.
        QCOMPARE(with(R"("callsign":null)"), 1);
        QCOMPARE(with(R"("callsign":"PY2ABC")"), 3);
    }
};

// Needs no window system, since visibility comes from the fixture. The .moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ServiceClientTest)
#include "service_client_test.moc"

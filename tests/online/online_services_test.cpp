// The ranking, the survey and the administrator statistics over a real HTTPS server on
// loopback, a learner on a fresh SQLite file and timers run by hand.

#include "admin_statistics_sample.h"
#include "course/curriculum.h"
#include "online/client/admin_stats.h"
#include "online/client/ranking_service.h"
#include "online/client/survey_service.h"
#include "online/service_bodies.h"
#include "online_fixture.h"
#include "state/install_id.h"
#include "state/learner_stores.h"
#include "state/store_keys.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <nlohmann/json.hpp>

using namespace ritmora;
using namespace ritmora::testing;
using online::Json;

namespace {

// Local noon (UTC-3) of a day, as the wall clock of the timers.
std::chrono::system_clock::time_point localNoon(int year, int month, int day) {
    using namespace std::chrono;
    // sys_days gives midnight UTC, and noon at UTC-3 is 15:00 UTC, hence 15 hours. The fixture
    // fixes the same offset, so a day tested here is the same day for the services.
    return sys_days(std::chrono::year(year) / month / day) + hours(15);
}

// Keeps the requests whose method and path both match exactly, in the order of the list given, so
// the tests can index the result as first, second and third request.
std::vector<Received> with(const std::vector<Received>& all, const std::string& method,
                           const std::string& path) {
    std::vector<Received> found;
    for (const Received& r : all)
        if (r.method == method && r.path == path)
            found.push_back(r);
    return found;
}

// One download; whether a new list was stored.
std::optional<bool> fetch(online::RankingService& ranking, int waitMs = 10000) {
    // Stays empty when no answer comes in time. The comparison in the calling test then fails
    // against true as well as false, instead of taking a time-out for a failed download.
    std::optional<bool> result;
    QObject context;
    ranking.fetchRanking(&context, [&](bool ok) { result = ok; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, waitMs))
        qWarning("no download result in time");
    return result;
}

// Reduces rows to their positions, in stored order, so one comparison checks both which rows were
// kept and how they are ordered.
std::vector<int> positions(const std::vector<state::RankingRow>& rows) {
    std::vector<int> out;
    for (const state::RankingRow& row : rows)
        out.push_back(row.pos);
    return out;
}

// An answer of exactly `bytes` bytes: `body` followed by spaces, sent whole (with its length
// announced) or in pieces (without).
Answer paddedTo(const std::string& body, std::size_t bytes, bool inPieces) {
    // The padding is passed as a count and not built as a string, so even an answer of 256 MiB
    // takes no such memory here. In both branches `bytes` must be at least the size of `body`: the
    // subtraction is unsigned and would wrap to a huge number. Spaces after a JSON value are
    // allowed, so a padded answer still parses and only its size can make it fail.
    if (inPieces)
        return Answer{200, body, 0, 64 * 1024, 0, bytes - body.size()};
    return Answer{200, body + std::string(bytes - body.size(), ' ')};
}

// One upload; whether the service has the summary.
std::optional<bool> submit(online::RankingService& ranking) {
    // True means that the service has the summary, not that a request was sent: an unchanged
    // summary also gives true. Tests that care about the difference count the requests as well.
    std::optional<bool> result;
    QObject context;
    ranking.submitRanking(&context, [&](bool ok) { result = ok; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        qWarning("no upload result within 10 s");
    return result;
}

} // namespace

// One server serves all the tests, while each test builds its own OnlineFixture, whose constructor
// clears the recorded requests and restores the default answer. That is why the tests can run in
// any order and count requests from zero. A slot ending in _data supplies the rows for the test of
// the same name, which runs once per row.
class OnlineServicesTest : public QObject {
    Q_OBJECT

    TestServer server;

private slots:
    // Qt Test calls this before the first test. A failure here skips all the tests, so a server
    // that could not start is reported once and not as a series of time-outs.
    void initTestCase() { QVERIFY(server.ok()); }

    // Follows the number of requests over two service objects on the same stores. Three uploads
    // result from four successful calls and one change: first summary, changed summary, and once
    // more after the restart.
    void theSameSummaryIsUploadedOncePerRun() {
        OnlineFixture f(server);
        // The spaces and the second name are there for the body checked below, which carries just
        // "Ana": the name is trimmed and cut to its first word before it leaves the program.
        f.onboard("PY2XYZ", "  Ana Maria ");
        {
            online::RankingService ranking(f.context, f.trail);
            QCOMPARE(submit(ranking), std::optional(true));
            QCOMPARE(submit(ranking), std::optional(true)); // nothing new to send
            QCOMPARE(f.client.sentRequests(), 1);
            // A certificate lifts the exam score to 1000, so the summary differs from the one
            // already sent and the next call has something to upload.
            f.learner->stores->exam.set([](const state::ExamRecord& exam) {
                state::ExamRecord passed = exam;
                passed.certificate = state::Certificate{"X", "Ana", "PY2XYZ", "", 80, 90, ""};
                return passed;
            });
            QCOMPARE(ranking.localRankingScore().exam, 1000);
            QCOMPARE(submit(ranking), std::optional(true)); // a new summary
            QCOMPARE(f.client.sentRequests(), 2);
        }
        // The next run uploads it again, once.
        online::RankingService restarted(f.context, f.trail);
        // The new service works on the same stores, the per-run one included, and still uploads.
        // What was last sent is therefore remembered by the service object and ends with it.
        QCOMPARE(submit(restarted), std::optional(true));
        QCOMPARE(submit(restarted), std::optional(true));
        const auto uploads = with(server.received(), "POST", "/api/ranking");
        QCOMPARE(uploads.size(), 3u);
        const std::string id = state::installId(f.learner->stores->persistent);
        // Compared as text, so the order of the fields counts too. This first upload predates the
        // certificate: score 0, and accuracy null, not 0, for a learner without results.
        QCOMPARE(uploads[0].body,
                 "{\"installId\":\"" + id +
                     "\",\"callsign\":\"PY2XYZ\",\"name\":\"Ana\",\"score\":0,"
                     "\"stages\":0,\"accuracy\":null,\"seconds\":0,\"version\":\"" +
                     build::version + "\"}");
        // Same summary and same install id, so the upload after the restart is byte for byte the
        // one before it.
        QCOMPARE(uploads[2].body, uploads[1].body);
    }

    void aFailedUploadIsTriedAgain() {
        OnlineFixture f(server);
        f.onboard();
        online::RankingService ranking(f.context, f.trail);
        server.answerAll(Answer{500, "{}"});
        // A failed upload must not be remembered as sent. If it were, the second call would return
        // true without a request and the count below would stay at 1.
        QCOMPARE(submit(ranking), std::optional(false));
        server.answerAll(Answer{});
        QCOMPARE(submit(ranking), std::optional(true));
        QCOMPARE(f.client.sentRequests(), 2);
    }

    void neverUploadedWithoutCallsignAndNameOrConsent_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("share");
        QTest::addColumn<bool>("onboarded");
        // A name of spaces counts as no name. Consent and the finished welcome are both given in
        // this row, so the missing identity alone has to stop the upload. The other two rows each
        // take away one of those conditions instead.
        QTest::newRow("no callsign, blank name") << ""
                                                 << "   " << true << true;
        QTest::newRow("ranking off") << "PY2XYZ"
                                     << "Ana" << false << true;
        QTest::newRow("before the welcome ends") << "PY2XYZ"
                                                 << "Ana" << true << false;
    }
    void neverUploadedWithoutCallsignAndNameOrConsent() {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(bool, share);
        QFETCH(bool, onboarded);
        OnlineFixture f(server);
        f.patch([&](state::Settings& s) {
            s.myCall = call.toStdString();
            s.name = name.toStdString();
            s.shareRanking = share;
            s.onboarded = onboarded;
        });
        online::RankingService ranking(f.context, f.trail);
        QCOMPARE(submit(ranking), std::optional(false));
        // A refusal and a failed request both give false; the count of 0 proves that nothing left
        // the program.
        QCOMPARE(f.client.sentRequests(), 0);
    }

    // Turning the ranking off changes what a run sends, not whether it runs: the POST asks for
    // removal in place of a summary, and the list is still downloaded.
    void withRankingOffARunWithdrawsAndStillDownloads() {
        OnlineFixture f(server);
        f.onboard();
        f.patch([](state::Settings& s) { s.shareRanking = false; });
        const Json rows = Json::array({Json{{"pos", 1}, {"me", true}, {"call", "PY2XYZ"}}});
        // Upload and download share one path, so the answer is chosen by method. The POST gets the
        // default answer and only the GET gets rows.
        server.answer([&](const Received& r) {
            return r.method == "GET" ? Answer{200, online::serialise(Json{{"rows", rows}})}
                                     : Answer{};
        });
        // Set before the run because the stored list takes its time from this clock: noon at UTC-3
        // comes back below as 15:00Z.
        f.timers.setWallStart(localNoon(2026, 12, 20));
        online::RankingService ranking(f.context, f.trail);
        ranking.syncRun();
        // syncRun is given no callback, so the test waits until the client has no request pending
        // before it looks at the server's record and the stores.
        QVERIFY(f.settle());
        const auto all = server.received();
        const auto posts = with(all, "POST", "/api/ranking");
        const auto gets = with(all, "GET", "/api/ranking");
        const std::string id = state::installId(f.learner->stores->persistent);
        QCOMPARE(posts.size(), 1u);
        QCOMPARE(posts[0].body, "{\"installId\":\"" + id + "\",\"remove\":true}");
        QCOMPARE(gets.size(), 1u);
        QCOMPARE(gets[0].query.at("id"), id);
        QVERIFY(f.learner->stores->ranking.get()->rows ==
                (std::vector<state::RankingRow>{{.pos = 1, .me = true, .call = "PY2XYZ"}}));
        QCOMPARE(f.learner->stores->ranking.get()->at,
                 std::optional<std::string>("2026-12-20T15:00:00.000Z"));
    }

    void aFailedDownloadKeepsTheCachedList_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        // The body of this row is a valid empty list, so the status alone must reject it. The next
        // row has a good status but JSON that breaks off, and the last one has valid JSON of the
        // wrong shape.
        QTest::newRow("server error") << 500 << "{\"rows\":[]}";
        QTest::newRow("invalid json") << 200 << "{\"rows\":[";
        QTest::newRow("not an object") << 200 << "[1,2]";
    }
    void aFailedDownloadKeepsTheCachedList() {
        QFETCH(int, status);
        QFETCH(QString, body);
        OnlineFixture f(server);
        state::RankingCache cached{{state::RankingRow{.pos = 1}}, "2026-01-01T00:00:00Z"};
        f.learner->stores->ranking.set(cached);
        server.answerAll(Answer{status, body.toStdString()});
        online::RankingService ranking(f.context, f.trail);
        std::optional<bool> stored;
        QObject context;
        ranking.fetchRanking(&context, [&](bool ok) { stored = ok; });
        QVERIFY(QTest::qWaitFor([&] { return stored.has_value(); }, 10000));
        QCOMPARE(*stored, false);
        // Compares the whole record, time included: a failed download must not make the old list
        // look freshly fetched either.
        QVERIFY(*f.learner->stores->ranking.get() == cached);
    }

    // Whatever the service sends, only rows that are rows are stored (and so shown); an answer
    // that is not a ranking answer leaves the cached list as it was.
    void hostileRankingAnswers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stored");
        // The test stores a row with position 9 beforehand, so {9} means the cached list was left
        // alone, while an empty vector means it was replaced by an empty one.
        QTest::addColumn<std::vector<int>>("kept"); // positions of the stored rows
        // A bare literal streamed into a test row becomes a QString, which would not match the
        // QByteArray column; this makes the type explicit.
        const auto row = [](const char* fields) { return QByteArray(fields); };
        QTest::newRow("me a number") << row(R"({"rows":[{"pos":1,"me":1},{"pos":2,"me":true}]})")
                                     << true << std::vector<int>{2};
        QTest::newRow("me a text")
            << row(R"({"rows":[{"pos":1,"me":"yes"},{"pos":2}]})") << true << std::vector<int>{2};
        QTest::newRow("rows that are not objects")
            << row(R"({"rows":[7,"PY2XYZ",null,[],true,{"pos":3}]})") << true
            << std::vector<int>{3};
        // Rows 1 to 5 each have one field of the wrong type. A single bad field drops its whole
        // row, not just the field, and the good row after them is still kept.
        QTest::newRow("fields of the wrong type")
            << row(R"({"rows":[{"pos":"1"},{"pos":2,"call":5},{"pos":3,"name":{}},)"
                   R"({"pos":4,"score":"9"},{"pos":5,"accuracy":"1"},{"pos":6}]})")
            << true << std::vector<int>{6};
        // Null counts as absent for the optional fields, so the first row stays. A position is
        // required, so the row where it is null goes.
        QTest::newRow("nulls")
            << row(R"({"rows":[{"pos":1,"me":null,"call":null,"name":null,"score":null,)"
                   R"("stages":null,"accuracy":null,"seconds":null},{"pos":null}]})")
            << true << std::vector<int>{1};
        // These are valid JSON numbers that do not fit their fields. Narrowed without a check,
        // 4294967296 (2^32) would become 0 in 32 bits and 18446744073709551615 (2^64 - 1) would
        // become -1 in a signed 64-bit integer. An accuracy of 2 and a vast negative time are
        // refused as well, which leaves row 8.
        QTest::newRow("huge numbers")
            << row(R"({"rows":[{"pos":1,"seconds":3.6e79},{"pos":2,"score":1e300},)"
                   R"({"pos":1e300},{"pos":4,"stages":4294967296},{"pos":5,"accuracy":2},)"
                   R"({"pos":6,"seconds":-3.6e79},{"pos":7,"score":18446744073709551615},)"
                   R"({"pos":8,"seconds":7260}]})")
            << true << std::vector<int>{8};
        // Null stands for an empty list and is stored over the cached one, unlike the next rows,
        // where a value of the wrong type rejects the whole answer.
        QTest::newRow("rows null holds nobody")
            << row(R"({"rows":null})") << true << std::vector<int>{};
        QTest::newRow("rows not a list")
            << row(R"({"rows":{"pos":1}})") << false << std::vector<int>{9};
        QTest::newRow("rows a text") << row(R"({"rows":"[]"})") << false << std::vector<int>{9};
        QTest::newRow("null") << row("null") << false << std::vector<int>{9};
        QTest::newRow("a list") << row(R"([{"pos":1}])") << false << std::vector<int>{9};
        // Brackets that are opened and never closed, so the text is malformed as well as deep. It
        // has to end as an ordinary failed download, however deep it goes.
        QTest::newRow("nested 100 000 deep")
            << QByteArray(100000, '[') << false << std::vector<int>{9};
        // This one is well formed, and its depth sits in a single field. A wrong type there would
        // only drop the row; too much nesting refuses the whole answer, so the cached list stays.
        QTest::newRow("a row nested 100 deep")
            << QByteArray(R"({"rows":[{"pos":1,"call":)") + QByteArray(100, '[') +
                   QByteArray(100, ']') + "}]}"
            << false << std::vector<int>{9};
    }
    void hostileRankingAnswers() {
        QFETCH(QByteArray, body);
        QFETCH(bool, stored);
        QFETCH(std::vector<int>, kept);
        OnlineFixture f(server);
        f.learner->stores->ranking.set(
            state::RankingCache{{state::RankingRow{.pos = 9}}, "2026-01-01T00:00:00Z"});
        server.answerAll(Answer{200, body.toStdString()});
        online::RankingService ranking(f.context, f.trail);
        QCOMPARE(fetch(ranking), std::optional<bool>(stored));
        QCOMPARE(positions(f.learner->stores->ranking.get()->rows), kept);
        // What was stored reads back whole at the next start: nothing to set aside.
        state::LearnerStores next(*f.learner->persistent);
        QVERIFY(!next.takeDamagedRecords());
        QCOMPARE(positions(next.ranking.get()->rows), kept);
    }

    // Each endpoint takes answers up to its own size: one larger, announced or arriving in
    // pieces, fails as an unreachable service does.
    void answersPastTheirCapFail_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("inPieces");
        QTest::addColumn<bool>("ok");
        // The caps come from the client's own constants, so the rows follow when a cap changes.
        // Each endpoint is tried at its cap, which must pass, and one byte beyond, which must
        // fail. In pieces no length is announced, so the excess shows only as the bytes arrive.
        const qint64 ranking = online::rankingAnswerBytes;
        const qint64 statistics = online::statisticsAnswerBytes;
        const qint64 small = online::smallAnswerBytes;
        QTest::newRow("ranking at its cap") << "ranking" << ranking << false << true;
        QTest::newRow("ranking at its cap in pieces") << "ranking" << ranking << true << true;
        QTest::newRow("ranking a byte past") << "ranking" << ranking + 1 << false << false;
        QTest::newRow("ranking a byte past in pieces") << "ranking" << ranking + 1 << true << false;
        QTest::newRow("statistics at their cap") << "statistics" << statistics << true << true;
        QTest::newRow("statistics a byte past") << "statistics" << statistics + 1 << false << false;
        QTest::newRow("statistics a byte past in pieces")
            << "statistics" << statistics + 1 << true << false;
        QTest::newRow("upload at its cap") << "upload" << small << true << true;
        QTest::newRow("upload a byte past") << "upload" << small + 1 << false << false;
        QTest::newRow("upload a byte past in pieces") << "upload" << small + 1 << true << false;
    }
    void answersPastTheirCapFail() {
        QFETCH(QString, endpoint);
        QFETCH(qint64, bytes);
        QFETCH(bool, inPieces);
        QFETCH(bool, ok);
        OnlineFixture f(server);
        f.onboard();
        online::RankingService ranking(f.context, f.trail);
        if (endpoint == "ranking") {
            // Position 9 marks the old list and the answer holds position 1, so the row found
            // afterwards tells which of the two is stored.
            const state::RankingCache cached{{state::RankingRow{.pos = 9}}, std::nullopt};
            f.learner->stores->ranking.set(cached);
            server.answerAll(paddedTo(R"({"rows":[{"pos":1}]})", std::size_t(bytes), inPieces));
            QCOMPARE(fetch(ranking), std::optional<bool>(ok));
            QCOMPARE(positions(f.learner->stores->ranking.get()->rows),
                     ok ? std::vector<int>{1} : std::vector<int>{9});
        } else if (endpoint == "statistics") {
            server.answerAll(
                paddedTo(online::serialise(sampleAdminStatistics()), std::size_t(bytes), inPieces));
            std::optional<online::AdminStatsResult> got;
            QObject context;
            online::fetchAdminStats(f.context, QStringLiteral("k"), &context,
                                    [&](const online::AdminStatsResult& r) { got = r; });
            QVERIFY(QTest::qWaitFor([&] { return got.has_value(); }, 10000));
            // An oversized answer counts as failed and carries an error text. It is not reported
            // as invalid, the kind kept for answers that arrived but could not be read as
            // statistics.
            QCOMPARE(got->kind, ok ? online::AdminStatsResult::Kind::stats
                                   : online::AdminStatsResult::Kind::failed);
            QCOMPARE(got->error.isEmpty(), ok);
        } else {
            server.answerAll(paddedTo("{}", std::size_t(bytes), inPieces));
            QCOMPARE(submit(ranking), std::optional<bool>(ok));
        }
        // An answer cut off at its cap must also release its request, or the client would count it
        // as pending from then on.
        QCOMPARE(f.client.pendingRequests(), 0);
    }

    // An endless answer is cut off at the cap: the program stops reading it there, so the
    // service can push no more than the connection's buffers hold, far short of the whole.
    void anEndlessAnswerIsCutOffAtTheCap() {
        OnlineFixture f(server);
        const std::size_t endless = 256 * 1024 * 1024;
        // The array is never closed, so the download would fail even if it were read to the end.
        // The result alone proves nothing about the cap; the amount sent does.
        server.answerAll(paddedTo(R"({"rows":[)", endless, true));
        online::RankingService ranking(f.context, f.trail);
        QCOMPARE(fetch(ranking), std::optional<bool>(false));
        QCOMPARE(f.client.pendingRequests(), 0);
        // Gives what is already in the connection's buffers time to settle before the first
        // reading. The second reading, another 200 ms later, must be equal: a slow but continuing
        // transfer would have moved on.
        QTest::qWait(200);
        const std::size_t sent = server.piecesSent();
        QVERIFY2(sent < endless / 8, std::to_string(sent).c_str());
        QTest::qWait(200);
        QCOMPARE(server.piecesSent(), sent); // nothing more goes out
    }

    // An answer trickling in steadily, within the idle time-out, is ended by the deadline.
    void anAnswerTrickledPastTheDeadlineFails() {
        OnlineFixture f(server);
        // The client's deadline now runs on the hand-moved timers while the network runs in real
        // time, so the test decides exactly when the deadline falls.
        f.client.setTimers(f.timers);
        f.client.setTimeoutMs(60000); // only the deadline can end it here
        const state::RankingCache cached{{state::RankingRow{.pos = 9}}, std::nullopt};
        f.learner->stores->ranking.set(cached);
        Answer slow = paddedTo(R"({"rows":[)", 1024 * 1024, true);
        // 16 bytes every 20 ms makes 65536 pieces for 1 MiB, about 22 minutes. The answer cannot
        // finish by itself during the test, yet the gaps stay far below the idle time-out of 60 s.
        slow.pieceBytes = 16;
        slow.pieceDelayMs = 20;
        server.answerAll(slow);
        online::RankingService ranking(f.context, f.trail);
        std::optional<bool> stored;
        QObject context;
        ranking.fetchRanking(&context, [&](bool ok) { stored = ok; });
        // Waits until data is flowing, so the deadline strikes in the middle of an answer and not
        // while the connection is still being made.
        QVERIFY(QTest::qWaitFor([&] { return server.piecesSent() > 64; }, 10000));
        QTest::qWait(300);
        QVERIFY(!stored.has_value());
        // Stops one millisecond short of the deadline. The short wait after it lets the event loop
        // deliver a callback that came too early, and the last millisecond must then end the
        // request.
        f.timers.advance(online::serviceDeadlineMs - 1);
        QTest::qWait(50);
        QVERIFY(!stored.has_value());
        f.timers.advance(1);
        QVERIFY(QTest::qWaitFor([&] { return stored.has_value(); }, 1000));
        QCOMPARE(stored, std::optional<bool>(false));
        QCOMPARE(f.client.pendingRequests(), 0);
        QVERIFY(*f.learner->stores->ranking.get() == cached);
        // The deadline's timer must not outlive its request.
        QCOMPARE(f.timers.pending(), 0);
    }

    void syncRunsOnItsTriggers() {
        OnlineFixture f(server);
        f.onboard();
        online::RankingService ranking(f.context, f.trail);
        auto stop = ranking.startRankingSync();
        // Counts downloads, as each run makes one. The count is cumulative from the start of the
        // test, and it first waits for open requests so that a run just triggered is included.
        const auto runs = [&] {
            if (!f.settle())
                qWarning("requests still pending after 10 s");
            return with(server.received(), "GET", "/api/ranking").size();
        };
        QCOMPARE(runs(), 1u); // at once

        // A burst of progress changes: one run 20 s after the last.
        for (int i = 0; i < 3; ++i) {
            // Storing an unchanged value still counts as a change. With a delay of 20 s the
            // changes fall at 0, 19 and 38 s, each restarting the delay, and the loop ends at 57 s
            // with no run yet. One more second reaches 58 s, 20 s after the last change.
            f.learner->stores->progress.set(*f.learner->stores->progress.get());
            f.timers.advance(online::rankingDebounceMs - 1000);
        }
        QCOMPARE(runs(), 1u);
        f.timers.advance(1000);
        QCOMPARE(runs(), 2u);

        // Every five minutes while shown, none while minimised.
        f.timers.advance(online::rankingIntervalMs - 3 * (online::rankingDebounceMs - 1000) - 1000);
        QCOMPARE(runs(), 3u);
        f.visibility.setVisible(false);
        f.timers.advance(online::rankingIntervalMs);
        QCOMPARE(runs(), 3u);

        // The name changes the pair: a run at once; a volume change does nothing.
        f.patch([](state::Settings& s) { s.name = "Beatriz"; });
        QCOMPARE(runs(), 4u);
        f.patch([](state::Settings& s) { s.volume = 0.2; });
        QCOMPARE(runs(), 4u);
        stop();
        // Neither a changed store nor a full interval may start a run after stop(). The hidden
        // window would hold back a periodic run anyway, so the count of pending timers below is
        // what proves that the interval is really gone.
        f.learner->stores->exam.set(*f.learner->stores->exam.get());
        f.timers.advance(online::rankingIntervalMs);
        QCOMPARE(runs(), 4u);
        QCOMPARE(f.timers.pending(), 0);
    }

    // Takes one survey service through two months. The start writes the month's record at once;
    // the question itself waits for the check three minutes later.
    void surveyFirstStartOnThe28thOfA30DayMonth() {
        OnlineFixture f(server);
        f.onboard();
        f.timers.setWallStart(localNoon(2026, 11, 28));
        online::SurveyService survey(f.context);
        auto stop = survey.startSurveySchedule();
        const auto record = survey.storedRecord();
        QVERIFY(record);
        QCOMPARE(record->month, std::string("2026-11"));
        QCOMPARE(record->day, 30);
        // November is recorded as done from the outset, with day 30, so the check below finds
        // nothing to ask.
        QVERIFY(record->done);
        f.timers.advance(online::surveyCheckDelayMs);
        QVERIFY(!survey.visible());
        stop();

        // The next month draws any day: the first, with this random value.
        f.randomValue = 0.0;
        // The wall clock is its start plus the time already advanced, and the first part moved the
        // timers by the check delay. Subtracting that time makes the clock read noon on 2 December
        // now, not three minutes later.
        f.timers.setWallStart(localNoon(2026, 12, 2) -
                              std::chrono::milliseconds(std::int64_t(f.timers.nowMs())));
        stop = survey.startSurveySchedule();
        // 1 + floor(0 x 31) = 1. Today is the 2nd, so the drawn day has already passed and the
        // question is due at the first check.
        QCOMPARE(survey.storedRecord()->day, 1);
        f.timers.advance(online::surveyCheckDelayMs - 1);
        QVERIFY(!survey.visible());
        f.timers.advance(1); // due: asked three minutes after the start
        QVERIFY(survey.visible());
        stop();
        // Stopping the schedule also takes away a question that is being shown.
        QVERIFY(!survey.visible());
    }

    void surveyIsNeverAskedBeforeTheWelcomeEnds() {
        OnlineFixture f(server);
        f.timers.setWallStart(localNoon(2026, 12, 20));
        // The question has been due since the 5th and is not done, so the date would allow it on
        // the 20th. The one thing that holds it back is that onboard() was not called.
        f.learner->stores->persistent.set(state::keys::survey,
                                          "{\"month\":\"2026-12\",\"day\":5,\"done\":false}");
        online::SurveyService survey(f.context);
        auto stop = survey.startSurveySchedule();
        f.timers.advance(online::surveyCheckDelayMs);
        QVERIFY(!survey.visible());
        stop();
    }

    void anOfflineAnswerIsSentAtALaterStart() {
        OnlineFixture f(server);
        // Without a callsign the sent answer must hold null there, not an empty text; the body
        // below checks it.
        f.onboard("", "Ana");
        f.timers.setWallStart(localNoon(2026, 11, 10));
        server.answerAll(Answer{503, "{}"});
        {
            online::SurveyService survey(f.context);
            auto stop = survey.startSurveySchedule();
            survey.submitSurvey(6, "  Faltou som mais alto ");
            QVERIFY(f.settle());
            // The failed answer is kept as pending, yet the month is already done: the learner is
            // not asked again because the network was down. The service object ends with this
            // block, so the answer reaches the next one through the stored record.
            QVERIFY(survey.storedRecord()->pending);
            QVERIFY(survey.storedRecord()->done);
            stop();
        }
        // A start in the next month: the answer goes, and the month still gets its question.
        server.clear();
        server.answerAll(Answer{});
        f.randomValue = 0.5;
        // No time has been advanced in this test, so the start of the clock is also its present
        // time and nothing needs subtracting.
        f.timers.setWallStart(localNoon(2026, 12, 3));
        online::SurveyService survey(f.context);
        auto stop = survey.startSurveySchedule();
        QVERIFY(f.settle());
        const auto posts = with(server.received(), "POST", "/api/nps");
        QCOMPARE(posts.size(), 1u);
        const std::string id = state::installId(f.learner->stores->persistent);
        QCOMPARE(posts[0].body, "{\"installId\":\"" + id +
                                    "\",\"score\":6,\"comment\":\"Faltou som mais alto\","
                                    "\"callsign\":null,\"version\":\"" +
                                    build::version + "\"}");
        // One record holds both the month's state and the pending answer. Sending the old answer
        // must clear the pending part without marking December as done.
        const auto record = survey.storedRecord();
        QVERIFY(!record->pending);
        QCOMPARE(record->month, std::string("2026-12"));
        QCOMPARE(record->day, 16); // 1 + floor(0.5 x 31)
        QVERIFY(!record->done);
        stop();
    }

    void dismissingKeepsAnOlderPendingAnswer() {
        OnlineFixture f(server);
        f.onboard();
        f.timers.setWallStart(localNoon(2026, 12, 3));
        f.learner->stores->persistent.set(state::keys::survey,
                                          "{\"month\":\"2026-11\",\"day\":5,\"done\":true,"
                                          "\"pending\":{\"score\":9,\"comment\":\"\","
                                          "\"callsign\":\"PY2XYZ\",\"version\":\"0.7.0\"}}");
        // The service refuses everything, so no attempt to send can take the older answer out of
        // the record before it is checked.
        server.answerAll(Answer{500, "{}"});
        online::SurveyService survey(f.context);
        survey.dismissSurvey();
        const auto record = survey.storedRecord();
        QCOMPARE(record->month, std::string("2026-12"));
        QVERIFY(record->done);
        QVERIFY(record->pending);
        // The answer keeps the version it was given under; it is not stamped anew with the running
        // one.
        QCOMPARE(record->pending->version, std::string("0.7.0"));
    }

    void adminStats_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("problemField");
        using Kind = online::AdminStatsResult::Kind;
        const QString sample = QString::fromStdString(online::serialise(sampleAdminStatistics()));
        const QString none;
        QTest::newRow("statistics") << 200 << sample << int(Kind::stats) << none << none;
        QTest::newRow("wrong key") << 401 << "{}" << int(Kind::unauthorized) << none << none;
        // The body is a complete set of statistics, so this row shows that the status decides
        // before the body is looked at.
        QTest::newRow("other status") << 503 << sample << int(Kind::failed) << "HTTP 503" << none;
        QTest::newRow("not json") << 200 << "<html>" << int(Kind::invalid) << none << none;
        // The problem names the path of a missing field: totals.online is there, so
        // online_callsigns is the one reported.
        QTest::newRow("incomplete")
            << 200 << "{\"generatedAt\":\"2026-12-20T14:59:00Z\",\"totals\":{\"online\":2}}"
            << int(Kind::invalid) << none << "totals.online_callsigns";
        QTest::newRow("nested 100 000 deep")
            << 200 << QString(100000, '[') << int(Kind::invalid) << none << none;
        QString huge = sample;
        // Depends on the sample being serialised with exactly this text. If the count in the
        // sample changes, nothing is replaced, the body stays valid and the row fails because
        // statistics arrive. The number is valid JSON but far beyond any integer count.
        huge.replace("\"installs\":12345", "\"installs\":1e300");
        QTest::newRow("a huge count")
            << 200 << huge << int(Kind::invalid) << none << "totals.installs";
        QString wrong = sample;
        // A number written as text is refused, not converted.
        wrong.replace("\"installs\":12345", "\"installs\":\"12345\"");
        QTest::newRow("a count as text")
            << 200 << wrong << int(Kind::invalid) << none << "totals.installs";
    }
    void adminStats() {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(int, kind);
        QFETCH(QString, error);
        QFETCH(QString, problemField);
        OnlineFixture f(server);
        server.answerAll(Answer{status, body.toStdString()});
        std::optional<online::AdminStatsResult> got;
        QObject context;
        online::fetchAdminStats(f.context, QStringLiteral("s3cr3t-key"), &context,
                                [&](const online::AdminStatsResult& r) { got = r; });
        QVERIFY(QTest::qWaitFor([&] { return got.has_value(); }, 10000));
        QCOMPARE(int(got->kind), kind);
        QCOMPARE(got->error, error);
        const auto requests = with(server.received(), "POST", "/api/admin/stats");
        QCOMPARE(requests.size(), 1u);
        // The key travels in the header alone; the body stays an empty object, whatever the answer
        // turns out to be.
        QCOMPARE(requests[0].header("Authorization"), std::string("Bearer s3cr3t-key"));
        QCOMPARE(requests[0].body, std::string("{}"));
        if (got->kind == online::AdminStatsResult::Kind::stats) {
            // Two values from different parts of the sample, a total and a person, show that the
            // content was read and not just accepted.
            QCOMPARE(got->stats.totals.installs, 12345);
            QCOMPARE(got->stats.people.at(0).callsign, std::string("PY2AAA"));
        }
        if (got->kind == online::AdminStatsResult::Kind::invalid)
            QCOMPARE(QString::fromStdString(got->problem.field), problemField);
    }

    void theAdminKeyLivesOnlyInThePerRunStore() {
        OnlineFixture f(server);
        const QString key = QStringLiteral("s3cr3t-key-%1").arg(42);
        online::setAdminKey(f.context, key);
        QCOMPARE(online::adminKey(f.context), key);
        // Nothing of it in the database, whatever the key it would be under.
        state::KeyValueStore& persistent = f.learner->stores->persistent;
        // Looks through the values of all the keys, so the test does not depend on the name under
        // which the key might be stored.
        for (const std::string& k : persistent.keys())
            QVERIFY(persistent.get(k).value_or("").find(key.toStdString()) == std::string::npos);
        // Closes the database before its files are read, so that whatever was to be written is on
        // disk. Nothing after this may use the learner.
        f.learner.reset();
        // Reads each file in the folder as raw bytes, so side files of the database count too.
        // Deleted values that SQLite leaves in freed pages, which no query returns, would also be
        // found.
        for (const QString& name : QDir(f.dir.path()).entryList(QDir::Files)) {
            QFile file(f.dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(!file.readAll().contains(key.toUtf8()));
        }
        // A new run has a new per-run store: the key is asked for again.
        state::MemoryKeyValueStore nextRun;
        QVERIFY(!nextRun.get(state::keys::adminKey));
        online::clearAdminKey(f.context);
        QCOMPARE(online::adminKey(f.context), QString());
    }
};

// Runs the tests with an event loop but no graphical platform, which the network code needs and
// machines without a display allow. The .moc file below is included because the class with
// Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(OnlineServicesTest)
#include "online_services_test.moc"

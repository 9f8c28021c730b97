// The real waits run once and are cancelled by dropping them; the manual ones a view-model test
// uses keep the same promises, in due order, with waits started by waits.

#include "manual_timers.h"
#include "timing/wait_timers.h"

#include <QtTest>
#include <string>
#include <vector>

using namespace ritmora;

class WaitTimersTest : public QObject {
    Q_OBJECT
private slots:
    void realWaitRunsOnceAndDroppingCancels() {
        int ran = 0;
        int dropped = 0;
        auto kept = timing::realTimers().after(0, [&] { ++ran; });
        auto cancelled = timing::realTimers().after(0, [&] { ++dropped; });
        cancelled.reset();
        QTRY_COMPARE(ran, 1);
        QCoreApplication::processEvents();
        QCOMPARE(ran, 1);
        QCOMPARE(dropped, 0);
    }

    void realWaitMayDropItselfWhileRunning() {
        std::unique_ptr<timing::Wait> wait;
        bool ran = false;
        wait = timing::realTimers().after(0, [&] {
            wait.reset();
            ran = true;
        });
        QTRY_VERIFY(ran);
        QVERIFY(!wait);
    }

    void manualWaitsRunInDueOrder() {
        testing::ManualTimers timers;
        std::vector<std::string> log;
        std::vector<std::unique_ptr<timing::Wait>> waits;
        waits.push_back(timers.after(900, [&] { log.push_back("900"); }));
        waits.push_back(timers.after(350, [&] {
            log.push_back("350");
            // A wait started by a wait runs in the same advance when it comes due.
            waits.push_back(timers.after(100, [&] { log.push_back("350+100"); }));
        }));
        waits.push_back(timers.after(1800, [&] { log.push_back("1800"); }));
        waits[2].reset();
        timers.advance(349);
        QVERIFY(log.empty());
        timers.advance(600);
        QCOMPARE(log, (std::vector<std::string>{"350", "350+100", "900"}));
        QCOMPARE(timers.nowMs(), 949.0);
        QCOMPARE(timers.pending(), 0);
        timers.advance(5000);
        QCOMPARE(log.size(), std::size_t(3));
    }

    void manualWallClockFollowsTheMonotonicOne() {
        testing::ManualTimers timers;
        const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1'000'000));
        timers.setWallStart(start);
        timers.advance(2500);
        QCOMPARE(timers.wallNow() - start,
                 std::chrono::system_clock::duration(std::chrono::milliseconds(2500)));
    }
};

QTEST_GUILESS_MAIN(WaitTimersTest)
#include "wait_timers_test.moc"

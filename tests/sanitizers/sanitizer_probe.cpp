// A program that leaks and races in its own code, the way a fault of ours would: a leak made in
// a test function that Qt Test calls, and a race on our data that Qt's code reads. The sanitizer
// builds run it and expect both reported through the suppressions of .ci/, which must name
// Qt's own faults narrowly enough to let ours through.

#include <QByteArray>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

// Where the lost block's address is written and then overwritten, so the compiler keeps the
// allocation and nothing else points to it.
char* volatile lostBlock = nullptr;

// Our data: written by a thread of ours while Qt's code copies it.
char sharedText[64] = "ritmora";

} // namespace

class SanitizerProbe : public QObject {
    Q_OBJECT

private slots:
    void leakInATestFunction() {
        lostBlock = new char[100];
        lostBlock = nullptr;
        QVERIFY(lostBlock == nullptr);
    }

    void raceReadThroughQt() {
        std::atomic<bool> started{false};
        std::thread writer([&started] {
            started = true;
            for (int round = 0; round < 100000; ++round)
                sharedText[round % 8] = static_cast<char>('a' + round % 26);
        });
        while (!started) {
        }
        qsizetype copied = 0;
        for (int round = 0; round < 10000; ++round)
            copied += QByteArray(sharedText, 8).size();
        writer.join();
        QCOMPARE(copied, qsizetype{80000});
    }
};

QTEST_GUILESS_MAIN(SanitizerProbe)
#include "sanitizer_probe.moc"

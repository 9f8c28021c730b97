// One answer of the listening drill over the learner's real database (an SQLite file in a
// temporary folder): how many writes of the progress record it makes and how many times the
// screens following the record are told, as counters per answer, and the time it takes on
// the interface thread. One answer should be one write and one notification.

#include "course/drills/listen_quiz_view_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_stores.h"
#include "state/sqlite_key_value_store.h"
#include "state/store_keys.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace ritmora;

// The database store, counting the writes of one key.
class CountingStore final : public state::KeyValueStore {
public:
    CountingStore(state::KeyValueStore& real, std::string_view counted)
        : real_(real)
        , counted_(counted) {}

    state::StoredText read(std::string_view key) override { return real_.read(key); }
    bool set(std::string_view key, std::string_view value) override {
        if (key == counted_)
            ++writes;
        return real_.set(key, value);
    }
    bool remove(std::string_view key) override { return real_.remove(key); }
    std::vector<std::string> keys() override { return real_.keys(); }

    long writes = 0;

private:
    state::KeyValueStore& real_;
    std::string counted_;
};

// Waits that never come due: the drill's "next item" is asked for by the benchmark itself.
class HeldTimers final : public timing::Timers {
public:
    std::unique_ptr<timing::Wait> after(int, std::function<void()>) override {
        return std::make_unique<timing::Wait>();
    }
    double nowMs() const override { return 0; }
    std::chrono::system_clock::time_point wallNow() const override { return {}; }
};

void BM_ListeningAnswer(benchmark::State& state) {
    QTemporaryDir dir;
    auto database = state::SqliteKeyValueStore::open(
        std::filesystem::path(dir.filePath("ritmora.sqlite3").toStdU16String()));
    CountingStore counting(*database, state::keys::progress);
    state::LearnerStores stores(counting);
    ritmora::state::LearnerStateBridge bridge(stores);
    long notifications = 0;
    const auto unsubscribe = stores.progress.subscribe([&notifications] { ++notifications; });

    HeldTimers timers;
    drills::ListenQuizViewModel quiz;
    quiz.setTimers(timers);
    quiz.setRandom([] { return 0.3; });
    quiz.setSound([](const QString&) {}, [] {});
    quiz.setLearner(&bridge);
    quiz.setStageId(QStringLiteral("alfabeto"));
    quiz.setBlockIndex(0);
    quiz.start();

    long writes = 0;
    long told = 0;
    int answer = 0;
    for (auto _ : state) {
        const long writesBefore = counting.writes;
        const long toldBefore = notifications;
        quiz.answer(answer);
        writes += counting.writes - writesBefore;
        told += notifications - toldBefore;
        state.PauseTiming();
        answer = 1 - answer;
        quiz.next();
        state.ResumeTiming();
    }
    unsubscribe();
    state.counters["writes_per_answer"] =
        benchmark::Counter(double(writes), benchmark::Counter::kAvgIterations);
    state.counters["notifications_per_answer"] =
        benchmark::Counter(double(told), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ListeningAnswer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

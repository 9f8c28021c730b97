// How long the learner's state takes: one progress set with a full record (500 sessions, 41
// characters, items of every stage) as p50 and p99, and opening the database and reading
// every store at start. The database is a real file in a temporary folder.

#include "state/install_id.h"
#include "state/learner_state.h"
#include "state/progress_json.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

using namespace ritmora::state;

// Owns a uniquely named temporary directory and deletes it with everything inside. Each benchmark
// declares its BenchDir first, so it is destroyed last, after the stores that have the database
// open in it.
class BenchDir {
public:
    BenchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ritmora-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the XXXXXX in place, so it needs the string's own
        // writable buffer; path_ is taken from it only afterwards.
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~BenchDir() { std::filesystem::remove_all(path_); }
    std::filesystem::path db() const { return path_ / "ritmora.sqlite3"; }

private:
    std::filesystem::path path_;
};

// A learner who has done everything: every character practised, every stage's items
// counted, the session list full.
ProgressRecord fullProgress() {
    static const char* const characters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
                                             "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
                                             "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6",
                                             "7", "8", "9", ".", ",", "?", "/", "="};
    // The fixed seed makes every call return the same record: runs are comparable, and
    // progressSetPrebuiltRecord can build two copies that differ only where it changes one.
    std::mt19937 random(7);
    ProgressRecord p;
    for (const char* c : characters) {
        // Each random number stays below the fixed one after it: 0 to 399 beside 400, 0 to 299
        // beside 300. Twenty entries of 0 or 1 then fill the recent list.
        CharStats s{int(random() % 400), 400, int(random() % 300), 300, {}};
        for (int i = 0; i < 20; ++i)
            s.recent.push_back(int(random() % 2));
        p.chars[c] = s;
    }
    const auto counters = [&] {
        return ItemStats{int(random() % 30), int(random() % 30), int(random() % 9),
                         int(random() % 9)};
    };
    // Only digits go under "numeros"; letters and the five punctuation marks go under "alfabeto".
    // The cast is needed because isdigit is undefined for negative char values.
    for (const char* c : characters)
        p.items[std::isdigit(static_cast<unsigned char>(c[0])) ? "numeros" : "alfabeto"][c] =
            counters();
    for (const char* t : {"PY2XYZ", "P", "Y", "2", "X", "Z"})
        p.items["indicativo"][t] = counters();
    for (const char* t : {"ANA MARIA", "ANA", "MARIA"})
        p.items["nome"][t] = counters();
    for (const char* t : {"CQ",
                          "DE",
                          "K",
                          "KN",
                          "R",
                          "RST",
                          "599",
                          "73",
                          "88",
                          "QTH",
                          "QRZ",
                          "QSL",
                          "QRM",
                          "QRN",
                          "QSB",
                          "QRS",
                          "QRQ",
                          "OP",
                          "NAME",
                          "UR",
                          "ES",
                          "TNX",
                          "FB",
                          "GM",
                          "GA",
                          "GE",
                          "PSE",
                          "AGN",
                          "HW",
                          "CPY",
                          "WX",
                          "RIG",
                          "ANT",
                          "PWR",
                          "<SK>",
                          "<AR>",
                          "CQ CQ DE PY2XYZ K"})
        p.items["qso"][t] = counters();
    // Items are keyed by stage first, so a text that appears in two stages, such as "<SK>" here
    // and in "qso", gets separate counters.
    for (const char* t : {".", ",", "?", "/", "=", "<AS>", "<SK>", "<AR>", "<HH>", "<SOS>"})
        p.items["pontuacao"][t] = counters();
    for (const char* t : {"ABT", "ADR", "ALL", "BK", "CFM", "CUL", "DR",   "DX",   "FER", "GB",
                          "GL",  "HR",  "HPE", "NR", "NW",  "OM",  "PSE",  "RPT",  "SRI", "TKS",
                          "TU",  "VY",  "WKD", "WL", "XYL", "YL",  "SIGS", "BCNU", "CL",  "OK"})
        p.items["abreviacoes"][t] = counters();
    // The minute runs from 10 to 59 and then starts again (n = 49 gives 59, n = 50 gives 10), so
    // it has two digits throughout and every timestamp has the same length. Every third session,
    // from n = 0, is "koch".
    for (int n = 0; n < 500; ++n)
        p.sessions.push_back({"2026-12-20T05:" + std::to_string(10 + n % 50) + ":00.000Z",
                              n % 3 ? "trilha" : "koch", "Letras · ouvir", 0.87, 18,
                              int(30 + n % 40), int(60 + n % 300)});
    p.seconds = 123456;
    return p;
}

// Sorts the samples in place and picks by rank without interpolating. With 3000 samples p50 is
// index 1500, p99 index 2970 and the maximum index 2999. The vector must hold at least one sample,
// since size() - 1 would wrap round on an empty one.
void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

// One store operation on the full record: copy with one counter changed, JSON, SQLite write,
// notification. arg 0: synchronous=NORMAL (as shipped), 1: synchronous=FULL.
void progressSetFullRecord(benchmark::State& state) {
    BenchDir dir;
    auto kv =
        SqliteKeyValueStore::open(dir.db(), {std::chrono::milliseconds(5000), state.range(0) == 1});
    ProgressStore progress = createProgressStore(*kv);
    // The full record goes in before the timing starts, so that even the first sample changes one
    // counter in a record of full size.
    progress.set(fullProgress());
    int notified = 0;
    // Subscribed after the first set, so that the timed calls have a listener to notify.
    progress.subscribe([&] { ++notified; });
    state.counters["record_bytes"] = double(progress.currentText().size());
    std::vector<double> micros;
    // The clock is read before push_back runs, so growing the vector would not touch the samples,
    // but it would count in the benchmark's own loop time.
    micros.reserve(state.max_iterations);
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        recordItemResult(progress, "alfabeto", "E", Direction::Rx, ++n % 2 == 0);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    benchmark::DoNotOptimize(notified);
    reportPercentiles(state, micros);
}
BENCHMARK(progressSetFullRecord)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The set alone: the full record already built, written and announced (arg as above). Two
// records that differ in one counter take turns: SQLite leaves a row whose bytes did not change
// unwritten, so setting the same record every time would measure no write at all.
void progressSetPrebuiltRecord(benchmark::State& state) {
    BenchDir dir;
    auto kv =
        SqliteKeyValueStore::open(dir.db(), {std::chrono::milliseconds(5000), state.range(0) == 1});
    ProgressStore progress = createProgressStore(*kv);
    ProgressRecord other = fullProgress();
    // The only difference between the two records, as both calls of fullProgress give equal ones.
    other.items["alfabeto"]["E"].rx += 1;
    // Both records are built and placed behind shared pointers here, so the timed set is handed a
    // finished record.
    const ProgressStore::Value records[] = {
        std::make_shared<const ProgressRecord>(fullProgress()),
        std::make_shared<const ProgressRecord>(std::move(other))};
    std::vector<double> micros;
    micros.reserve(state.max_iterations);
    std::size_t n = 0;
    for (auto _ : state) {
        const ProgressStore::Value& next = records[n++ % 2];
        const auto start = std::chrono::steady_clock::now();
        progress.set(next);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    reportPercentiles(state, micros);
}
BENCHMARK(progressSetPrebuiltRecord)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// The start of the interface: open the database (with its quick check) and read every store
// and the installation identifier, with full records stored.
void openAndReadEveryStore(benchmark::State& state) {
    BenchDir dir;
    {
        // The inner block destroys this first learner before the loop, so the timed part starts
        // from what is in the file.
        auto learner = openLearnerState(dir.db());
        auto& stores = *learner->stores;
        stores.progress.set(fullProgress());
        updateSettings(stores.settings, [](Settings& s) {
            s.myCall = "PY2XYZ";
            s.name = "Ana Maria";
            s.onboarded = true;
        });
        ExamRecord exam;
        for (int i = 0; i < 50; ++i)
            exam.attempts.push_back({"2026-12-20T05:00:00.000Z", 0.8, 0.75, true});
        exam.certificate = Certificate{"RIT-1", "Ana Maria", "PY2XYZ", "2026-12-20T05:00:00.000Z",
                                       0.9,     0.85,        "0.7.1"};
        stores.exam.set(exam);
        RankingCache ranking;
        // Positions run from 1 to 100 while scores fall from 1000 to 901, so the rows are already
        // in ranking order.
        for (int i = 0; i < 100; ++i)
            ranking.rows.push_back(
                {.pos = i + 1, .name = "PY2AB" + std::to_string(i), .score = 1000 - i});
        ranking.at = "2026-12-20T05:00:00.000Z";
        stores.ranking.set(ranking);
        stores.route.navigate({"etapa", "alfabeto"});
        // Called once here so that the first timed call is not the first one on this database.
        installId(*learner->persistent);
    }
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto learner = openLearnerState(dir.db());
        benchmark::DoNotOptimize(installId(*learner->persistent));
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        // The sample is already taken, so the pause only keeps the closing out of the benchmark's
        // own time. Without the explicit reset the learner would be destroyed at the end of the
        // iteration, with that clock running.
        state.PauseTiming();
        learner.reset();
        state.ResumeTiming();
    }
    reportPercentiles(state, micros);
}
BENCHMARK(openAndReadEveryStore)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

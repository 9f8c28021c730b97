// Settings, progress and exam operations over stores on a real database file.

#include "state/exam_json.h"
#include "state/exam_store.h"
#include "state/progress_queries.h"
#include "state/progress_store.h"
#include "state/ranking_cache.h"
#include "state/saturating_add.h"
#include "state/settings_store.h"
#include "state/sqlite_key_value_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <map>

namespace ritmora::state {
namespace {

using testing::TempDir;

// Runs the settings, progress and exam operations against stores that write to a real database
// file. Fixture tests build a store over kv, attach counters where changes are to be counted, call
// the functions that change the record, and check the record in memory and often the text on disk.
// Disk checks open the file a second time, so they see what another run would see. Stores live in
// the test body, while kv and the counters belong to the fixture and outlive them. Saturating
// addition is tested by itself with tables of sums.
class StoreTest : public ::testing::Test {
protected:
    Json storedJson(std::string_view key) {
        return Json::parse(SqliteKeyValueStore::open(dir.db())->get(key).value());
    }
    // Counts the notifications of a store.
    template <class Store>
    int& countChanges(Store& store) {
        // Each counter has its own allocation because the callback and the returned reference both
        // point at it; ints held directly in the vector would move when a later call made it grow.
        counters.push_back(std::make_unique<int>(0));
        int& n = *counters.back();
        store.subscribe([&n] { ++n; });
        return n;
    }

    // dir comes before kv because kv's initialiser uses its path. Members are destroyed in reverse
    // order, so the connection closes before dir goes away.
    TempDir dir;
    std::unique_ptr<SqliteKeyValueStore> kv = SqliteKeyValueStore::open(dir.db());
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(StoreTest, UpdateSettingsChangesOnlyThePatchedFieldsOnce) {
    auto settings = createSettingsStore(*kv);
    // Made before the counters are attached, so they do not count it, yet the next patch must
    // leave its 21 in place.
    updateSettings(settings, [](Settings& s) { s.keyerWpm = 21; });
    int& a = countChanges(settings);
    int& b = countChanges(settings);
    updateSettings(settings, [](Settings& s) { s.swapPaddles = true; });
    Settings expected;
    expected.keyerWpm = 21;
    expected.swapPaddles = true;
    EXPECT_EQ(*settings.get(), expected);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // A JSON patch, as the controls send it: two fields in one change; a field of the wrong
    // type or an unknown name changes nothing.
    updateSettings(settings, Json::parse(R"({"listenWpm":8,"effectiveWpm":8,"toneHz":"loud",)"
                                         R"("bogus":1,"volume":0.37})"));
    // The bad entries do not make the patch fail as a whole: listenWpm, effectiveWpm and volume go
    // in together, and a rises from 1 to 2, not to 4.
    expected.listenWpm = 8;
    expected.effectiveWpm = 8;
    expected.volume = 0.37;
    EXPECT_EQ(*settings.get(), expected);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(storedJson("cw.settings.v1")["volume"], 0.37);
    EXPECT_FALSE(storedJson("cw.settings.v1").contains("bogus"));
    EXPECT_EQ(*createSettingsStore(*kv).get(), expected) << "read back by the next run";
}

TEST_F(StoreTest, RecordAlignmentCountsExpectedCharactersOnly) {
    auto progress = createProgressStore(*kv);
    int& changes = countChanges(progress);
    recordAlignment(progress,
                    {{"A", true}, {" ", true}, {"B", false}, {std::nullopt, false}, {"", true}},
                    Direction::Rx);
    // Five positions give one notification because the alignment is applied as a whole. The space,
    // the position without an expected character and the empty text leave no entry, so A and B
    // remain.
    EXPECT_EQ(changes, 1);
    const auto& chars = progress.get()->chars;
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars.at("A"), (CharStats{1, 1, 0, 0, {1}}));
    EXPECT_EQ(chars.at("B"), (CharStats{0, 1, 0, 0, {0}}));

    // Sending counts apart from receiving; a character met twice counts twice, in order.
    recordAlignment(progress, {{"A", false}, {"<SK>", true}, {"A", true}}, Direction::Tx);
    // get() is called again because a change puts a new record in the store, and chars above
    // belongs to the earlier one. The directions keep separate totals but share recent: the 1 from
    // receiving, then 0 and 1 from sending.
    EXPECT_EQ(progress.get()->chars.at("A"), (CharStats{1, 1, 1, 2, {1, 0, 1}}));
    EXPECT_EQ(progress.get()->chars.at("<SK>"), (CharStats{0, 0, 1, 1, {1}}));
    EXPECT_EQ(storedJson("cw.progress.v1")["chars"]["A"]["recent"], Json::parse("[1,0,1]"));
}

TEST_F(StoreTest, RecentKeepsTheLatestTwentyResults) {
    auto progress = createProgressStore(*kv);
    // An unseen character rates 0.5, and two correct results do not move it yet. With the third
    // the rate comes from the results themselves: one miss in three is 1/3.
    EXPECT_EQ(charErrorRate(*progress.get(), "K"), 0.5);
    recordCharResult(progress, "K", true, Direction::Rx);
    recordCharResult(progress, "K", true, Direction::Tx);
    EXPECT_EQ(charErrorRate(*progress.get(), "K"), 0.5);
    recordCharResult(progress, "K", false, Direction::Rx);
    EXPECT_DOUBLE_EQ(charErrorRate(*progress.get(), "K"), 1.0 / 3);
    // 22 more: 25 results, the first five of them outside the window.
    for (int i = 0; i < 22; ++i)
        recordCharResult(progress, "K", i >= 2, i % 2 ? Direction::Tx : Direction::Rx);
    const CharStats& k = progress.get()->chars.at("K");
    // The totals count 3 + 22 results while recent holds 20. The five that fell out are the first
    // three and the two misses at i = 0 and 1, so twenty ones remain and the rate is 0.
    EXPECT_EQ(k.rxTotal + k.txTotal, 25);
    EXPECT_EQ(k.recent, std::vector<int>(20, 1));
    EXPECT_EQ(charErrorRate(*progress.get(), "K"), 0);
}

TEST_F(StoreTest, SessionsKeepTheNewest500ButSecondsCountsEveryOne) {
    auto progress = createProgressStore(*kv);
    const auto session = [](int n) {
        return SessionEntry{
            "2026-12-20T05:00:00.000Z", "koch", "Lição " + std::to_string(n), 0.5, 18, 10, n};
    };
    double total = 0;
    for (int n = 1; n <= 500; ++n) {
        recordSession(progress, session(n));
        total += n;
    }
    ASSERT_EQ(progress.get()->sessions.size(), 500u);
    EXPECT_EQ(progress.get()->sessions.front().detail, "Lição 500");
    EXPECT_EQ(progress.get()->sessions.back().detail, "Lição 1");

    int& changes = countChanges(progress);
    // One session past the limit drops the oldest, Lição 1, in the same change. Its one second
    // stays in the total: 1 to 500 add up to 125250, and 501 more makes 125751.
    recordSession(progress, session(501));
    EXPECT_EQ(changes, 1);
    const auto& sessions = progress.get()->sessions;
    ASSERT_EQ(sessions.size(), 500u);
    EXPECT_EQ(sessions.front().detail, "Lição 501");
    EXPECT_EQ(sessions.back().detail, "Lição 2");
    EXPECT_EQ(progress.get()->seconds, total + 501);
    const Json stored = storedJson("cw.progress.v1");
    EXPECT_EQ(stored["sessions"].size(), 500u);
    EXPECT_EQ(stored["seconds"], total + 501);
}

// Where a plain sum would pass an end of the range, the result is that end. For int this also
// avoids signed overflow, which is undefined in C++. Operands of opposite sign add normally:
// bottom and top give -1.
TEST(SaturatingAdd, HoldsAtTheEndsOfTheRange) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    const struct {
        int a, b, sum;
    } whole[] = {
        {top - 1, 1, top},
        {top, 1, top},
        {top, top, top},
        {1, top, top},
        {top, -1, top - 1},
        {bottom + 1, -1, bottom},
        {bottom, -1, bottom},
        {bottom, bottom, bottom},
        {bottom, top, -1},
        {40, 2, 42},
        {0, 0, 0},
    };
    for (const auto& c : whole)
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;

    // A double counts whole seconds exactly up to 2^53.
    constexpr double exact = 9007199254740992.0;
    // Past 2^53 neighbouring doubles are 2 apart and adding 1 can be lost, so the double form
    // holds there and not at the largest double. exact - 2 plus 7 would be 2^53 + 5 and is cut to
    // 2^53. Infinity comes down to it too, and the negative side mirrors this.
    const struct {
        double a, b, sum;
    } totals[] = {
        {exact - 7, 7, exact},
        {exact - 2, 7, exact}, // the plain sum would round to a value past 2^53
        {exact, 1, exact},
        {1e308, 1e308, exact},
        {std::numeric_limits<double>::infinity(), 1, exact},
        {-exact + 2, -7, -exact},
        {123456, 61, 123517},
        {0.5, 0.25, 0.75},
    };
    for (const auto& c : totals)
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum)
            << std::setprecision(17) << c.a << " + " << c.b << " gave " << saturatingAdd(c.a, c.b);
}

// A stored record may hold counters at the largest value the reader takes; one more result
// leaves them there instead of wrapping round to a negative count.
TEST_F(StoreTest, CountersAndTotalsStayAtTheirLargestValue) {
    // txOk starts one below the top, so the first correct sending brings it there and the second
    // must leave it. The other counters start full, and seconds starts 2 below 2^53.
    kv->set("cw.progress.v1",
            R"({"chars":{"A":{"rxOk":2147483647,"rxTotal":2147483647,"txOk":2147483646,)"
            R"("txTotal":2147483647,"recent":[]}},"items":{"alfabeto":{"E":{"rx":2147483647,)"
            R"("tx":2147483647,"rxMiss":2147483647,"txMiss":2147483647}}},"sessions":[],)"
            R"("seconds":9007199254740990})");
    auto progress = createProgressStore(*kv);
    recordCharResult(progress, "A", true, Direction::Rx);
    recordCharResult(progress, "A", false, Direction::Rx);
    recordCharResult(progress, "A", true, Direction::Tx);
    recordCharResult(progress, "A", true, Direction::Tx);
    // Each pair of direction and result reaches a different item counter, so all four are pushed
    // once while full.
    for (const Direction direction : {Direction::Rx, Direction::Tx})
        for (const bool ok : {true, false})
            recordItemResult(progress, "alfabeto", "E", direction, ok);
    recordSession(progress, {"2026-12-20T05:00:00.000Z", "koch", "Lição 1", 1, 18, 5, 2147483647});

    constexpr int top = std::numeric_limits<int>::max();
    auto again = SqliteKeyValueStore::open(dir.db());
    const ProgressRecord stored = *createProgressStore(*again).get();
    // The same checks run on the record in memory and on one read through a new connection, so the
    // largest values must also survive being written and parsed.
    for (const ProgressRecord* p : {progress.get().get(), &stored}) {
        EXPECT_EQ(p->chars.at("A"), (CharStats{top, top, top, top, {1, 0, 1, 1}}));
        EXPECT_EQ(p->items.at("alfabeto").at("E"), (ItemStats{top, top, top, top}));
        EXPECT_EQ(static_cast<long long>(p->seconds), 9007199254740992LL);
    }
}

TEST_F(StoreTest, ItemResultsAndClearingThem) {
    auto progress = createProgressStore(*kv);
    recordItemResult(progress, "alfabeto", "E", Direction::Rx, true);
    EXPECT_EQ(progress.get()->items.size(), 1u) << "a stage without an entry gets one";
    recordItemResult(progress, "alfabeto", "E", Direction::Rx, false);
    recordItemResult(progress, "alfabeto", "E", Direction::Tx, true);
    recordItemResult(progress, "alfabeto", "E", Direction::Tx, false);
    recordItemResult(progress, "alfabeto", "E", Direction::Tx, false);
    recordItemResult(progress, "alfabeto", "T", Direction::Rx, true);
    recordItemResult(progress, "alfabeto", "A", Direction::Rx, true);
    recordItemResult(progress, "qso", "CQ", Direction::Tx, true);
    // The order is rx, tx, rxMiss, txMiss: one right and one missed when receiving, one right and
    // two missed when sending.
    EXPECT_EQ(itemStats(*progress.get(), "alfabeto", "E"), (ItemStats{1, 1, 1, 2}));
    EXPECT_EQ(itemStats(*progress.get(), "alfabeto", "Z"), emptyItemStats);
    EXPECT_EQ(itemStats(*progress.get(), "nenhuma", "E"), emptyItemStats);

    int& changes = countChanges(progress);
    clearItems(progress, "alfabeto", std::vector<std::string>{"E", "T"});
    ASSERT_EQ(progress.get()->items.at("alfabeto").size(), 1u);
    EXPECT_EQ(itemStats(*progress.get(), "alfabeto", "A"), (ItemStats{1, 0, 0, 0}));
    // An empty list names nothing and removes nothing. Leaving the list out is different: the qso
    // call below removes the whole stage.
    clearItems(progress, "alfabeto", std::vector<std::string>{});
    EXPECT_EQ(progress.get()->items.at("alfabeto").size(), 1u);
    clearItems(progress, "alfabeto", std::vector<std::string>{"A"});
    EXPECT_TRUE(progress.get()->items.at("alfabeto").empty()) << "the stage keeps an entry";
    EXPECT_TRUE(storedJson("cw.progress.v1")["items"]["alfabeto"].is_object());
    clearItems(progress, "qso");
    EXPECT_FALSE(progress.get()->items.contains("qso"));
    // Four calls to clearItems give four notifications, the one that removed nothing included.
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(storedJson("cw.progress.v1")["items"].contains("qso"));
}

// A whole answer is one change: the item's counters and its characters' statistics together,
// written and announced once, and the same record as the two separate operations build.
TEST_F(StoreTest, AnItemAnswerIsOneChangeOfItemAndCharacters) {
    struct Case {
        const char* name;
        ItemAnswer answer;
        ItemStats item;
        std::map<std::string, CharStats> chars;
    };
    const std::vector<Case> cases = {
        {"a heard letter",
         {"alfabeto", "E", Direction::Rx, true, {{"E", true}}},
         {1, 0, 0, 0},
         {{"E", {1, 1, 0, 0, {1}}}}},
        {"a missed letter",
         {"alfabeto", "E", Direction::Rx, false, {{"E", false}}},
         {0, 0, 1, 0},
         {{"E", {0, 1, 0, 0, {0}}}}},
        {"a word sent with one wrong position",
         {"qso", "CQ", Direction::Tx, false, {{"C", true}, {"Q", false}}},
         {0, 0, 0, 1},
         {{"C", {0, 0, 1, 1, {1}}}, {"Q", {0, 0, 0, 1, {0}}}}},
        {"an item heard whole, no characters",
         {"qso", "73", Direction::Rx, true, {}},
         {1, 0, 0, 0},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the key makes each case begin from an empty record; otherwise the counters of
        // the case before would be added in.
        kv->remove("cw.progress.v1");
        auto progress = createProgressStore(*kv);
        int& changes = countChanges(progress);
        recordItemAnswer(progress, c.answer);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(itemStats(*progress.get(), c.answer.stageId, c.answer.itemText), c.item);
        EXPECT_EQ(progress.get()->chars, c.chars);
        // The expected record comes from the two separate steps, first the item and then the
        // characters, so the combined operation cannot drift from them unnoticed.
        EXPECT_EQ(*progress.get(),
                  withAlignment(withItemResult(ProgressRecord{}, c.answer.stageId,
                                               c.answer.itemText, c.answer.direction, c.answer.ok),
                                c.answer.characters, c.answer.direction));
        auto again = SqliteKeyValueStore::open(dir.db());
        EXPECT_EQ(*createProgressStore(*again).get(), *progress.get()) << "on disk as in memory";
    }
}

TEST_F(StoreTest, ResetProgressEmptiesTheRecordInOneChange) {
    // extra is a field the record does not know. Other changes write such a field back, so its
    // absence from the text below shows that a reset drops it too.
    kv->set("cw.progress.v1", R"({"chars":{"A":{"rxOk":1,"rxTotal":1}},"extra":1,"seconds":9})");
    auto progress = createProgressStore(*kv);
    recordSession(progress, {"2026-12-20T05:00:00.000Z", "trilha", "Letras · ouvir", 1, 18, 5, 60});
    recordItemResult(progress, "alfabeto", "E", Direction::Rx, true);
    int& changes = countChanges(progress);
    resetProgress(progress);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(*progress.get(), ProgressRecord{});
    EXPECT_EQ(storedJson("cw.progress.v1"),
              Json::parse(R"({"chars":{},"items":{},"sessions":[],"seconds":0})"));
}

TEST_F(StoreTest, AttemptsKeepTheNewestFifty) {
    auto exam = createExamStore(*kv);
    // One attempt past the limit: the newest goes in at the front and d1 is dropped from the back.
    for (int n = 1; n <= 51; ++n)
        recordExamAttempt(exam, {"d" + std::to_string(n), 0.5, 0.8, false});
    const auto& attempts = exam.get()->attempts;
    ASSERT_EQ(attempts.size(), 50u);
    EXPECT_EQ(attempts.front().date, "d51");
    EXPECT_EQ(attempts.back().date, "d2");
    EXPECT_EQ(storedJson("cw.exam.v1")["attempts"].size(), 50u);
}

TEST_F(StoreTest, ACertificateIsReplacedByAnEqualOrBetterOne) {
    auto exam = createExamStore(*kv);
    const Certificate first{"RIT-1", "Ana", "PY2XYZ", "2026-01-01T00:00:00.000Z",
                            0.8,     0.9,   "0.7.1"};
    saveCertificate(exam, first);
    EXPECT_EQ(exam.get()->certificate, first);

    // The scores are those of first, swapped, so 0.9 and 0.8 rank level with 0.8 and 0.9. The
    // later certificate with 0.7 and 0.9 ranks below both.
    const Certificate tie{"RIT-2", "Ana", "PY2XYZ", "2026-02-01T00:00:00.000Z", 0.9, 0.8, "0.7.1"};
    saveCertificate(exam, tie);
    EXPECT_EQ(exam.get()->certificate, tie) << "a tie replaces";

    const Certificate lower{"RIT-3", "Ana", "PY2XYZ", "2026-03-01T00:00:00.000Z",
                            0.7,     0.9,   "0.7.1"};
    int& changes = countChanges(exam);
    // The weaker certificate is turned down but the record is still set, so a subscriber cannot
    // take a notification as proof that something differs.
    saveCertificate(exam, lower);
    EXPECT_EQ(exam.get()->certificate, tie);
    EXPECT_EQ(changes, 1) << "still one set";
    EXPECT_EQ(storedJson("cw.exam.v1")["certificate"]["id"], "RIT-2");

    renameCertificate(exam, "  Ana Maria ");
    EXPECT_EQ(exam.get()->certificate->name, "  Ana Maria ");
    EXPECT_EQ(exam.get()->certificate->id, "RIT-2");
    EXPECT_EQ(storedJson("cw.exam.v1")["certificate"]["name"], "  Ana Maria ");
}

TEST_F(StoreTest, RenamingWithoutACertificateChangesNothing) {
    auto exam = createExamStore(*kv);
    int& changes = countChanges(exam);
    // With nothing to rename the store is not set at all, unlike the refused certificate above: no
    // notification, and no key in the database.
    renameCertificate(exam, "Ana");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(exam.get()->certificate);
    EXPECT_FALSE(kv->get("cw.exam.v1"));
}

TEST_F(StoreTest, AStoredExamRecordIsCompletedAtTheTopLevel) {
    kv->set("cw.exam.v1", R"({"attempts":[{"date":"d1","tx":0.9,"rx":0.7,"passed":true}]})");
    auto exam = createExamStore(*kv);
    EXPECT_FALSE(exam.get()->certificate);
    ASSERT_EQ(exam.get()->attempts.size(), 1u);
    EXPECT_EQ(exam.get()->attempts[0], (ExamAttempt{"d1", 0.9, 0.7, true}));
    EXPECT_EQ(examToJson(*exam.get()).dump(),
              R"({"attempts":[{"date":"d1","tx":0.9,"rx":0.7,"passed":true}],"certificate":null})");
    // Both fields have the wrong type, so each falls back to its default and the result equals a
    // new record.
    kv->set("cw.exam.v1", R"({"attempts":{},"certificate":"yes"})");
    EXPECT_EQ(*createExamStore(*kv).get(), ExamRecord{});
}

} // namespace
} // namespace ritmora::state

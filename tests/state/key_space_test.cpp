// The keys outside the record stores: route, installation identifier, certificate theme,
// survey record, obsolete keys, and starting over with resetAllData.

#include "file_hold.h"
#include "state/direct_keys.h"
#include "state/install_id.h"
#include "state/learner_state.h"
#include "state/memory_key_value_store.h"
#include "state/reset_all_data.h"
#include "temp_dir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace ritmora::state {
namespace {

using testing::TempDir;

// Without a text in screen the whole record falls back to the default, so a stageId on its own is
// dropped too. With one, the screen is taken even if its name is unknown, and a stageId that is
// not text is left out alone.
TEST(RouteStore, LoadsAStoredRouteOrTheDefault) {
    const struct {
        // nullopt means the key is absent, which is a different case from a key holding an empty
        // text.
        std::optional<std::string> stored;
        Route expected;
    } cases[] = {
        {std::nullopt, {"trilha", std::nullopt}},
        {"null", {"trilha", std::nullopt}},
        {"", {"trilha", std::nullopt}},
        {"etapa", {"trilha", std::nullopt}},
        {R"({"stageId":"alfabeto"})", {"trilha", std::nullopt}},
        {R"({"screen":3})", {"trilha", std::nullopt}},
        {R"(["prova"])", {"trilha", std::nullopt}},
        {R"({"screen":"prova"})", {"prova", std::nullopt}},
        {R"({"screen":"etapa","stageId":"nao-existe"})", {"etapa", "nao-existe"}},
        {R"({"screen":"qualquer","stageId":7})", {"qualquer", std::nullopt}},
    };
    TempDir dir;
    auto kv = SqliteKeyValueStore::open(dir.db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(no key)"));
        // All rows share one database, so the key is removed explicitly and the result does not
        // depend on the order of the rows.
        if (c.stored)
            kv->set("cw.route", *c.stored);
        else
            kv->remove("cw.route");
        // A new store for each row, so that the route is loaded from the text just written.
        EXPECT_EQ(*RouteStore(*kv).get(), c.expected);
    }
}

TEST(RouteStore, NavigateReplacesWritesAndNotifiesEveryTime) {
    TempDir dir;
    auto kv = SqliteKeyValueStore::open(dir.db());
    RouteStore routes(*kv);
    std::vector<std::string> calls;
    // The listeners read the route back from the store, so the log proves that the new route is in
    // place before they are called, and that they run in the order they subscribed.
    routes.subscribe([&] { calls.push_back("a:" + routes.get()->screen); });
    routes.subscribe([&] { calls.push_back("b:" + routes.get()->screen); });

    routes.navigate({"etapa", "alfabeto"});
    EXPECT_EQ(kv->get("cw.route"), R"({"screen":"etapa","stageId":"alfabeto"})");
    routes.navigate({"prova", std::nullopt});
    EXPECT_EQ(*routes.get(), (Route{"prova", std::nullopt})) << "no merging with the old route";
    // A missing stage is left out of the text, not written as null.
    EXPECT_EQ(kv->get("cw.route"), R"({"screen":"prova"})");

    // Changed behind the store's back, because a skipped write would otherwise leave the same text
    // and go unnoticed.
    kv->set("cw.route", "overwritten elsewhere");
    const auto before = routes.get();
    routes.navigate(*before);
    EXPECT_EQ(kv->get("cw.route"), R"({"screen":"prova"})") << "the same route is written again";
    EXPECT_EQ(calls, (std::vector<std::string>{"a:etapa", "b:etapa", "a:prova", "b:prova",
                                               "a:prova", "b:prova"}));
    EXPECT_EQ(*RouteStore(*kv).get(), (Route{"prova", std::nullopt}));
}

TEST(InstallId, IsAVersion4UuidMadeOnceAndKept) {
    TempDir dir;
    auto kv = SqliteKeyValueStore::open(dir.db());
    const std::string id = installId(*kv);
    // The pattern fixes the digit 4 for the version and one of 8, 9, a or b for the variant; the
    // other digits are free.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(kv->get("cw.install.id"), id);
    EXPECT_EQ(installId(*kv), id);
    // An empty text counts as no identifier, so a new one is made and stored.
    kv->set("cw.install.id", "");
    const std::string fresh = installId(*kv);
    EXPECT_NE(fresh, id);
    EXPECT_EQ(kv->get("cw.install.id"), fresh);

    // Fixed seeds make this comparison come out the same on each run.
    std::mt19937_64 a(1), b(2);
    EXPECT_NE(randomUuid(a), randomUuid(b));
}

// An identifier that cannot be read (the file held by another program) may still be stored:
// this run uses one of its own, and the stored one stays.
TEST(InstallId, OneThatCannotBeReadIsNotReplaced) {
    TempDir dir;
    // The store is a temporary that closes at the end of this statement. A connection still open
    // would keep the hold below from taking the file.
    const std::string stored = installId(*SqliteKeyValueStore::open(dir.db()));
    testing::FileHold hold(dir.db());
    ASSERT_TRUE(hold.held());
    // The short wait of 50 ms keeps the test quick, since each use runs into the held file.
    auto kv = SqliteKeyValueStore::open(dir.db(), {std::chrono::milliseconds(50), false});
    const std::string thisRun = installId(*kv);
    EXPECT_NE(thisRun, stored);
    EXPECT_EQ(installId(*kv), thisRun) << "the same for the whole run";
    hold.release();
    // The same store object reads the file once the hold is gone, and finds the identifier
    // untouched.
    EXPECT_EQ(kv->get("cw.install.id"), stored);
    // From here the stored identifier wins over the one made for this run.
    EXPECT_EQ(installId(*kv), stored);
}

TEST(DirectKeys, CertificateThemeAndSurveyRecord) {
    TempDir dir;
    auto kv = SqliteKeyValueStore::open(dir.db());
    EXPECT_EQ(certificateTheme(*kv), "noite");
    setCertificateTheme(*kv, "dia");
    EXPECT_EQ(kv->get("cw.cert.theme"), "dia") << "plain text, not JSON";
    EXPECT_EQ(certificateTheme(*kv), "dia");

    EXPECT_FALSE(surveyRecord(*kv));
    // The first text does not parse; the other two are valid JSON but not objects.
    for (const char* bad : {"{broken", "3", "null"}) {
        kv->set("cw.nps.v1", bad);
        EXPECT_FALSE(surveyRecord(*kv)) << bad;
    }
    const Json record = Json::parse(R"({"month":"2026-12","day":14,"done":false})");
    setSurveyRecord(*kv, record);
    EXPECT_EQ(surveyRecord(*kv), record);
    // The keys come back as month, day, done, so they keep their order and are not sorted by name.
    EXPECT_EQ(kv->get("cw.nps.v1"), R"({"month":"2026-12","day":14,"done":false})");
}

TEST(LearnerState, OpensEveryStoreAndRemovesTheObsoleteKey) {
    TempDir dir;
    {
        // The inner block closes this connection before the state under test opens the file.
        auto kv = SqliteKeyValueStore::open(dir.db());
        kv->set("cw.update.dismissed", "0.6.0");
        kv->set("cw.settings.v1", R"({"myCall":"PY2XYZ"})");
        kv->set("cw.route", R"({"screen":"progresso"})");
    }
    auto state = openLearnerState(dir.db());
    EXPECT_FALSE(state->persistent->get("cw.update.dismissed"));
    EXPECT_EQ(state->stores->settings.get()->myCall, "PY2XYZ");
    EXPECT_EQ(state->stores->route.get()->screen, "progresso");
    EXPECT_EQ(*state->stores->ranking.get(), RankingCache{});
    // Nothing was stored for the ranking, so its text is that of the default record.
    EXPECT_EQ(state->stores->ranking.currentText(), R"({"rows":[],"at":null})");
    EXPECT_EQ(*state->stores->exam.get(), ExamRecord{});
}

TEST(ResetAllData, RemovesLearnerKeysButTheInstallationIdAndForeignKeys) {
    TempDir dir;
    auto state = openLearnerState(dir.db());
    // Kept apart from the database: the reset below is given only kv, so the key held here must
    // outlive it.
    MemoryKeyValueStore perRun;
    perRun.set("cw.admin.key", "secret");
    auto& kv = *state->persistent;
    const std::string id = installId(kv);
    // Used only up to the reset. The checks after it go through state->stores again, because the
    // callback rebuilds the stores.
    auto& stores = *state->stores;
    updateSettings(stores.settings, [](Settings& s) { s.onboarded = true; });
    recordCharResult(stores.progress, "A", true, Direction::Rx);
    recordExamAttempt(stores.exam, {"d", 1, 1, true});
    stores.ranking.set(RankingCache{{RankingRow{.pos = 1}}, "2026-12-20T05:00:00Z"});
    stores.route.navigate({"ajustes", std::nullopt});
    setCertificateTheme(kv, "dia");
    setSurveyRecord(kv, Json::parse(R"({"month":"2026-12"})"));
    kv.set("other.app.key", "kept");
    // The prefix is matched by case: "CW." is not "cw.", so this key belongs to someone else and
    // stays.
    kv.set("CW.upper", "kept too");
    // Copies of unreadable records are the only way back to what they held.
    kv.set("damaged.cw.progress.v1.20261220T081500Z", "{\"chars\"\x1a{}}");

    int restarts = 0;
    resetAllData(kv, [&] {
        ++restarts;
        // Rebuilding makes the stores load again from the emptied keys; the checks on settings,
        // route and progress below look at the result.
        state->rebuildStores();
    });
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(kv.keys(), (std::vector<std::string>{"CW.upper", "cw.install.id",
                                                   "damaged.cw.progress.v1.20261220T081500Z",
                                                   "other.app.key"}));
    EXPECT_EQ(kv.get("cw.install.id"), id);
    EXPECT_EQ(perRun.get("cw.admin.key"), "secret");
    EXPECT_FALSE(state->stores->settings.get()->onboarded) << "the welcome shows again";
    EXPECT_EQ(*state->stores->route.get(), Route{});
    EXPECT_TRUE(state->stores->progress.get()->chars.empty());
}

// The composition tells the learner once that records could not be read and were kept aside.
TEST(LearnerState, UnreadableRecordsAreReportedOnce) {
    TempDir dir;
    {
        auto kv = SqliteKeyValueStore::open(dir.db());
        // Two kinds of unreadable record: this one is cut short and does not parse, while the
        // exam's 17 parses but is not a record. The progress is sound and has to load as usual
        // beside them.
        kv->set("cw.settings.v1", "{\"keyerWpm\":2");
        kv->set("cw.exam.v1", "17");
        kv->set("cw.progress.v1", R"({"seconds":24000})");
    }
    auto state = openLearnerState(dir.db());
    EXPECT_EQ(state->stores->progress.get()->seconds, 24000);
    // Asking also clears the notice, so the second call answers false.
    EXPECT_TRUE(state->stores->takeDamagedRecords());
    EXPECT_FALSE(state->stores->takeDamagedRecords());
    std::vector<std::string> copied;
    for (const std::string& key : state->persistent->keys())
        if (key.starts_with("damaged."))
            copied.push_back(state->persistent->get(key).value());
    // Sorted by content, so the comparison does not depend on the names the copies were stored
    // under.
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"17", "{\"keyerWpm\":2"}));

    // Closes the first run's state before the file is opened as the next run.
    state.reset();
    EXPECT_FALSE(openLearnerState(dir.db())->stores->takeDamagedRecords())
        << "already kept and told in the run before";
}

TEST(LearnerState, ADamagedDatabaseStartsFromDefaultsAndIsKept) {
    TempDir dir;
    {
        auto state = openLearnerState(dir.db());
        updateSettings(state->stores->settings, [](Settings& s) { s.onboarded = true; });
    }
    {
        // The text replaces the whole file, and the write-ahead log is removed next, so nothing of
        // the old database is left beside it.
        std::ofstream(dir.db(), std::ios::binary | std::ios::trunc) << "garbage, not a database";
        std::filesystem::remove(dir.db().string() + "-wal");
    }
    auto state = openLearnerState(dir.db());
    const auto moved = state->persistent->takeMovedAside();
    // Has to stop the test here, because the path is dereferenced on the next line.
    ASSERT_TRUE(moved);
    EXPECT_TRUE(std::filesystem::exists(*moved));
    EXPECT_EQ(*state->stores->settings.get(), Settings{});
    EXPECT_EQ(*state->stores->route.get(), Route{});
    updateSettings(state->stores->settings, [](Settings& s) { s.name = "Ana"; });
    // A second state opened on the same file shows that the new name reached the disk and is not
    // just held in memory by the first.
    EXPECT_EQ(openLearnerState(dir.db())->stores->settings.get()->name, "Ana");
}

} // namespace
} // namespace ritmora::state

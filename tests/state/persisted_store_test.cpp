// The persisted store over a real database file: reading once, merging, defaults, writing
// and notifying.

#include "file_hold.h"
#include "state/damaged_copy.h"
#include "state/exam_store.h"
#include "state/learner_stores.h"
#include "state/persisted_store.h"
#include "state/progress_json.h"
#include "state/progress_store.h"
#include "state/settings_json.h"
#include "state/settings_store.h"
#include "state/sqlite_key_value_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace ritmora::state {
namespace {

using testing::FileHold;
using testing::TempDir;

// Checks the store that stands between a record in memory and its text in the database. It reads
// the text when it is built, lays it over the defaults, and on a change normally writes the record
// and calls its subscribers. The tests put text under a key, build a store on it, change the
// record and read the text back as the next run would. Two troubles have rules of their own:
// damaged text is copied aside before it is overwritten, and a record that cannot be read for now
// is read again at a later change.
class PersistedStoreTest : public ::testing::Test {
protected:
    // The text under the key after reopening the file, as another run would see it.
    std::optional<std::string> storedText(std::string_view key) {
        return SqliteKeyValueStore::open(dir.db())->get(key);
    }
    Json storedJson(std::string_view key) { return Json::parse(storedText(key).value()); }

    TempDir dir;
    std::unique_ptr<SqliteKeyValueStore> kv = SqliteKeyValueStore::open(dir.db());
};

TEST_F(PersistedStoreTest, AFreshInstallationReadsTheDefaultsWithoutWriting) {
    auto settings = createSettingsStore(*kv);
    EXPECT_EQ(*settings.get(), Settings{});
    EXPECT_EQ(settings.get()->keyerWpm, 15);
    EXPECT_EQ(settings.get()->listenWpm, 18);
    EXPECT_EQ(settings.get()->effectiveWpm, 10);
    EXPECT_FALSE(settings.get()->onboarded);
    // Building the store leaves the database without a single key; the defaults reach it with the
    // first change.
    EXPECT_TRUE(kv->keys().empty());
}

TEST_F(PersistedStoreTest, MergesAStoredRecordOverTheDefaultsAtTheTopLevel) {
    // Stored by an older version: no shareRanking, plus a field this version does not know.
    kv->set("cw.settings.v1", R"({"keyerWpm":22,"myCall":"PY2XYZ","legacyFlag":[1,2],)"
                              R"("onboarded":true})");
    // Fields in the text win over the defaults, and missing ones such as shareRanking and
    // listenWpm keep theirs.
    auto settings = createSettingsStore(*kv);
    EXPECT_EQ(settings.get()->keyerWpm, 22);
    EXPECT_EQ(settings.get()->myCall, "PY2XYZ");
    EXPECT_TRUE(settings.get()->onboarded);
    EXPECT_TRUE(settings.get()->shareRanking);
    EXPECT_EQ(settings.get()->listenWpm, 18);
    EXPECT_EQ(kv->get("cw.settings.v1").value().find("shareRanking"), std::string::npos)
        << "reading writes nothing";

    // A change to one field writes the whole record, so the defaults filled in at reading now
    // reach the disk too.
    updateSettings(settings, [](Settings& s) { s.name = "Ana"; });
    const Json stored = storedJson("cw.settings.v1");
    EXPECT_EQ(stored["legacyFlag"], Json::parse("[1,2]")) << "an unknown field is written back";
    EXPECT_EQ(stored["shareRanking"], true);
    EXPECT_EQ(stored["name"], "Ana");
    EXPECT_EQ(stored["keyerWpm"], 22);
}

TEST_F(PersistedStoreTest, NestedRecordsReplaceTheirDefaultsWhole) {
    kv->set("cw.progress.v1", R"({"chars":{},"items":{"alfabeto":{"E":{"rx":3}}},"seconds":42})");
    auto progress = createProgressStore(*kv);
    EXPECT_TRUE(progress.get()->chars.empty());
    EXPECT_TRUE(progress.get()->sessions.empty()) << "missing sessions get the default list";
    // The stored item gives just rx, and its other three counters read as 0.
    EXPECT_EQ(progress.get()->items.at("alfabeto").at("E"), (ItemStats{3, 0, 0, 0}));
    EXPECT_EQ(progress.get()->seconds, 42);
}

// Anything that is not a stored record gives the defaults and leaves the stored text alone
// until the next change overwrites it with valid JSON; a copy of it is kept aside first.
TEST_F(PersistedStoreTest, UnreadableTextGivesTheDefaultsUntilTheNextChange) {
    // The list holds text that is not JSON, JSON that is not an object, an object cut short and
    // bytes that are not UTF-8. The rounds share kv, so copies made in earlier rounds are still
    // there when later ones are added.
    for (const char* text : {"", "{not json", "42", "null", "\"text\"", "[1,2]", "true",
                             "{\"chars\":", "\xff\xfe{}"}) {
        SCOPED_TRACE(text);
        kv->set("cw.progress.v1", text);
        auto progress = createProgressStore(*kv);
        EXPECT_EQ(*progress.get(), ProgressRecord{});
        EXPECT_EQ(kv->get("cw.progress.v1"), text);
        // Empty text is no record at all; anything else is kept aside.
        const auto copy = progress.takeDamagedCopy();
        if (*text) {
            // No key is called (none), so a missing copy fails the comparison instead of throwing.
            EXPECT_EQ(kv->get(copy.value_or("(none)")), text);
        } else {
            EXPECT_FALSE(copy);
        }
        // The change starts from the defaults, so the text written holds this one result and is a
        // valid object again.
        recordCharResult(progress, "A", true, Direction::Rx);
        const Json stored = storedJson("cw.progress.v1");
        EXPECT_TRUE(stored.is_object());
        EXPECT_EQ(stored["chars"]["A"]["rxOk"], 1);
    }
}

// A field of the wrong type falls back to that field's default; the rest of the record stays.
TEST_F(PersistedStoreTest, AFieldOfTheWrongTypeFallsBackAlone) {
    kv->set("cw.settings.v1",
            R"({"keyerWpm":"fast","listenWpm":25,"mode":7,"swapPaddles":1,)"
            R"("kochLesson":3.0,"groupSize":1e30,"name":null,"myCall":"PU1ABC"})");
    auto settings = createSettingsStore(*kv);
    const Settings& s = *settings.get();
    EXPECT_EQ(s.keyerWpm, 15);
    EXPECT_EQ(s.listenWpm, 25);
    EXPECT_EQ(s.mode, IambicMode::B);
    // The number 1 is not taken as true, while 3.0 for kochLesson is taken as 3 because it is
    // whole.
    EXPECT_FALSE(s.swapPaddles);
    EXPECT_EQ(s.kochLesson, 3);
    EXPECT_EQ(s.groupSize, 8) << "a number too large for its control reads as its maximum";
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.myCall, "PU1ABC");

    kv->set("cw.progress.v1",
            R"({"chars":{"A":{"rxOk":2,"rxTotal":"x","recent":[1,0,"?",1]},"B":5},)"
            R"("items":[],"sessions":[{"date":"2026-01-01T00:00:00.000Z","kind":"koch",)"
            R"("seconds":30},7],"seconds":"lots"})");
    auto progress = createProgressStore(*kv);
    const ProgressRecord& p = *progress.get();
    ASSERT_EQ(p.chars.size(), 1u);
    // Counters are read one by one and not compared with each other: rxOk keeps its 2 although
    // rxTotal was text and reads as 0. The "?" is left out of recent and the results around it
    // close up.
    EXPECT_EQ(p.chars.at("A"), (CharStats{2, 0, 0, 0, {1, 0, 1}}));
    EXPECT_TRUE(p.items.empty());
    // Entries that are not objects, the 7 here and the 5 under B above, are dropped, while a
    // session with fields missing is kept.
    ASSERT_EQ(p.sessions.size(), 1u);
    EXPECT_EQ(p.sessions[0].kind, "koch");
    EXPECT_EQ(p.sessions[0].seconds, 30);
    EXPECT_EQ(p.seconds, 0);
}

// 2026-12-20 08:15:00 UTC, for the names of the copies.
std::chrono::system_clock::time_point morning() {
    using namespace std::chrono;
    return sys_days{year{2026} / 12 / 20} + hours{8} + minutes{15};
}

// keys() returns its list by value and the loop keeps that list alive, so the strings can be moved
// out instead of copied.
std::vector<std::string> damagedCopies(KeyValueStore& kv) {
    std::vector<std::string> copies;
    for (std::string& key : kv.keys())
        if (key.starts_with("damaged."))
            copies.push_back(std::move(key));
    return copies;
}

// A progress record of weeks of practice with one flipped byte: a ':' became 0x1a.
std::string damagedProgressText() {
    ProgressRecord practised;
    for (int n = 0; n < 40; ++n)
        practised.sessions.push_back(
            {"2026-12-19T20:00:00.000Z", "koch", "Lição 4", 0.9, 18, 50, 600});
    // Forty sessions of 600 seconds make 24000, so the total agrees with the list.
    practised.seconds = 24000;
    std::string text = progressToText(practised);
    // The first colon is the one after the name chars. Flipping bit 0x20 turns 0x3a into 0x1a, a
    // control byte that JSON does not allow there, so one byte makes the whole text unreadable.
    text[text.find(':')] ^= 0x20;
    return text;
}

TEST_F(PersistedStoreTest, UnreadableTextIsKeptAsideBeforeAnythingIsWrittenOverIt) {
    const std::string damaged = damagedProgressText();
    kv->set("cw.progress.v1", damaged);
    // Built directly and not with createProgressStore so that the clock can be passed in: morning
    // fixes the time in the name of the copy.
    ProgressStore progress(*kv, "cw.progress.v1", ProgressRecord{}, progressCodec(), &morning);
    EXPECT_EQ(*progress.get(), ProgressRecord{});
    const std::string aside = "damaged.cw.progress.v1.20261220T081500Z";
    // The copy exists before any change is made. Asking for it hands over its key and clears the
    // report, so the second call gets nothing.
    EXPECT_EQ(progress.takeDamagedCopy(), aside);
    EXPECT_EQ(progress.takeDamagedCopy(), std::nullopt) << "reported once";

    recordSession(progress, {"2026-12-20T08:20:00.000Z", "koch", "Lição 1", 1, 18, 5, 60});
    // The old text survives byte for byte under its own key, while the main key holds a new record
    // with just this session's 60 seconds.
    EXPECT_EQ(storedText(aside), damaged);
    EXPECT_EQ(storedJson("cw.progress.v1")["seconds"], 60);

    // The next run reads the new record: nothing to keep or report.
    ProgressStore next(*kv, "cw.progress.v1", ProgressRecord{}, progressCodec(), &morning);
    EXPECT_EQ(next.takeDamagedCopy(), std::nullopt);
    EXPECT_EQ(next.get()->seconds, 60);
    EXPECT_EQ(damagedCopies(*kv), std::vector<std::string>{aside});
}

// Runs that never wrote over the damaged text find it again: it is kept and reported once.
// Other damaged text kept at the same second gets a name of its own.
TEST_F(PersistedStoreTest, EachDamagedTextIsKeptOnce) {
    kv->set("cw.exam.v1", "{\"attempts\":[");
    // The store each call returns is gone at the end of the statement, so each open() stands for a
    // separate run over the same file at the same fixed second.
    auto open = [&] { return ExamStore(*kv, "cw.exam.v1", ExamRecord{}, examCodec(), &morning); };
    EXPECT_TRUE(open().takeDamagedCopy());
    // The text has not changed and a copy of it exists, so this run makes no second copy and
    // reports nothing.
    EXPECT_FALSE(open().takeDamagedCopy());
    kv->set("cw.exam.v1", "[]");
    // An empty array parses but is not an object, so it counts as damaged. The plain name for this
    // second is taken by different text, hence the -2; reusing the name would lose the first copy.
    EXPECT_EQ(open().takeDamagedCopy(), "damaged.cw.exam.v1.20261220T081500Z-2");
    EXPECT_EQ(damagedCopies(*kv),
              (std::vector<std::string>{"damaged.cw.exam.v1.20261220T081500Z",
                                        "damaged.cw.exam.v1.20261220T081500Z-2"}));
    EXPECT_EQ(storedText("damaged.cw.exam.v1.20261220T081500Z"), "{\"attempts\":[");
}

// A store over the database that cannot write the copies, as when their write fails.
class NoCopies final : public KeyValueStore {
public:
    // Borrows the store it wraps, which must outlive it.
    explicit NoCopies(KeyValueStore& inner)
        : inner_(inner) {}
    // While true, writes of copies fail; a test clears it to let the next attempt through.
    bool refuse = true;

    StoredText read(std::string_view key) override { return inner_.read(key); }
    bool set(std::string_view key, std::string_view value) override {
        // The refusal is tested first, so a refused write returns false without reaching the inner
        // store. Writes to other keys still pass, which shows that a record is held back by its
        // missing copy and not by a failing database.
        return !(refuse && key.starts_with("damaged.")) && inner_.set(key, value);
    }
    bool remove(std::string_view key) override { return inner_.remove(key); }
    std::vector<std::string> keys() override { return inner_.keys(); }

private:
    KeyValueStore& inner_;
};

TEST_F(PersistedStoreTest, UnreadableTextThatCannotBeKeptIsNotWrittenOver) {
    const std::string damaged = damagedProgressText();
    kv->set("cw.progress.v1", damaged);
    NoCopies storage(*kv);
    ProgressStore progress(storage, "cw.progress.v1", ProgressRecord{}, progressCodec(), &morning);
    // No copy could be made, so there is no key to report yet.
    EXPECT_FALSE(progress.takeDamagedCopy());
    int notified = 0;
    progress.subscribe([&] { ++notified; });

    // The write is withheld because it would destroy the one remaining text, but the record in
    // memory and the subscribers go on as usual.
    recordCharResult(progress, "A", true, Direction::Rx);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(progress.get()->chars.at("A").rxOk, 1) << "the change stands in memory";
    EXPECT_EQ(storedText("cw.progress.v1"), damaged);
    EXPECT_TRUE(damagedCopies(*kv).empty());

    // The next change tries the copy again before writing. The record then goes out with both
    // characters, A from the withheld change and B from this one, and the copy is reported at
    // last.
    storage.refuse = false;
    recordCharResult(progress, "B", true, Direction::Rx);
    EXPECT_EQ(storedText("damaged.cw.progress.v1.20261220T081500Z"), damaged);
    EXPECT_EQ(storedJson("cw.progress.v1")["chars"].size(), 2u);
    EXPECT_EQ(progress.takeDamagedCopy(), "damaged.cw.progress.v1.20261220T081500Z");
}

// A database file with these records, held by another program, and a store over it opened
// after the hold: its records cannot be read until the release.
struct HeldFile {
    // The records are written through a connection of their own, closed at the end of the inner
    // block before the hold is taken. kv is opened last, so it meets the hold from its first read.
    explicit HeldFile(const std::vector<std::pair<std::string, std::string>>& records) {
        {
            auto writer = SqliteKeyValueStore::open(dir.db());
            for (const auto& [key, text] : records)
                EXPECT_TRUE(writer->set(key, text));
        }
        hold.emplace(dir.db());
        // Without the hold the stores would read the records normally and the tests would prove
        // nothing.
        EXPECT_TRUE(hold->held());
        kv = SqliteKeyValueStore::open(dir.db(), {std::chrono::milliseconds(50), false});
    }
    // Reads through the same kv that the hold blocks, so it is for use after the release.
    Json storedJson(std::string_view key) { return Json::parse(kv->get(key).value()); }

    TempDir dir;
    // Optional because the hold has to begin after the records are written, not when the members
    // are built.
    std::optional<FileHold> hold;
    std::unique_ptr<SqliteKeyValueStore> kv;
};

// Without the check the defaults would be taken as the learner's record, and the first change
// after the file reads again would write defaults-plus-change over their real one.
TEST(UnreadableRecord, AChangeLandsOnTheStoredRecordOnceItReads) {
    HeldFile file(
        {{"cw.settings.v1", R"({"myCall":"PY2XYZ","keyerWpm":22,"legacyFlag":[1]})"},
         {"cw.progress.v1", R"({"chars":{"A":{"rxOk":40,"rxTotal":50}},"seconds":24000})"}});
    LearnerStores stores(*file.kv);
    EXPECT_EQ(*stores.settings.get(), Settings{});
    EXPECT_EQ(*stores.progress.get(), ProgressRecord{});
    // A record that cannot be read is reported apart from a damaged one: its text may be intact,
    // so no copy is made.
    EXPECT_TRUE(stores.takeUnreadableRecords());
    EXPECT_FALSE(stores.takeUnreadableRecords()) << "told once";
    EXPECT_FALSE(stores.takeDamagedRecords()) << "nothing was kept aside";
    int notified = 0;
    stores.settings.subscribe([&] { ++notified; });

    // Both changes are made on the defaults and stay in memory while the hold lasts.
    updateSettings(stores.settings, [](Settings& s) { s.name = "Ana"; });
    recordCharResult(stores.progress, "B", true, Direction::Rx);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(stores.settings.get()->name, "Ana") << "the change stands in memory";
    EXPECT_EQ(stores.progress.get()->chars.at("B").rxOk, 1);

    file.hold->release();
    // Now that the file reads again, this change makes the store fetch the stored record and is
    // applied to that one. The earlier name and the result for B, made on the defaults, are given
    // up.
    updateSettings(stores.settings, [](Settings& s) { s.volume = 0.9; });
    recordCharResult(stores.progress, "A", true, Direction::Rx);
    // Reading the record again adds no notification of its own: two changes, two calls.
    EXPECT_EQ(notified, 2);
    const Json settings = file.storedJson("cw.settings.v1");
    EXPECT_EQ(settings["myCall"], "PY2XYZ");
    EXPECT_EQ(settings["keyerWpm"], 22);
    EXPECT_EQ(settings["legacyFlag"], Json::parse("[1]"));
    EXPECT_EQ(settings["volume"], 0.9);
    EXPECT_EQ(settings["name"], "") << "made on the defaults, not on the stored record";
    EXPECT_EQ(stores.settings.get()->myCall, "PY2XYZ");
    const Json progress = file.storedJson("cw.progress.v1");
    // 40 right of 50 plus one more correct result gives 41 of 51. Built on the defaults it would
    // have been 1 of 1, and the 24000 seconds would be gone.
    EXPECT_EQ(progress["chars"]["A"]["rxOk"], 41);
    EXPECT_EQ(progress["chars"]["A"]["rxTotal"], 51);
    EXPECT_EQ(progress["seconds"], 24000);
    EXPECT_FALSE(progress["chars"].contains("B"));
}

// A whole record, or the reset, replaces the stored record as asked once it reads; a key now
// known absent keeps the changes made meanwhile, which began from the defaults.
TEST(UnreadableRecord, OnceItReadsTheStoreGoesOnFromWhatIsStored) {
    Settings given;
    given.name = "Bia";
    // Setting a whole record replaces the known fields, so the stored myCall goes, but a stored
    // field that the settings do not know is carried over. A reset drops even that one, hence its
    // plain defaults below.
    Json givenWithUnknown = settingsToJson(given);
    givenWithUnknown["legacyFlag"] = 1;
    // With nothing stored there is no record to lose, so the change made during the hold and the
    // one after it both stand.
    Json bothChanges = settingsToJson(Settings{});
    bothChanges["name"] = "Ana";
    bothChanges["volume"] = 0.9;
    const std::string stored = R"({"myCall":"PY2XYZ","legacyFlag":1})";
    const struct {
        const char* what;
        std::optional<std::string> stored;
        // A plain function pointer is enough because the lambdas capture nothing; given is passed
        // as an argument for the same reason.
        void (*change)(SettingsStore&, const Settings& given);
        Json expected;
    } cases[] = {
        {"set a record", stored, [](SettingsStore& s, const Settings& g) { s.set(g); },
         givenWithUnknown},
        {"set a value", stored,
         [](SettingsStore& s, const Settings& g) { s.set(std::make_shared<const Settings>(g)); },
         givenWithUnknown},
        {"reset", stored, [](SettingsStore& s, const Settings&) { s.reset(); },
         settingsToJson(Settings{})},
        {"absent", std::nullopt,
         [](SettingsStore& s, const Settings&) {
             updateSettings(s, [](Settings& v) { v.volume = 0.9; });
         },
         bothChanges},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldFile file(c.stored ? std::vector<std::pair<std::string, std::string>>{{"cw.settings.v1",
                                                                                   *c.stored}}
                               : std::vector<std::pair<std::string, std::string>>{});
        auto settings = createSettingsStore(*file.kv);
        // Made while the record cannot be read. The first three cases replace it after the
        // release, and the last one must keep it.
        updateSettings(settings, [](Settings& s) { s.name = "Ana"; });
        file.hold->release();
        c.change(settings, given);
        EXPECT_EQ(file.storedJson("cw.settings.v1"), c.expected);
    }
}

TEST(DamagedCopyKey, IsTheKeyAndTheUtcTimeInBasicForm) {
    using namespace std::chrono;
    EXPECT_EQ(damagedCopyKey("cw.progress.v1", morning()),
              "damaged.cw.progress.v1.20261220T081500Z");
    // Parts of a second are cut off, not rounded: 59.999 seconds gives 59.
    EXPECT_EQ(damagedCopyKey("cw.settings.v1",
                             sys_days{year{2027} / 1 / 2} + seconds{59} + milliseconds{999}),
              "damaged.cw.settings.v1.20270102T000059Z");
}

TEST_F(PersistedStoreTest, ReadsTheStoredTextOnlyOnce) {
    auto settings = createSettingsStore(*kv);
    // Written behind the store's back after it was built, so the record in memory still has the
    // default 15.
    kv->set("cw.settings.v1", R"({"keyerWpm":30})");
    EXPECT_EQ(settings.get()->keyerWpm, 15);
}

TEST_F(PersistedStoreTest, EverySetWritesAndNotifiesInSubscriptionOrder) {
    auto settings = createSettingsStore(*kv);
    std::vector<std::string> calls;
    auto unsubscribeA = settings.subscribe([&] { calls.push_back("a"); });
    auto unsubscribeB = settings.subscribe([&] { calls.push_back("b"); });
    settings.subscribe([&] { calls.push_back("c"); });

    const auto before = settings.get();
    // Setting an equal record still writes, here the defaults for the first time, and still calls
    // each subscriber. There is no check that would skip a change without effect.
    settings.set([](const Settings& s) { return s; }); // the same record again
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(storedJson("cw.settings.v1"), settingsToJson(Settings{}));
    // This compares the pointers, not the records. Whoever kept the earlier pointer still holds a
    // whole, unchanged record.
    EXPECT_NE(settings.get(), before) << "an update builds a new record";
    EXPECT_EQ(*settings.get(), *before);

    settings.set(settings.get()); // the very same record object
    EXPECT_EQ(calls.size(), 6u);

    unsubscribeB();
    unsubscribeB(); // a second call does nothing
    calls.clear();
    Settings loud;
    loud.volume = 0.9;
    settings.set(loud);
    // Taking b out of the middle leaves a and c in their order.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(storedJson("cw.settings.v1")["volume"], 0.9);
    unsubscribeA();
}

TEST_F(PersistedStoreTest, ASubscriberMayUnsubscribeWhileBeingCalled) {
    auto settings = createSettingsStore(*kv);
    int first = 0, second = 0;
    std::function<void()> stopSecond;
    // The callback refers to both functions, so they are declared first, and it is not called
    // until both are set. It goes on using its captures after stopFirst(), so the store must keep
    // a callback alive while it runs.
    std::function<void()> stopFirst = settings.subscribe([&] {
        ++first;
        stopFirst();
        stopSecond();
    });
    stopSecond = settings.subscribe([&] { ++second; });
    updateSettings(settings, [](Settings& s) { s.mode = IambicMode::A; });
    // Both subscriptions are gone by now, so this change calls neither and first stays at 1.
    updateSettings(settings, [](Settings& s) { s.mode = IambicMode::B; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "removed before its turn came";
}

TEST_F(PersistedStoreTest, UnsubscribingAfterTheStoreIsGoneIsHarmless) {
    std::function<void()> unsubscribe;
    {
        auto settings = createSettingsStore(*kv);
        // The function outlives its store, so it has to notice that the store is gone instead of
        // reaching into it.
        unsubscribe = settings.subscribe([] {});
    }
    unsubscribe();
}

TEST(RecordJson, FieldsAreWrittenInTheirRecordOrder) {
    const auto keysOf = [](const Json& j) {
        std::vector<std::string> names;
        for (const auto& [k, v] : j.items())
            names.push_back(k);
        return names;
    };
    // Json has to keep names in the order they were added and not sort them: keyerWpm stands
    // before charGapUnits. Moving a field would change the text written for a record.
    EXPECT_EQ(keysOf(settingsToJson(Settings{})),
              (std::vector<std::string>{"keyerWpm",   "listenWpm",    "effectiveWpm", "toneHz",
                                        "volume",     "mode",         "swapPaddles",  "dotKey",
                                        "dashKey",    "charGapUnits", "wordGapUnits", "kochLesson",
                                        "groupSize",  "groupCount",   "myCall",       "name",
                                        "onboarded",  "unlockAll",    "examOpen",     "autoAdvance",
                                        "shareUsage", "shareRanking"}));
    ProgressRecord p;
    p.chars["A"] = {1, 2, 3, 4, {1, 0}};
    p.items["alfabeto"]["E"] = {1, 2, 3, 4};
    p.sessions.push_back({"2026-12-20T05:00:00.000Z", "koch", "Lição 2", 0.75, 18, 40, 61});
    p.seconds = 61;
    // The distinct values expose swapped fields: 1, 2, 3, 4 are rxOk, rxTotal, txOk, txTotal for a
    // character, but rx, tx, rxMiss, txMiss for an item.
    EXPECT_EQ(progressToJson(p).dump(),
              R"({"chars":{"A":{"rxOk":1,"rxTotal":2,"txOk":3,"txTotal":4,"recent":[1,0]}},)"
              R"("items":{"alfabeto":{"E":{"rx":1,"tx":2,"rxMiss":3,"txMiss":4}}},)"
              R"("sessions":[{"date":"2026-12-20T05:00:00.000Z","kind":"koch",)"
              R"("detail":"Lição 2","accuracy":0.75,"wpm":18,"chars":40,"seconds":61}],)"
              R"("seconds":61})");
    EXPECT_EQ(progressFromJson(progressToJson(p)), p);
}

// The progress record has one writer, its text; reading that text gives the record back.
TEST(RecordJson, ProgressTextReadsBackAsTheRecordItWasWrittenFrom) {
    ProgressRecord p;
    p.chars["<SK>"] = {0, 3, 1, 1, {0, 1, 0, 0}};
    p.chars["\""] = {1, 1, 0, 0, {1}};
    // A quote, a backslash, a tab and a control byte need escapes in a JSON name; written raw they
    // would break the text.
    p.items["nome"]["JOÃO \\ \"Zé\"\t\x01"] = {2, 0, 1, 0};
    // Indexing creates the stage without items. It must come back as an empty entry and not
    // vanish.
    p.items["vazia"];
    p.sessions.push_back({"2026-12-20T05:00:00.000Z", "transmissao", "Frases · enviar\n\xff\xc3",
                          1.0 / 3, 17.5, 12, 0});
    // Numbers at the edges: a tiny fraction, a huge value, a negative count and the largest int.
    // They need enough digits in the text to come back equal, as does 1.0 / 3 above.
    p.sessions.push_back({"d", "koch", "", 0.0001, 1e21, -4, 2147483647});
    p.seconds = 1e-7;
    const ProgressRecord read = progressFromJson(Json::parse(progressToText(p)));
    ProgressRecord expected = p;
    // The bytes 0xff and 0xc3 each become a U+FFFD of their own, which is the one difference
    // expected after reading back.
    expected.sessions[0].detail = "Frases · enviar\n\xef\xbf\xbd\xef\xbf\xbd"; // invalid UTF-8
    EXPECT_EQ(read, expected);
    EXPECT_EQ(progressToText(ProgressRecord{}),
              R"({"chars":{},"items":{},"sessions":[],"seconds":0})");
}

// A session's keying-rhythm score is stored after its other fields when it was measured and
// not at all when it was not, so that records from before it existed keep their text.
TEST(RecordJson, KnKeptUnderItsOldSignReadsBackUnderItsOwnName) {
    // Before KN had an item of its own it was kept as "(", the sign that shares its pattern.
    const ProgressRecord read = progressFromJson(Json::parse(
        R"({"items":{"sinais":{"(":{"rx":3,"tx":2,"rxMiss":1,"txMiss":4},"?":{"rx":1}},)"
        R"("abreviacoes":{"(":{"rx":5}}}})"));
    const auto& signs = read.items.at("sinais");
    // The rename happens while reading, and the four counters move over unchanged.
    EXPECT_EQ(signs.at("<KN>"), (ItemStats{.rx = 3, .tx = 2, .rxMiss = 1, .txMiss = 4}));
    // If the old entry stayed, the same results would appear under two names.
    EXPECT_FALSE(signs.contains("("));
    EXPECT_EQ(signs.at("?").rx, 1);
    // Only the signs stage renamed it.
    EXPECT_EQ(read.items.at("abreviacoes").at("(").rx, 5);

    // A record that has both (results under the old name written by an older copy after the
    // new one) keeps the sum of them.
    const ProgressRecord both = progressFromJson(
        Json::parse(R"({"items":{"sinais":{"(":{"rx":3,"tx":1},"<KN>":{"rx":2,"txMiss":1}}}})"));
    // The sum goes counter by counter: rx 3 + 2 = 5, tx 1 + 0 = 1, txMiss 0 + 1 = 1.
    EXPECT_EQ(both.items.at("sinais").at("<KN>"), (ItemStats{.rx = 5, .tx = 1, .txMiss = 1}));
    EXPECT_EQ(both.items.at("sinais").size(), 1u);
}

TEST_F(PersistedStoreTest, ASessionsRhythmScoreIsStoredOnlyWhenMeasured) {
    const std::string older =
        R"({"chars":{},"items":{},"sessions":[{"date":"2026-12-19T20:00:00.000Z",)"
        R"("kind":"transmissao","detail":"Rádio","accuracy":0.5,"wpm":15,"chars":20,)"
        R"("seconds":40}],"seconds":40})";
    kv->set("cw.progress.v1", older);
    {
        auto progress = createProgressStore(*kv);
        ASSERT_EQ(progress.get()->sessions.size(), 1u);
        EXPECT_EQ(progress.get()->sessions[0].rhythm, std::nullopt);
        EXPECT_EQ(progressToText(*progress.get()), older) << "written back byte for byte";

        SessionEntry measured{"2026-12-20T08:20:00.000Z", "transmissao", "Rádio", 1, 15, 20, 30};
        measured.rhythm = 87;
        recordSession(progress, measured);
    }
    const std::string text = storedText("cw.progress.v1").value();
    EXPECT_NE(text.find(R"("chars":20,"seconds":30,"rhythm":87})"), std::string::npos) << text;
    // The first and the last occurrence are at the same place, so the word is in the text exactly
    // once.
    EXPECT_EQ(text.find("rhythm"), text.rfind("rhythm")) << "the older session has none";

    auto reopened = createProgressStore(*kv);
    ASSERT_EQ(reopened.get()->sessions.size(), 2u);
    EXPECT_EQ(reopened.get()->sessions[0].rhythm, 87); // newest first
    EXPECT_EQ(reopened.get()->sessions[1].rhythm, std::nullopt);

    // A value of the wrong kind reads as not measured.
    std::string odd = text;
    // The newest session comes first in the text, so the first 87 found is its score.
    odd.replace(odd.find("87"), 2, R"("alto")");
    EXPECT_EQ(progressFromJson(Json::parse(odd)).sessions[0].rhythm, std::nullopt);
}

// A QSO simulator session keeps its count of contacts after the other fields; a record of
// today's form, which has none, reads and writes back byte for byte around it.
TEST_F(PersistedStoreTest, AQsoSessionsContactsAreStoredOnlyWhereThereAreAny) {
    // Held in a string of its own so that it can be searched for whole in the text written later.
    const std::string olderSession =
        R"({"date":"2026-12-21T19:04:11.250Z","kind":"transmissao","detail":"Letras",)"
        R"("accuracy":0.8125,"wpm":15,"chars":48,"seconds":310,"rhythm":72})";
    const std::string today =
        R"({"chars":{},"items":{},"sessions":[)" + olderSession + R"(],"seconds":310})";
    kv->set("cw.progress.v1", today);
    {
        auto progress = createProgressStore(*kv);
        EXPECT_EQ(progress.get()->sessions[0].qsos, std::nullopt);
        EXPECT_EQ(progressToText(*progress.get()), today) << "written back byte for byte";
        SessionEntry simulated{"2027-01-03T21:00:00.000Z", "qso", "Chamar CQ", 0.75, 18, 0, 240};
        simulated.qsos = 3;
        recordSession(progress, simulated);
    }
    const std::string text = storedText("cw.progress.v1").value();
    // qsos closes the object, directly after seconds, because this session has no rhythm to write
    // between them.
    EXPECT_NE(text.find(R"("kind":"qso","detail":"Chamar CQ","accuracy":0.75,"wpm":18,)"
                        R"("chars":0,"seconds":240,"qsos":3})"),
              std::string::npos)
        << text;
    // The bracket fixes the place as well: the older session, unchanged, is the last in the list.
    EXPECT_NE(text.find(olderSession + "]"), std::string::npos)
        << "the older session is as it was: " << text;
    EXPECT_EQ(text.find("qsos"), text.rfind("qsos"));

    auto reopened = createProgressStore(*kv);
    ASSERT_EQ(reopened.get()->sessions.size(), 2u);
    EXPECT_EQ(reopened.get()->sessions[0].qsos, 3);
    EXPECT_EQ(reopened.get()->sessions[1].qsos, std::nullopt);
    // The two optional fields are independent: this session has a rhythm and no contacts, the
    // newer one the reverse.
    EXPECT_EQ(reopened.get()->sessions[1].rhythm, 72);
}

TEST_F(PersistedStoreTest, UnknownFieldsFollowTheKnownOnesInTheWrittenText) {
    kv->set("cw.progress.v1", R"({"future":{"a":[1]},"seconds":5,"note":"ç"})");
    auto progress = createProgressStore(*kv);
    // The unknown fields keep their own order, although seconds stood between them in the stored
    // text.
    EXPECT_EQ(progress.unknownFields(), Json::parse(R"({"future":{"a":[1]},"note":"ç"})"));
    recordSession(progress, {"d", "koch", "Lição 1", 1, 18, 5, 10});
    const std::string text = storedText("cw.progress.v1").value();
    // The known seconds becomes 5 + 10 = 15 and moves ahead of future, while the values of the
    // unknown fields are written back as they were.
    EXPECT_TRUE(text.ends_with(R"("seconds":15,"future":{"a":[1]},"note":"ç"})")) << text;
    resetProgress(progress);
    EXPECT_EQ(storedText("cw.progress.v1"), R"({"chars":{},"items":{},"sessions":[],"seconds":0})")
        << "a reset forgets them";
    // They are gone from the store as well as from the text, so a later change has none to write
    // back.
    EXPECT_EQ(progress.unknownFields(), Json::object());
}

} // namespace
} // namespace ritmora::state

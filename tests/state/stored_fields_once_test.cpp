// A stored record holds each of its fields once, whatever the field's default: a change to a
// field that the record leaves out while it is at its default (the kind of key, the band
// conditions) outlives a restart, and fields of a newer version are kept once.

#include "state/exam_json.h"
#include "state/ranking_cache.h"
#include "state/settings_fields.h"
#include "state/settings_json.h"
#include "state/settings_store.h"
#include "state/sqlite_key_value_store.h"
#include "state/store_keys.h"
#include "temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace ritmora::state {
namespace {

using testing::TempDir;

// The top-level keys of a stored text as written, duplicates included (parsing keeps one).
std::vector<std::string> keysAsWritten(const std::string& text) {
    std::vector<std::string> keys;
    const Json whole = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1)
            keys.push_back(parsed.get<std::string>());
        return true;
    });
    EXPECT_TRUE(whole.is_object()) << text;
    return keys;
}

void expectEachKeyOnce(const std::string& text) {
    const std::vector<std::string> keys = keysAsWritten(text);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << text;
}

// A value of one settings field: 0 its default, 1 and 2 two others (the same one when the field
// has only two values), all within the field's range.
template <class Row>
typename Row::Value fieldValue(const Row& row, int which) {
    using T = typename Row::Value;
    using Rule = typename Row::Rule;
    const T byDefault = Settings{}.*row.member;
    if (which == 0)
        return byDefault;
    if constexpr (std::is_same_v<Rule, NumberRange>) {
        const NumberRange& r = row.rule;
        std::vector<double> others;
        for (const double v : {r.max, r.min, r.min + r.step, r.max - r.step})
            if (v != static_cast<double>(byDefault) && std::ranges::find(others, v) == others.end())
                others.push_back(v);
        return static_cast<T>(others.at(static_cast<std::size_t>(which - 1)));
    } else if constexpr (std::is_same_v<Rule, StoredNames>) {
        std::vector<std::size_t> others; // from the last name back
        for (std::size_t i = row.rule.names.size(); i-- > 0;)
            if (i != static_cast<std::size_t>(byDefault))
                others.push_back(i);
        return static_cast<T>(others.at(std::min<std::size_t>(which - 1, others.size() - 1)));
    } else if constexpr (std::is_same_v<T, bool>) {
        return !byDefault;
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return byDefault + "·" + std::to_string(which);
    }
}

// Every field of the table at its value number `which`.
Settings everyFieldAt(int which) {
    Settings s;
    forEachField(fieldsOf<Settings>,
                 [&](const auto& row) { s.*row.member = fieldValue(row, which); });
    return s;
}

// The record as a patch of all its fields, as the settings screen sends one field.
Json patchOf(const Settings& s) {
    Json patch = Json::object();
    forEachField(fieldsOf<Settings>,
                 [&](const auto& row) { patch[row.name] = settingJson(s, row.name); });
    return patch;
}

void expectSameFields(const Settings& read, const Settings& expected) {
    forEachField(fieldsOf<Settings>, [&](const auto& row) {
        EXPECT_EQ(settingJson(read, row.name), settingJson(expected, row.name)) << row.name;
    });
}

class StoredFieldsOnceTest : public ::testing::Test {
protected:
    // The stored text and the store over the database file opened anew, as the next run has them.
    std::string storedText() {
        return SqliteKeyValueStore::open(dir.db())->get(keys::settings).value_or("(nothing)");
    }
    Settings readAnew() {
        const auto reopened = SqliteKeyValueStore::open(dir.db());
        return *createSettingsStore(*reopened).get();
    }

    TempDir dir;
    std::unique_ptr<SqliteKeyValueStore> kv = SqliteKeyValueStore::open(dir.db());
};

TEST_F(StoredFieldsOnceTest, EveryChangeOfEverySettingOutlivesARestart) {
    for (const int which : {0, 1, 2})
        ASSERT_EQ(withinRanges(everyFieldAt(which), Settings{}), everyFieldAt(which)) << which;
    ASSERT_NE(everyFieldAt(1), everyFieldAt(2));

    const struct {
        const char* what;
        int first, last;
    } sequences[] = {
        {"another value, then the default", 2, 0},
        {"the default, then another value", 0, 2},
    };
    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        kv->remove(keys::settings);
        createSettingsStore(*kv).set(everyFieldAt(1)); // an earlier run chose these
        {
            auto settings = createSettingsStore(*kv);
            expectSameFields(*settings.get(), everyFieldAt(1));
            updateSettings(settings, patchOf(everyFieldAt(sequence.first)));
            updateSettings(settings, patchOf(everyFieldAt(sequence.last)));
        }
        expectSameFields(readAnew(), everyFieldAt(sequence.last));
        expectEachKeyOnce(storedText());
    }
}

// Texts stored by older and newer versions, and one with a key twice: the last of a repeated
// key is the one read, and every change to a field left out at its default outlives a restart.
TEST_F(StoredFieldsOnceTest, StoredTextsOfOtherVersionsTakeChangesAndKeepTheirUnknownFields) {
    const struct {
        const char* what;
        const char* stored;
        const char* keyer;   // as read at first
        const char* unknown; // the fields kept for a newer version, as JSON
    } cases[] = {
        {"an older version, without the newer fields",
         R"({"keyerWpm":22,"myCall":"PY2XYZ","onboarded":true})", "iambic", "{}"},
        {"a newer version, with a field unknown here",
         R"({"keyerWpm":22,"keyer":"bug","bandOn":true,"futureField":{"level":[1,2]},)"
         R"("bandQrm":true})",
         "bug", R"({"futureField":{"level":[1,2]}})"},
        {"a key twice, and an unknown key twice",
         R"({"keyer":"bug","keyerWpm":22,"future":1,"bandOn":true,"keyer":"straight",)"
         R"("future":[2]})",
         "straight", R"({"future":[2]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kv->set(keys::settings, c.stored);
        {
            auto settings = createSettingsStore(*kv);
            EXPECT_EQ(settingJson(*settings.get(), "keyer"), c.keyer);
            EXPECT_EQ(settings.get()->keyerWpm, 22);
            updateSettings(settings, Json::parse(R"({"keyer":"ultimatic","bandOn":true,)"
                                                 R"("bandSnrDb":3})"));
            updateSettings(settings, Json::parse(R"({"keyer":"iambic","bandOn":false})"));
        }
        const Settings read = readAnew();
        EXPECT_EQ(settingJson(read, "keyer"), "iambic");
        EXPECT_FALSE(read.bandOn);
        EXPECT_EQ(read.bandSnrDb, 3);
        EXPECT_EQ(read.keyerWpm, 22) << "an untouched field keeps its stored value";

        const std::string text = storedText();
        expectEachKeyOnce(text);
        const auto reopened = SqliteKeyValueStore::open(dir.db());
        EXPECT_EQ(createSettingsStore(*reopened).unknownFields(), Json::parse(c.unknown));
    }
}

// Exam and ranking records know their fields from their defaults' JSON: every field they have is
// written, whatever its value.
TEST(StoredFieldsOnce, ExamAndRankingRecordsWriteEveryFieldWhateverItsValue) {
    ExamRecord exam;
    exam.attempts.push_back({"2026-12-20T08:00:00.000Z", 0.9, 0.95, true});
    exam.certificate = Certificate{"id", "Ana", "PY2XYZ", "2026-12-20", 0.9, 0.95, "1.0"};
    EXPECT_EQ(keysAsWritten(examToJson(exam).dump()),
              keysAsWritten(examToJson(ExamRecord{}).dump()));

    RankingCache ranking;
    ranking.rows.push_back(RankingRow{.pos = 1, .call = "PY2XYZ"});
    ranking.at = "2026-12-20T08:00:00.000Z";
    EXPECT_EQ(keysAsWritten(rankingToJson(ranking).dump()),
              keysAsWritten(rankingToJson(RankingCache{}).dump()));
}

} // namespace
} // namespace ritmora::state

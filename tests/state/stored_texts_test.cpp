// The stored form of the settings and progress records stays what earlier versions wrote: the
// files in stored_texts/ hold, byte for byte, texts found in a store and what the stores of an
// earlier version wrote for them and for records built here.

#include "state/progress_store.h"
#include "state/settings_store.h"
#include "state/sqlite_key_value_store.h"
#include "state/store_keys.h"
#include "temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace ritmora::state {
namespace {

using testing::TempDir;

std::string storedText(const std::string& file) {
    std::ifstream in(std::string(RITMORA_STORED_TEXTS) + "/" + file, std::ios::binary);
    if (!in)
        ADD_FAILURE() << "missing " << file;
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string_view keyOf(const std::string& name) {
    return name.starts_with("settings") ? keys::settings : keys::progress;
}

class StoredTextsTest : public ::testing::Test {
protected:
    // The text under `key` in the database file after the stores wrote, as the next run reads it.
    std::string written(std::string_view key) {
        return SqliteKeyValueStore::open(dir.db())->get(key).value_or("(nothing written)");
    }

    // Reads `text` as a store would at start-up and writes the record back unchanged.
    std::string writtenBack(std::string_view key, const std::string& text) {
        kv->set(key, text);
        if (key == keys::settings) {
            auto store = createSettingsStore(*kv);
            store.set(store.get());
        } else {
            auto store = createProgressStore(*kv);
            store.set(store.get());
        }
        return written(key);
    }

    TempDir dir;
    std::unique_ptr<SqliteKeyValueStore> kv = SqliteKeyValueStore::open(dir.db());
};

TEST_F(StoredTextsTest, TextsTheStoresWroteReadAndWriteBackUnchanged) {
    for (const std::string name :
         {"settings_defaults", "settings_every_field", "settings_awkward_values", "progress_empty",
          "progress_typical", "progress_awkward_values"}) {
        SCOPED_TRACE(name);
        const std::string text = storedText(name + ".written.json");
        EXPECT_EQ(writtenBack(keyOf(name), text), text);
    }
}

// Older, newer, partial and damaged texts: completed from the defaults, unknown fields kept
// after the known ones, exactly as before. A field the record writes only once it differs from
// its default is the record's own, written in its place or not at all; a repeated key is
// written once, with its last value.
TEST_F(StoredTextsTest, TextsFoundInAStoreAreWrittenBackAsBefore) {
    for (const std::string name :
         {"settings_older_version", "settings_call_only", "settings_newer_version",
          "settings_key_twice", "progress_items_only", "progress_wrong_types",
          "progress_unknown_fields", "progress_partial_stats", "progress_key_twice"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(writtenBack(keyOf(name), storedText(name + ".stored.json")),
                  storedText(name + ".written.json"));
    }
}

TEST_F(StoredTextsTest, SettingsAreWrittenAsBefore) {
    const struct {
        const char* file;
        std::function<void(Settings&)> change;
    } cases[] = {
        {"settings_defaults.written.json", [](Settings&) {}},
        {"settings_every_field.written.json",
         [](Settings& s) {
             s.keyerWpm = 22;
             s.listenWpm = 20;
             s.effectiveWpm = 12;
             s.toneHz = 650;
             s.volume = 0.37;
             s.mode = IambicMode::A;
             s.swapPaddles = true;
             s.dotKey = "ControlLeft";
             s.dashKey = "Ctrl+KeyC";
             s.charGapUnits = 2.25;
             s.wordGapUnits = 6.5;
             s.kochLesson = 12;
             s.groupSize = 6;
             s.groupCount = 20;
             s.myCall = "PY2XYZ/P";
             s.name = "José";
             s.onboarded = s.unlockAll = s.examOpen = true;
             s.autoAdvance = s.shareUsage = s.shareRanking = false;
         }},
        {"settings_awkward_values.written.json",
         [](Settings& s) {
             // The ends of every range, a fraction with no short form, and text to escape.
             s.keyerWpm = 5;
             s.listenWpm = 40;
             s.effectiveWpm = 3;
             s.toneHz = 437.5;
             s.volume = 1.0 / 3;
             s.charGapUnits = 3.5;
             s.wordGapUnits = 4;
             s.kochLesson = 40;
             s.groupSize = 2;
             s.groupCount = 5;
             s.name = "Zé \"Doido\" \\ da\tSilva\n\x01 ção 📻";
             s.dotKey = "ShiftRight";
             s.dashKey = "Numpad5";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        kv->remove(keys::settings);
        auto settings = createSettingsStore(*kv);
        updateSettings(settings, c.change);
        EXPECT_EQ(written(keys::settings), storedText(c.file));
    }
}

TEST_F(StoredTextsTest, ProgressIsWrittenAsBefore) {
    ProgressRecord typical;
    typical.chars["A"] = {
        12, 14, 3, 5, {1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}};
    typical.chars["E"] = {30, 30, 0, 0, {1, 1, 1}};
    typical.chars["<AR>"] = {0, 0, 2, 4, {0, 1, 0, 1}};
    typical.chars["?"] = {1, 2, 0, 0, {0, 1}};
    typical.items["alfabeto"]["E"] = {5, 3, 1, 0};
    typical.items["alfabeto"]["T"] = {4, 0, 2, 0};
    typical.items["indicativo"]["PY2XYZ"] = {0, 2, 0, 1};
    typical.sessions = {
        {"2026-12-21T19:04:11.250Z", "transmissao", "Letras", 0.8125, 15, 48, 310},
        {"2026-12-20T05:00:00.000Z", "koch", "Lição 2", 0.75, 18, 40, 61},
        {"2026-12-19T22:30:00.000Z", "trilha", "Letras · ouvir", 1, 18, 12, 95},
    };
    typical.seconds = 466;

    // Keys and texts to escape, invalid UTF-8, an empty stage, numbers at the edges of their
    // short forms.
    ProgressRecord awkward;
    awkward.chars["<SK>"] = {0, 3, 1, 1, {0, 1, 0, 0}};
    awkward.chars["\""] = {1, 1, 0, 0, {1}};
    awkward.items["nome"]["JOÃO \\ \"Zé\"\t\x01"] = {2, 0, 1, 0};
    awkward.items["vazia"];
    awkward.sessions = {
        {"2026-12-20T05:00:00.000Z", "transmissao", "Frases · enviar\n\xff\xc3", 1.0 / 3, 17.5, 12,
         0},
        {"d", "koch", "", 0.0001, 1e21, -4, 2147483647},
    };
    awkward.seconds = 1e-7;

    const struct {
        const char* file;
        ProgressRecord record;
    } cases[] = {
        {"progress_empty.written.json", {}},
        {"progress_typical.written.json", typical},
        {"progress_awkward_values.written.json", awkward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto progress = createProgressStore(*kv);
        progress.set(c.record);
        EXPECT_EQ(written(keys::progress), storedText(c.file));
    }
}

} // namespace
} // namespace ritmora::state

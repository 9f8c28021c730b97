// Numbers in the settings stay within the ranges of their controls, whether read from a
// damaged stored record or patched in: the engine and the exercises never see a speed of 0
// or a lesson beyond the last.

#include "state/settings_fields.h"
#include "state/settings_json.h"
#include "state/settings_store.h"
#include "state/sqlite_key_value_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <limits>

namespace ritmora::state {
namespace {

using testing::TempDir;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class SettingsFieldsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<SqliteKeyValueStore> kv = SqliteKeyValueStore::open(dir.db());
};

TEST_F(SettingsFieldsTest, DamagedStoredValuesReadAsUsableSettings) {
    const struct {
        const char* field;
        const char* stored; // JSON
        const char* read;   // JSON
    } cases[] = {
        {"keyerWpm", "0", "5"},
        {"keyerWpm", "1e-6", "5"},
        {"keyerWpm", "-5", "5"},
        {"keyerWpm", "1e9", "40"},
        {"keyerWpm", "22.5", "22.5"}, // between two steps of the slider: kept
        {"keyerWpm", R"("20")", "15"},
        {"keyerWpm", "null", "15"},
        {"keyerWpm", "true", "15"},
        {"keyerWpm", "[20]", "15"},
        {"keyerWpm", R"({"wpm":20})", "15"},
        {"listenWpm", "0", "5"},
        {"listenWpm", "1e-6", "5"},
        {"effectiveWpm", "0", "3"},
        {"effectiveWpm", "30", "18"}, // never above the character speed
        {"toneHz", "0", "300"},
        {"toneHz", "1e9", "1000"},
        {"volume", "-5", "0"},
        {"volume", "1e9", "1"},
        {"volume", "0.375", "0.375"},
        {"charGapUnits", "0", "1.5"},
        {"wordGapUnits", "1e9", "9"},
        {"kochLesson", "0", "1"},
        {"kochLesson", "-5", "1"},
        {"kochLesson", "1e9", "40"},
        {"kochLesson", "2.9", "2"},
        {"groupSize", "1e30", "8"},
        {"groupSize", "18446744073709551615", "8"},
        {"groupCount", "1e-6", "5"},
        {"groupCount", R"("15")", "15"},
        {"mode", R"("A")", R"("A")"},
        {"mode", R"("a")", R"("B")"},
        {"mode", R"("C")", R"("B")"},
        {"mode", "0", R"("B")"},
        {"keyer", R"("straight")", R"("straight")"},
        {"keyer", R"("Straight")", R"("iambic")"},
        {"keyer", "3", R"("iambic")"},
        {"swapPaddles", "1", "false"},
        {"myCall", "5", R"("")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " stored as " + c.stored);
        kv->set("cw.settings.v1", std::string("{\"") + c.field + "\":" + c.stored + "}");
        auto settings = createSettingsStore(*kv);
        EXPECT_EQ(settingJson(*settings.get(), c.field), Json::parse(c.read));
    }

    // JSON text cannot hold an infinity: such a text is unreadable, and all its fields with it.
    kv->set("cw.settings.v1", R"({"keyerWpm":1e999,"myCall":"PY2XYZ"})");
    EXPECT_EQ(*createSettingsStore(*kv).get(), Settings{});
}

// The kind of key came after the first records: a record without it reads as the iambic keyer
// in its own mode, and is written back without it until another kind is chosen.
TEST_F(SettingsFieldsTest, TheKindOfKeyIsWrittenOnlyOnceChosen) {
    Settings older;
    older.mode = IambicMode::A;
    const Json written = settingsToJson(older);
    EXPECT_FALSE(written.contains("keyer"));
    const Settings read = settingsFromJson(written, Settings{});
    EXPECT_EQ(read.keyer, KeyerStyle::Iambic);
    EXPECT_EQ(read.mode, IambicMode::A);

    Settings bug = older;
    bug.keyer = KeyerStyle::Bug;
    EXPECT_EQ(settingsToJson(bug).at("keyer"), "bug");
    EXPECT_EQ(settingsFromJson(settingsToJson(bug), Settings{}), bug);
    EXPECT_EQ(settingJson(older, "keyer"), "iambic");
}

// The band conditions came after the first records: each of their fields is written only while
// it differs from its default, and reads back as written; a stored value out of range is kept
// within the control's.
TEST_F(SettingsFieldsTest, BandConditionsAreWrittenOnlyOnceChanged) {
    const char* fields[] = {"bandOn",        "bandSnrDb", "bandQsbDepth",
                            "bandQsbPeriod", "bandQrm",   "bandChirp"};
    const Json defaults = settingsToJson(Settings{});
    for (const char* f : fields)
        EXPECT_FALSE(defaults.contains(f)) << f;

    Settings changed;
    changed.bandOn = true;
    changed.bandSnrDb = -3;
    changed.bandQsbDepth = 0.5;
    changed.bandQsbPeriod = 12;
    changed.bandQrm = true;
    changed.bandChirp = true;
    const Json written = settingsToJson(changed);
    for (const char* f : fields)
        EXPECT_TRUE(written.contains(f)) << f;
    EXPECT_EQ(settingsFromJson(written, Settings{}), changed);

    // One changed field alone is the only one written; set back to its default, it goes.
    Settings snr;
    snr.bandSnrDb = 0;
    EXPECT_EQ(settingsToJson(snr).size(), defaults.size() + 1);
    snr.bandSnrDb = Settings{}.bandSnrDb;
    EXPECT_EQ(settingsToJson(snr), defaults);

    const Settings clamped = settingsFromJson(
        Json::parse(R"({"bandSnrDb":-40,"bandQsbDepth":3,"bandQsbPeriod":0})"), Settings{});
    EXPECT_EQ(clamped.bandSnrDb, -6);
    EXPECT_EQ(clamped.bandQsbDepth, 1);
    EXPECT_EQ(clamped.bandQsbPeriod, 2);
}

TEST_F(SettingsFieldsTest, PatchesStayWithinTheRanges) {
    auto settings = createSettingsStore(*kv);
    updateSettings(settings, Json{{"keyerWpm", 0}, {"toneHz", 1e9}, {"groupSize", -3}});
    EXPECT_EQ(settings.get()->keyerWpm, 5);
    EXPECT_EQ(settings.get()->toneHz, 1000);
    EXPECT_EQ(settings.get()->groupSize, 2);

    // A number that is not finite leaves the setting as it was.
    updateSettings(settings, Json{{"keyerWpm", nan}, {"listenWpm", inf}, {"volume", -inf}});
    updateSettings(settings, [](Settings& s) {
        s.toneHz = nan;
        s.charGapUnits = inf;
    });
    EXPECT_EQ(settings.get()->keyerWpm, 5);
    EXPECT_EQ(settings.get()->listenWpm, 18);
    EXPECT_EQ(settings.get()->volume, 0.5);
    EXPECT_EQ(settings.get()->toneHz, 1000);
    EXPECT_EQ(settings.get()->charGapUnits, 2);

    updateSettings(settings, [](Settings& s) { s.kochLesson = 41; });
    EXPECT_EQ(settings.get()->kochLesson, 40);
}

// The effective speed's range ends at the character speed, whatever order a patch names them in.
TEST_F(SettingsFieldsTest, TheEffectiveSpeedFollowsTheCharacterSpeed) {
    const struct {
        const char* patch;
        double listen, effective;
    } cases[] = {
        {R"({"listenWpm":8})", 8, 8},
        {R"({"effectiveWpm":30})", 18, 18},
        {R"({"effectiveWpm":20,"listenWpm":25})", 25, 20},
        {R"({"listenWpm":25,"effectiveWpm":20})", 25, 20},
        {R"({"listenWpm":12,"effectiveWpm":14})", 12, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patch);
        kv->remove("cw.settings.v1");
        auto settings = createSettingsStore(*kv);
        updateSettings(settings, Json::parse(c.patch));
        EXPECT_EQ(settings.get()->listenWpm, c.listen);
        EXPECT_EQ(settings.get()->effectiveWpm, c.effective);
    }
}

TEST(SettingsFields, EveryDefaultLiesWithinItsRange) {
    const Settings defaults;
    forEachField(fieldsOf<Settings>, [&](const auto& row) {
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(row)>::Rule,
                                     NumberRange>) {
            SCOPED_TRACE(row.name);
            EXPECT_LE(row.rule.min, defaults.*row.member);
            EXPECT_GE(row.rule.max, defaults.*row.member);
        }
    });
    EXPECT_EQ(withinRanges(defaults, defaults), defaults);
}

} // namespace
} // namespace ritmora::state

/*
 * Checks the settings screen's logic apart from its QML: conversions between stored values and
 * shown figures, the callsign button, the fixed hints and the slider ranges. The listening speeds
 * are tested through a real settings store over memory, because one change there has to adjust a
 * second field. The remaining tests call functions on plain values and need no store.
 */
#include "setup/settings_screen.h"
#include "state/memory_key_value_store.h"
#include "state/settings_ranges.h"
#include "state/settings_store.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ritmora::setup {
namespace {

using namespace state;

TEST(SettingsScreen, VolumeAsAWholePercentage) {
    // Halves round up, so 0.375 shows as 38 and 0.005 as 1. The 0.29 guards against cutting off
    // decimals: in binary, 0.29 times 100 falls just short of 29 and would show as 28.
    const std::pair<double, int> shown[] = {{0.375, 38}, {0.37, 37}, {0.5, 50},  {0, 0},
                                            {1, 100},    {0.004, 0}, {0.005, 1}, {0.29, 29}};
    for (const auto& [volume, percent] : shown)
        EXPECT_EQ(volumePercent(volume), percent) << volume;
    // Each whole percentage must survive being stored and read back, or the slider would jump
    // after being set.
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(volumePercent(volumeFromPercent(percent)), percent) << percent;
    EXPECT_DOUBLE_EQ(volumeFromPercent(37), 0.37);
}

TEST(SettingsScreen, ListenSpeedPullsTheEffectiveSpeedDown) {
    MemoryKeyValueStore storage;
    SettingsStore store = createSettingsStore(storage);
    ASSERT_EQ(store.get()->effectiveWpm, 10);
    int changes = 0;
    const auto unsubscribe = store.subscribe([&] { ++changes; });

    // The effective speed follows the listening speed down but not up again: it starts at 10,
    // drops to 8 with the first step and stays there when listening rises to 20. The 3 is raised
    // to 5, and the effective speed falls to that 5, not to 3.
    const std::tuple<double, double, double> steps[] = {
        // listen speed set, then listen and effective speed read back
        {8, 8, 8},
        {20, 20, 8},
        {3, 5, 5}, // below the slider: kept at its bottom
        {40, 40, 5}};
    for (const auto& [listen, wantListen, wantEffective] : steps) {
        // Only the listening speed is written here, so whatever happens to the effective speed
        // comes from the store. The capture makes a copy under a new name because structured
        // bindings could not be captured directly before C++20.
        updateSettings(store, [wpm = listen](Settings& s) { s.listenWpm = wpm; });
        EXPECT_EQ(store.get()->listenWpm, wantListen) << listen;
        EXPECT_EQ(store.get()->effectiveWpm, wantEffective) << listen;
        EXPECT_EQ(effectiveWpmRange(store.get()->listenWpm).max, wantListen) << listen;
    }
    // Were the second field adjusted by a separate update, subscribers would be told more often
    // than once for each step.
    EXPECT_EQ(changes, 4); // one change each, both fields together
    unsubscribe();
}

TEST(SettingsScreen, CallsignSaveButton) {
    struct Case {
        const char* typed;
        const char* myCall;
        CallsignSave save;
        const char* label;
    };
    // The button depends on both texts: it appears only when they differ and the typed one is
    // either valid or empty. Emptying the field counts as a choice only if a callsign is stored,
    // so two empty texts offer nothing.
    const Case cases[] = {
        {"PU2ABC", "PU2ABC", CallsignSave::None, ""},
        {"", "", CallsignSave::None, ""},
        {"PU2ABD", "PU2ABC", CallsignSave::Save, "Salvar"},
        {"PU2ABC", "", CallsignSave::Save, "Salvar"},
        {"", "PU2ABC", CallsignSave::StayWithout, "Ficar sem indicativo"},
        {"PU2", "PU2ABC", CallsignSave::None, ""}, // an invalid callsign is never stored
        {"PU2ABC1", "", CallsignSave::None, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(callsignSave(c.typed, c.myCall), c.save) << c.typed << " / " << c.myCall;
        EXPECT_EQ(callsignSaveLabel(callsignSave(c.typed, c.myCall)), c.label) << c.typed;
    }
}

TEST(SettingsScreen, NameStoredTrimmed) {
    // Tabs and line breaks are trimmed like spaces, the space between two names stays, and a name
    // of spaces alone is stored as empty.
    const std::pair<const char*, const char*> cases[] = {
        {"  Ana Maria ", "Ana Maria"}, {"\tJosé\n", "José"}, {"   ", ""}, {"Ana", "Ana"}};
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(nameToStore(typed), stored) << '"' << typed << '"';
}

TEST(SettingsScreen, GapFiguresWithADecimalComma) {
    // Gaps between characters always show two decimals, those between words one, so 2 reads "2,00"
    // while 5 reads "5,0".
    const std::pair<double, const char*> charGaps[] = {
        {2, "2,00"}, {1.5, "1,50"}, {2.25, "2,25"}, {3.5, "3,50"}, {1.75, "1,75"}};
    for (const auto& [units, text] : charGaps)
        EXPECT_EQ(formatCharGapUnits(units), text) << units;
    const std::pair<double, const char*> wordGaps[] = {{5, "5,0"}, {4.5, "4,5"}, {9, "9,0"}};
    for (const auto& [units, text] : wordGaps)
        EXPECT_EQ(formatWordGapUnits(units), text) << units;
}

TEST(SettingsScreen, HintsNameThePersonalStages) {
    EXPECT_EQ(callsignFieldHint(),
              "Ainda não tem indicativo? Deixe em branco: a trilha usa o seu nome. Quando sair "
              "o indicativo, coloque aqui e a etapa \"Seu indicativo\" aparece na trilha.");
    EXPECT_EQ(nameFieldHint(),
              "O primeiro nome vira a etapa \"Seu nome\" da trilha, como em OP OLAVO.");
}

TEST(SettingsScreen, SliderRangesHoldTheDefaults) {
    const Settings defaults;
    // Two entries are not plain lookups. The effective speed's range depends on the default
    // listening speed, and the volume is compared as a percentage because that is what its slider
    // moves in.
    const std::pair<double, SliderRange> fields[] = {
        {defaults.keyerWpm, *sliderRangeOf("keyerWpm")},
        {defaults.listenWpm, *sliderRangeOf("listenWpm")},
        {defaults.effectiveWpm, effectiveWpmRange(defaults.listenWpm)},
        {defaults.toneHz, *sliderRangeOf("toneHz")},
        {double(volumePercent(defaults.volume)), volumePercentRange()},
        {defaults.charGapUnits, *sliderRangeOf("charGapUnits")},
        {defaults.wordGapUnits, *sliderRangeOf("wordGapUnits")},
        {double(defaults.groupSize), *sliderRangeOf("groupSize")},
        {double(defaults.groupCount), *sliderRangeOf("groupCount")},
    };
    for (const auto& [value, range] : fields) {
        EXPECT_GE(value, range.min);
        EXPECT_LE(value, range.max);
        // Every default sits on a step of its slider.
        const double steps = (value - range.min) / range.step;
        // A default on a step gives a whole number here. The comparison allows for tiny
        // floating-point errors, which a fractional step size can bring into the division.
        EXPECT_DOUBLE_EQ(steps, std::round(steps)) << value;
    }
}

} // namespace
} // namespace ritmora::setup

#pragma once
// The settings record's field table: every field's stored name and member, in stored order,
// and for numbers the range of the control that sets them. Reading, writing and patching the
// settings and their QML properties go through it, and the settings screen takes its bounds
// from it. A new setting is a member of Settings and one row here (and one line in
// LearnerSettings for QML).

#include "state/field_table.h"
#include "state/settings.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <tuple>

namespace ritmora::state {

// The range of the control that sets a number. A value read from the store or patched in is
// kept within [min, max] and, when `atMost` names an earlier field, at or below that field's
// value: the effective speed never exceeds the character speed, and lowering the character
// speed brings it down in the same change. `step` is the control's step; values between steps
// are kept as they are (a volume of 3/8 stays 0.375). A field added after records were first
// written sets `writtenWhenChanged`: its default is not written (see StoredNames).
struct NumberRange {
    double min;
    double max;
    double step;
    double Settings::*atMost = nullptr;
    bool writtenWhenChanged = false;
};

// A switch added after records were first written: written only once it differs from its
// default, so that a record stays as it was until the learner turns it.
struct WrittenWhenChanged {};

// An enumeration stored as a name: the value with number i as names[i]. A field added after
// records were first written sets `writtenWhenChosen`: its first value, the behaviour from
// before, is not written, so a record stays as it was until the learner chooses another.
struct StoredNames {
    std::span<const std::string_view> names;
    bool writtenWhenChosen = false;
};

inline constexpr std::string_view iambicModeNames[] = {"A", "B"};
inline constexpr std::string_view keyerStyleNames[] = {"iambic", "ultimatic", "singleLever",
                                                       "straight", "bug"};

template <>
inline constexpr auto fieldsOf<Settings> = std::tuple{
    field("keyerWpm", &Settings::keyerWpm, NumberRange{5, 40, 1}),
    field("listenWpm", &Settings::listenWpm, NumberRange{5, 40, 1}),
    field("effectiveWpm", &Settings::effectiveWpm, NumberRange{3, 40, 1, &Settings::listenWpm}),
    field("toneHz", &Settings::toneHz, NumberRange{300, 1000, 10}),
    field("volume", &Settings::volume, NumberRange{0, 1, 0.01}), // shown as 0 to 100 %
    field("mode", &Settings::mode, StoredNames{iambicModeNames}),
    field("swapPaddles", &Settings::swapPaddles),
    field("dotKey", &Settings::dotKey),
    field("dashKey", &Settings::dashKey),
    field("charGapUnits", &Settings::charGapUnits, NumberRange{1.5, 3.5, 0.25}),
    field("wordGapUnits", &Settings::wordGapUnits, NumberRange{4, 9, 0.5}),
    field("kochLesson", &Settings::kochLesson, NumberRange{1, 40, 1}),
    field("groupSize", &Settings::groupSize, NumberRange{2, 8, 1}),
    field("groupCount", &Settings::groupCount, NumberRange{5, 40, 1}),
    field("myCall", &Settings::myCall),
    field("name", &Settings::name),
    field("onboarded", &Settings::onboarded),
    field("unlockAll", &Settings::unlockAll),
    field("examOpen", &Settings::examOpen),
    field("autoAdvance", &Settings::autoAdvance),
    field("shareUsage", &Settings::shareUsage),
    field("shareRanking", &Settings::shareRanking),
    field("keyer", &Settings::keyer, StoredNames{keyerStyleNames, true}),
    field("bandOn", &Settings::bandOn, WrittenWhenChanged{}),
    field("bandSnrDb", &Settings::bandSnrDb, NumberRange{-6, 20, 1, nullptr, true}),
    field("bandQsbDepth", &Settings::bandQsbDepth, NumberRange{0, 1, 0.05, nullptr, true}),
    field("bandQsbPeriod", &Settings::bandQsbPeriod, NumberRange{2, 30, 1, nullptr, true}),
    field("bandQrm", &Settings::bandQrm, WrittenWhenChanged{}),
    field("bandChirp", &Settings::bandChirp, WrittenWhenChanged{}),
};

// `value` kept within the range, as the field's type; `record` gives the value of the field
// that `atMost` names. A whole-number field cuts a fraction toward zero.
template <class T>
T keptInRange(const NumberRange& range, double value, const Settings& record) {
    const double high = range.atMost ? std::min(range.max, record.*range.atMost) : range.max;
    return static_cast<T>(std::clamp(value, range.min, std::max(range.min, high)));
}

// The record with every number within its range; a number that is not finite takes the value
// it has in `fallback`.
Settings withinRanges(Settings settings, const Settings& fallback);

} // namespace ritmora::state

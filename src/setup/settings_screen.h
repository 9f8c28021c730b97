#pragma once
// The rules of the settings screen that are more than writing a value: the volume shown as a
// percentage, the callsign's save button, the name stored on leaving its field, the gap
// figures and the hints that name the personal stages.
//
// A change of the listening character speed brings the effective speed down with it in the
// same change: every settings patch keeps the effective speed at or below it.

#include <string>
#include <string_view>

namespace ritmora::setup {

// The stored fraction as the slider's whole percentage, halves up: 0.375 shows 38.
int volumePercent(double volume);

// The slider's percentage as stored: 37 becomes 0.37.
double volumeFromPercent(int percent);

enum class CallsignSave {
    None,        // nothing to save: the field holds the stored callsign, or an invalid one
    Save,        // "Salvar": store the typed callsign
    StayWithout, // "Ficar sem indicativo": store an empty callsign
};

// Offered when the typed value differs from `myCall` and is either a valid callsign or empty.
// An invalid callsign is never stored.
CallsignSave callsignSave(std::string_view typed, std::string_view myCall);

// The button's label; empty for CallsignSave::None.
std::string callsignSaveLabel(CallsignSave save);

// The name as stored when its field loses focus: without leading and trailing blanks.
std::string nameToStore(std::string_view typed);

// "2,00", "2,25": the character gap with two decimals.
std::string formatCharGapUnits(double units);

// "5,0", "7,5": the word gap with one decimal.
std::string formatWordGapUnits(double units);

// The hints under the callsign and name fields, naming the stages they add to the trail.
std::string callsignFieldHint();
std::string nameFieldHint();

} // namespace ritmora::setup

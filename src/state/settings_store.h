#pragma once
// The learner's settings kept under "cw.settings.v1", and the one way to change them.

#include "state/persisted_store.h"
#include "state/settings.h"

#include <functional>

namespace ritmora::state {

// Compiled once, with the members that read and write JSON, in settings_store.cpp.
extern template class PersistedStore<Settings>;
using SettingsStore = PersistedStore<Settings>;

RecordCodec<Settings> settingsCodec();
SettingsStore createSettingsStore(KeyValueStore& storage);

// Merges a patch into the current settings: the patch edits a copy of the current record
// (the fields it sets win, every other field is kept), numbers are kept within the ranges of
// their controls (a number that is not finite keeps its current value; a lower character
// speed brings a higher effective speed down with it), then one set writes and notifies.
void updateSettings(SettingsStore& store, const std::function<void(Settings&)>& patch);

// The same with a JSON object of the fields to change by their stored names, as a control or
// a bridge sends them. A patch field of the wrong type leaves that setting as it was.
void updateSettings(SettingsStore& store, const Json& patch);

} // namespace ritmora::state

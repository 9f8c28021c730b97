#include "state/settings_store.h"

#include "state/settings_json.h"
#include "state/store_keys.h"

namespace ritmora::state {

RecordCodec<Settings> settingsCodec() {
    return {&settingsToJson,
            [](const Json& merged, const Settings& d) { return settingsFromJson(merged, d); }};
}

SettingsStore createSettingsStore(KeyValueStore& storage) {
    return createPersistedStore(storage, std::string(keys::settings), Settings{}, settingsCodec());
}

void updateSettings(SettingsStore& store, const std::function<void(Settings&)>& patch) {
    store.set([&](const Settings& current) {
        Settings next = current;
        patch(next);
        return next;
    });
}

void updateSettings(SettingsStore& store, const Json& patch) {
    store.set([&](const Settings& current) {
        if (!patch.is_object())
            return current;
        Json merged = settingsToJson(current);
        for (const auto& [field, value] : patch.items())
            if (merged.contains(field))
                merged[field] = value;
        return settingsFromJson(merged, current);
    });
}

void updateListenWpm(SettingsStore& store, double listenWpm) {
    updateSettings(store, [&](Settings& s) {
        s.listenWpm = listenWpm;
        if (s.effectiveWpm > listenWpm)
            s.effectiveWpm = listenWpm;
    });
}

} // namespace ritmora::state

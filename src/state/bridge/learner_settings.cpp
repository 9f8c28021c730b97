/*
 * Carries settings between QML and the store as JSON: a patch becomes JSON text for
 * updateSettings, and a field is read back as JSON and turned into a QVariant.
 */
#include "state/bridge/learner_settings.h"

#include "state/settings_json.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ritmora::state {

LearnerSettings::LearnerSettings(ritmora::state::SettingsStore& store, QObject* parent)
    : StoreObserver(parent)
    , store_(&store) {
    watch(store.subscribe([this] { announce(); }));
}

void LearnerSettings::update(const QVariantMap& patch) {
    const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(patch)).toJson();
    // Exceptions are off: text that fails to parse gives a discarded value instead of a throw.
    const auto json = ritmora::state::Json::parse(text.toStdString(), nullptr, false);
    ritmora::state::updateSettings(*store_, json);
}

QVariant LearnerSettings::field(const char* name) const {
    const ritmora::state::Json value = ritmora::state::settingJson(settings(), name);
    if (value.is_boolean())
        return value.get<bool>();
    // Tested before is_number, which also holds for integers: 15 comes back as a qlonglong, 15.5
    // as a double.
    if (value.is_number_integer())
        return value.get<qlonglong>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return {};
}

} // namespace ritmora::state

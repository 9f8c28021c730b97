/*
 * Caches the stages built for one pair of callsign and name, and tells readers when that pair
 * changes. The two keys work separately: builtFor_ decides on a rebuild at each read,
 * announcedFor_ decides on the signal, so a settings change that leaves both strings alone causes
 * neither. The learner owns the trail as a direct child, which is how a later call finds it again.
 */
#include "course/qml/learner_trail.h"

#include "course/curriculum.h"
#include "course/stage_lookup.h"

namespace ritmora::course {

LearnerTrail& LearnerTrail::of(state::LearnerStateBridge& learner) {
    if (auto* trail = learner.findChild<LearnerTrail*>(QString(), Qt::FindDirectChildrenOnly))
        return *trail;
    return *new LearnerTrail(*learner.settings(), &learner);
}

LearnerTrail::LearnerTrail(state::LearnerSettings& settings, QObject* parent)
    : LearnerTrail(
          settings,
          [](std::string_view callsign, std::string_view name) {
              return buildStages(callsign, name);
          },
          parent) {}

// currentKey reads settings_, so settings_ must stay declared before announcedFor_. Taking the key
// here keeps a first, unrelated settings change from being announced.
LearnerTrail::LearnerTrail(state::LearnerSettings& settings, Build build, QObject* parent)
    : QObject(parent)
    , settings_(&settings)
    , build_(std::move(build))
    , announcedFor_(currentKey()) {
    connect(settings_, &state::StoreObserver::changed, this, &LearnerTrail::follow);
}

LearnerTrail::Key LearnerTrail::currentKey() const {
    const state::Settings& settings = settings_->settings();
    return {settings.myCall, settings.name};
}

std::shared_ptr<const std::vector<Stage>> LearnerTrail::shared() const {
    Key key = currentKey();
    if (builtFor_ != key) {
        // A new vector replaces the pointer, so holders of the old one keep it unchanged.
        // builtFor_ is set after the build, so a build that throws is tried again on the next
        // read.
        stages_ = std::make_shared<const std::vector<Stage>>(build_(key.first, key.second));
        builtFor_ = std::move(key);
    }
    return stages_;
}

std::optional<Stage> LearnerTrail::find(std::string_view stageId) const {
    return findStage(stages(), stageId);
}

void LearnerTrail::follow() {
    Key key = currentKey();
    if (key == announcedFor_)
        return;
    announcedFor_ = std::move(key);
    emit changed();
}

} // namespace ritmora::course

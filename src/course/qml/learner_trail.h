#pragma once
// The learner's trail (the stages built from the callsign and the name), built once and shared
// by every screen and service of the learner. Building it copies the whole curriculum, so it is
// built again only when the callsign or the name changes; `changed` tells the readers that
// keep something taken from it (a stage, its items). Every reader reaches the same trail
// through the learner it already has: `LearnerTrail::of(learner)`. The application makes it
// with the learner, before any screen, so it follows each settings change before they do.
// Interface thread only.

#include "course/stage.h"
#include "state/bridge/learner_state_bridge.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ritmora::course {

class LearnerTrail : public QObject {
    Q_OBJECT

public:
    using Build =
        std::function<std::vector<Stage>(std::string_view callsign, std::string_view name)>;

    // The trail of `learner`'s settings, made as a child of `learner` when it has none yet.
    static LearnerTrail& of(state::LearnerStateBridge& learner);

    // Follows `settings`; `build` makes the trail (the curriculum's unless a test counts).
    explicit LearnerTrail(state::LearnerSettings& settings, QObject* parent = nullptr);
    LearnerTrail(state::LearnerSettings& settings, Build build, QObject* parent = nullptr);

    // The trail of the current callsign and name. The reference holds until they change.
    const std::vector<Stage>& stages() const { return *shared(); }
    // The same trail, kept whole for as long as it is held: for a reader that keeps pointers
    // to its stages across a change of the callsign or the name.
    std::shared_ptr<const std::vector<Stage>> shared() const;

    // The stage of the trail, or the bonus stage, by its identifier; none for an unknown one.
    std::optional<Stage> find(std::string_view stageId) const;

signals:
    // The callsign or the name changed, and with them the trail.
    void changed();

private:
    using Key = std::pair<std::string, std::string>; // callsign and name

    void follow();
    Key currentKey() const;

    state::LearnerSettings* settings_;
    Build build_;
    // Built on the first read and again when a read finds another callsign or name, so a
    // reader that hears of a settings change before the trail does still reads the new one.
    mutable std::optional<Key> builtFor_;
    mutable std::shared_ptr<const std::vector<Stage>> stages_;
    Key announcedFor_;
};

} // namespace ritmora::course

#pragma once
// What the content area of the application frame shows for the current route: the welcome
// until onboarding is finished, then the routed screen, and for a stage which stage, in
// which screen and with which number.

#include "course/stage.h"
#include "shell/screen_id.h"
#include "state/route_store.h"

#include <optional>
#include <vector>

namespace ritmora::shell {

enum class StageScreenKind {
    Regular,  // blocks of items: learn, listen, send
    Personal, // the learner's own callsign or name
};

// The stages point into the list handed to `chooseContent`, or at the bonus stage; they stay
// valid while that list lives.
struct StageContent {
    const course::Stage* stage = nullptr;
    StageScreenKind kind = StageScreenKind::Regular;
    int number = 0;                      // position in the trail from 1; 0 for the bonus stage
    const course::Stage* next = nullptr; // none after the last stage and for the bonus stage

    friend bool operator==(const StageContent&, const StageContent&) = default;
};

struct Content {
    bool onboarding = false; // the welcome fills the window; nothing else applies
    Screen screen = Screen::Trilha;
    std::optional<StageContent> stage; // only with Screen::Etapa

    friend bool operator==(const Content&, const Content&) = default;
};

// An unknown screen, an unknown stage and the administrator screen for someone else all show
// the trail map; the route itself is left as stored.
Content chooseContent(bool onboarded, const state::Route& route,
                      const std::vector<course::Stage>& stages, const course::Stage& bonus,
                      bool isAdministrator);

} // namespace ritmora::shell

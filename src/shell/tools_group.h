#pragma once
// Whether the sidebar's "Ferramentas" group is open. The learner's own choice, once made with
// the toggle, holds for the rest of the run whatever the screen; it is never stored.

#include "shell/screen_id.h"

#include <optional>

namespace ritmora::shell {

// Reference, progress, settings, administrator and about.
bool isToolsScreen(Screen screen);

// The explicit choice when there is one; otherwise open exactly on a tools screen. `shown` is
// the screen in the content area, so a route the frame does not honour opens nothing.
bool toolsGroupOpen(std::optional<bool> explicitChoice, Screen shown);

// The choice the toggle records: the opposite of what is shown when it is clicked.
inline bool toolsToggleChoice(bool shownOpen) {
    return !shownOpen;
}

} // namespace ritmora::shell

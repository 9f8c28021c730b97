/*
 * Decides whether the tools group is open, from the learner's choice or else from the screen
 * shown.
 */
#include "shell/tools_group.h"

namespace ritmora::shell {

bool isToolsScreen(Screen screen) {
    switch (screen) {
    case Screen::Referencia:
    case Screen::Progresso:
    case Screen::Ajustes:
    case Screen::Admin:
    case Screen::Sobre:
        return true;
    default:
        return false;
    }
}

bool toolsGroupOpen(std::optional<bool> explicitChoice, Screen shown) {
    // A choice of false also counts as a choice: it keeps the group closed even on a tools screen.
    return explicitChoice.value_or(isToolsScreen(shown));
}

} // namespace ritmora::shell

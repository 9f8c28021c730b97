/*
 * Resolves a stored route to something that can be shown, testing onboarding first, then the
 * screen and the right to see it, then the stage. A route that fails a later test yields a default
 * Content, which is the trail map. Stage results point at the caller's objects and copy none.
 */
#include "shell/content_choice.h"

namespace ritmora::shell {

namespace {

std::optional<StageContent> stageContent(const std::optional<std::string>& stageId,
                                         const std::vector<course::Stage>& stages,
                                         const course::Stage& bonus) {
    if (!stageId)
        return std::nullopt;
    // Tested before the list, so the bonus stage keeps number 0 and no successor even if the list
    // holds the same id.
    if (*stageId == bonus.id)
        return StageContent{&bonus, StageScreenKind::Regular, 0, nullptr};
    for (std::size_t k = 0; k < stages.size(); ++k) {
        const course::Stage& stage = stages[k];
        if (stage.id != *stageId)
            continue;
        const bool personal = stage.id == "indicativo" || stage.id == "nome";
        // In a list of three, index 0 gives number 1 and the second stage as next; index 2 gives
        // number 3 and no next.
        return StageContent{&stage, personal ? StageScreenKind::Personal : StageScreenKind::Regular,
                            int(k + 1), k + 1 < stages.size() ? &stages[k + 1] : nullptr};
    }
    return std::nullopt;
}

} // namespace

Content chooseContent(bool onboarded, const state::Route& route,
                      const std::vector<course::Stage>& stages, const course::Stage& bonus,
                      bool isAdministrator) {
    if (!onboarded)
        return Content{true, Screen::Trilha, std::nullopt};
    const std::optional<Screen> screen = screenFromId(route.screen);
    if (!screen || (*screen == Screen::Admin && !isAdministrator))
        return Content{};
    if (*screen == Screen::Etapa) {
        std::optional<StageContent> stage = stageContent(route.stageId, stages, bonus);
        if (!stage)
            return Content{};
        return Content{false, Screen::Etapa, stage};
    }
    return Content{false, *screen, std::nullopt};
}

} // namespace ritmora::shell

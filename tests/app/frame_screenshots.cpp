// The application frame over a real composition (a fresh database, the engine on the null
// device), in the states worth looking at: the main frame on the trail map for a learner on
// their way, the settings with the tools group open, and the welcome. With --out DIR it saves
// each at 1440 x 1000 as a PNG; with --check it fails when showing them logs a QML warning.

#include "course/curriculum.h"
#include "screen_shots.h"

#include <vector>

using namespace ritmora;

namespace {

// A learner some way along the trail: the letters done, the numbers half way, a place in the
// ranking.
void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = "PY2XYZ";
        s.name = "Ana Souza";
    });
    const std::vector<course::Stage> stages = course::buildStages("PY2XYZ", "Ana Souza");
    state::ProgressRecord progress;
    for (std::size_t k = 0; k < 2; ++k) {
        const course::Stage& stage = stages[k];
        int item = 0;
        for (const auto& block : stage.blocks)
            for (const course::StageItem& it : block)
                if (k == 0 || item++ % 2 == 0)
                    progress.items[stage.id][it.text] =
                        state::ItemStats{stage.goal.rx, stage.goal.tx, 0, 0};
    }
    stores.progress.set(progress);
    state::RankingCache ranking;
    for (int pos = 1; pos <= 12; ++pos)
        ranking.rows.push_back({.pos = pos, .me = pos == 3});
    stores.ranking.set(ranking);
}

} // namespace

int main(int argc, char* argv[]) {
    return testing::runScreenShots(
        argc, argv, "the frame", setUpLearner,
        {
            {"frame_trail_map.png", [](app::AppComposition&) {}},
            {"frame_settings.png", [](app::AppComposition& c) { testing::navigate(c, "ajustes"); }},
            {"frame_welcome.png",
             [](app::AppComposition& c) {
                 state::updateSettings(c.learnerState().stores->settings,
                                       [](state::Settings& s) { s.onboarded = false; });
             }},
        });
}

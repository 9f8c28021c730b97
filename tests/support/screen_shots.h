#pragma once
// Screenshots of the real program's screens, for looking at them and for catching QML warnings:
// a real composition over a fresh database with the engine on the null device, a learner set up
// by the caller, then one state after another. With --out DIR each state is saved at
// 1440 x 1000 as a PNG in DIR; with --check the run fails when showing them logs a warning.
//
//     int main(int argc, char* argv[]) {
//         return ritmora::testing::runScreenShots(argc, argv, "the exam", setUpLearner, {
//             {"exam_intro.png", [](app::AppComposition& c) { navigate(c, "prova"); }},
//         });
//     }

#include "app/app_composition.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::testing {

struct ScreenShot {
    const char* file;
    // Brings the program to the state to save; runs after the previous shot was saved.
    std::function<void(app::AppComposition&)> prepare;
    // How long the state is given to settle (rings drawn, icons loaded) before it is saved.
    int settleMs = 1200;
};

// `what` names the screens in the failure message. `setUp` runs on the stores before the
// interface is loaded.
int runScreenShots(int argc, char* argv[], const char* what,
                   const std::function<void(state::LearnerStores&)>& setUp,
                   const std::vector<ScreenShot>& shots);

// Goes to a route, as the sidebar would.
void navigate(app::AppComposition& composition, const std::string& screen,
              std::optional<std::string> stageId = std::nullopt);

// Scrolls the frame's content so that the item named `objectName` is near the top.
void scrollTo(app::AppComposition& composition, const char* objectName);

// Scrolls the frame's content to its bottom, to show what lies below the fold.
void scrollToEnd(app::AppComposition& composition);

} // namespace ritmora::testing

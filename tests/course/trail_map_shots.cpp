// The trail map over a real composition (a fresh database, the engine on the null device) for
// three learners: one just past the welcome, one half-way along the trail and one at its end,
// each at the top of the screen and scrolled to its bottom. With --out DIR it saves each at
// 1440 x 1000 as a PNG; with --check it fails when showing them logs a QML warning.

#include "course/curriculum.h"
#include "course/qml/trail_map_view_model.h"
#include "screen_shots.h"
#include "state/progress_store.h"

#include <QQuickItem>
#include <QTime>
#include <cstdio>
#include <cstdlib>

using namespace ritmora;

namespace {

const char* const myCall = "PU2ABC";
const char* const myName = "Ana";

void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = myCall;
        s.name = myName;
    });
}

// `fraction` of each item of the stage towards its goal in both directions.
void advance(state::ProgressRecord& record, const course::Stage& stage, double fraction) {
    for (const auto& block : stage.blocks)
        for (const course::StageItem& item : block)
            record.items[stage.id][item.text] = {int(stage.goal.rx * fraction + 0.5),
                                                 int(stage.goal.tx * fraction + 0.5), 0, 0};
}

// The letters, the numbers and the callsign done, the name begun, a few abbreviations of the
// bonus stage along the way.
state::ProgressRecord halfWay(const state::ProgressRecord& record) {
    const std::vector<course::Stage> stages = course::buildStages(myCall, myName);
    state::ProgressRecord next = record;
    advance(next, stages[0], 1);
    advance(next, stages[1], 1);
    advance(next, stages[2], 1);
    advance(next, stages[3], 0.6);
    advance(next, stages[4], 0.1);
    for (const std::string text : {"CQ", "DE", "K", "73"})
        next.items["abreviacoes"][text] = {2, 1, 0, 0};
    return next;
}

// Every stage done and a quarter of the bonus stage.
state::ProgressRecord atTheEnd(const state::ProgressRecord& record) {
    state::ProgressRecord next = record;
    for (const course::Stage& stage : course::buildStages(myCall, myName))
        advance(next, stage, 1);
    advance(next, course::bonusStage(), 0.25);
    return next;
}

course::TrailMapViewModel& trailMap(app::AppComposition& c) {
    auto* vm = c.frame()->findChild<course::TrailMapViewModel*>();
    if (!vm) {
        std::fprintf(stderr, "the trail map is not on screen\n");
        std::exit(1);
    }
    return *vm;
}

void scrollToTop(app::AppComposition& c) {
    if (auto* content = c.frame()->findChild<QQuickItem*>("contentFlickable"))
        content->setProperty("contentY", 0.0);
}

// The trail map of the learner whose progress `progress` makes, at the top, greeted in the
// morning whatever the hour the pictures are taken.
std::function<void(app::AppComposition&)>
trail(state::ProgressRecord (*progress)(const state::ProgressRecord&)) {
    return [progress](app::AppComposition& c) {
        if (progress)
            c.learnerState().stores->progress.set(progress);
        testing::navigate(c, "trilha");
        trailMap(c).setClock([] { return QTime(9, 30); });
        scrollToTop(c);
    };
}

// Long enough for the progress ring to glide to its value.
constexpr int ringGlide = 1500;

} // namespace

int main(int argc, char* argv[]) {
    return testing::runScreenShots(argc, argv, "the trail map", setUpLearner,
                                   {
                                       {"trail_map_new.png", trail(nullptr), ringGlide},
                                       {"trail_map_new_end.png", testing::scrollToEnd},
                                       {"trail_map_half.png", trail(halfWay), ringGlide},
                                       {"trail_map_half_end.png", testing::scrollToEnd},
                                       {"trail_map_done.png", trail(atTheEnd), ringGlide},
                                       {"trail_map_done_end.png", testing::scrollToEnd},
                                   });
}

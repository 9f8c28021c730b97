// The stage screen over a real composition, in the states worth looking at: a lesson with
// its cards, each drill phase, the celebration of a completed lesson, the bonus stage's row of
// twenty lessons scrolled to the selected one, and the listening drill with band conditions. With
// --out DIR it saves each at 1440 x 1000 as a PNG; with --check it fails when showing them logs a
// QML warning.

#include "course/curriculum.h"
#include "course/qml/stage_view_model.h"
#include "screen_shots.h"

#include <QQuickItem>

using namespace ritmora;

namespace {

// The first lesson of the letters done, the second half way; in the bonus stage fifteen
// lessons done.
void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) { s.onboarded = true; });
    state::ProgressRecord progress;
    const course::Stage& letters = course::alfabetoStage();
    for (const course::StageItem& item : letters.blocks[0])
        progress.items[letters.id][item.text] = {letters.goal.rx, letters.goal.tx, 0, 0};
    progress.items[letters.id]["I"] = {3, 1, 1, 0};
    progress.items[letters.id]["M"] = {2, 0, 0, 1};
    const course::Stage& bonus = course::bonusStage();
    for (std::size_t b = 0; b < 15; ++b)
        for (const course::StageItem& item : bonus.blocks[b])
            progress.items[bonus.id][item.text] = {bonus.goal.rx, bonus.goal.tx, 0, 0};
    stores.progress.set(progress);
}

course::StageViewModel& stage(app::AppComposition& c) {
    return *c.frame()->findChild<course::StageViewModel*>();
}

void completeLesson(app::AppComposition& c, std::size_t block) {
    const course::Stage& letters = course::alfabetoStage();
    c.learnerState().stores->progress.set([&](const state::ProgressRecord& record) {
        state::ProgressRecord next = record;
        for (const course::StageItem& item : letters.blocks[block])
            next.items[letters.id][item.text] = {letters.goal.rx, letters.goal.tx, 0, 0};
        return next;
    });
}

} // namespace

int main(int argc, char* argv[]) {
    return testing::runScreenShots(
        argc, argv, "the stage screen", setUpLearner,
        {
            {"stage_conhecer.png",
             [](app::AppComposition& c) {
                 testing::navigate(c, "etapa", "alfabeto");
                 stage(c).setPhase(course::stage_phase::Conhecer);
             }},
            {"stage_ouvir.png",
             [](app::AppComposition& c) { stage(c).setPhase(course::stage_phase::Ouvir); }},
            {"stage_transmitir.png",
             [](app::AppComposition& c) { stage(c).setPhase(course::stage_phase::Transmitir); }},
            {"stage_palavras.png",
             [](app::AppComposition& c) { stage(c).setPhase(course::stage_phase::Palavras); }},
            {"stage_celebration.png",
             [](app::AppComposition& c) {
                 state::updateSettings(c.learnerState().stores->settings,
                                       [](state::Settings& s) { s.autoAdvance = false; });
                 stage(c).setPhase(course::stage_phase::Ouvir);
                 completeLesson(c, 1);
             }},
            {"stage_bonus_row.png",
             [](app::AppComposition& c) { testing::navigate(c, "etapa", "abreviacoes"); }},
            {"stage_ouvir_band.png",
             [](app::AppComposition& c) {
                 state::updateSettings(c.learnerState().stores->settings, [](state::Settings& s) {
                     s.bandOn = true;
                     s.bandSnrDb = 0;
                     s.bandChirp = true;
                 });
                 testing::navigate(c, "etapa", "alfabeto");
                 stage(c).setPhase(course::stage_phase::Ouvir);
             }},
            {"stage_ouvir_band_lower.png", [](app::AppComposition& c) { testing::scrollToEnd(c); }},
        });
}

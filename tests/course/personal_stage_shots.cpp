// The callsign and name stages over a real composition (a fresh database, the engine on the
// null device), every phase of each, the recognition card after an answer and the banner of a
// done stage. With --out DIR it saves each at 1440 x 1000 as a PNG; with --check it fails when
// showing them logs a QML warning.

#include "course/curriculum.h"
#include "course/personal/personal_stage_view_model.h"
#include "course/personal/recognize_drill_view_model.h"
#include "course/personal/send_call_drill_view_model.h"
#include "screen_shots.h"
#include "state/progress_store.h"

#include <QQuickItem>
#include <cstdio>
#include <cstdlib>

using namespace ritmora;

namespace {

// The token lists in main spell this callsign sign by sign, so a change here has to be carried
// into them.
const char* const myCall = "PY2XYZ/P";

void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = myCall;
        // completeStage repeats this name, and the name drill's tokens A, N, A spell its first
        // word, so the three change together.
        s.name = "Ana Souza";
    });
}

template <typename T>
T& find(app::AppComposition& c) {
    // findChild searches the whole tree below the frame and gives the first object of the type, so
    // the screen that owns it must be open by now. Without one the run ends with exit code 1.
    T* object = c.frame()->findChild<T*>();
    if (!object) {
        std::fprintf(stderr, "not on screen: %s\n", T::staticMetaObject.className());
        std::exit(1);
    }
    return *object;
}

std::function<void(app::AppComposition&)> phase(const char* stageId,
                                                personal::personal_phase::Value phase) {
    // The closure keeps the bare pointer, so the stage id has to outlive it, as the literals in
    // main do. The phase is set after navigating because a stage picks its own phase from the
    // record when it opens.
    return [stageId, phase](app::AppComposition& c) {
        testing::navigate(c, "etapa", stageId);
        find<personal::PersonalStageViewModel>(c).setPhase(phase);
    };
}

// The recognition card after a first answer.
std::function<void(app::AppComposition&)> answered(const char* stageId) {
    // The random source goes in before begin, which draws the trial. Answering yes to a look-alike
    // is wrong, so this card shows a miss.
    return [stageId](app::AppComposition& c) {
        phase(stageId, personal::personal_phase::Reconhecer)(c);
        auto& drill = find<personal::RecognizeDrillViewModel>(c);
        drill.setRandom([] { return 0.9; }); // a look-alike
        drill.begin();
        drill.answer(true);
    };
}

// Two sendings, one wrong, in the sending drill.
std::function<void(app::AppComposition&)> sent(const char* stageId, std::vector<morse::Token> right,
                                               std::vector<morse::Token> wrong) {
    // The results go straight to the drill, with no keying: the verdict, the tokens sent, the
    // tokens expected. The vectors are copied because the closure runs after this call has
    // returned.
    return [stageId, right, wrong](app::AppComposition& c) {
        phase(stageId, personal::personal_phase::Transmitir)(c);
        auto& drill = find<personal::SendCallDrillViewModel>(c);
        drill.sent({true, right, right});
        drill.sent({false, wrong, right});
    };
}

void completeStage(app::AppComposition& c, const char* stageId) {
    state::ProgressStore& progress = c.learnerState().stores->progress;
    // Results are kept under the item's text, so the stages are built from the same callsign and
    // name as the settings; other values would fill a record the screen does not read.
    for (const course::Stage& stage : course::buildStages(myCall, "Ana Souza"))
        if (stage.id == stageId)
            for (int i = 0; i < 5; ++i) {
                // Five successes received and five sent bring both counts to the goal.
                state::recordItemResult(progress, stage.id, stage.blocks[0][0].text,
                                        state::Direction::Rx, true);
                state::recordItemResult(progress, stage.id, stage.blocks[0][0].text,
                                        state::Direction::Tx, true);
            }
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<morse::Token> call{"P", "Y", "2", "X", "Y", "Z", "/", "P"};
    // Differs from the call in the sixth sign, S for Z.
    const std::vector<morse::Token> miss{"P", "Y", "2", "X", "Y", "S", "/", "P"};
    return testing::runScreenShots(
        argc, argv, "the callsign and name stages", setUpLearner,
        {
            {"personal_call_conhecer.png", phase("indicativo", personal::personal_phase::Conhecer)},
            {"personal_call_escada.png", phase("indicativo", personal::personal_phase::Escada)},
            {"personal_call_reconhecer.png",
             phase("indicativo", personal::personal_phase::Reconhecer)},
            {"personal_call_reconhecer_answered.png", answered("indicativo")},
            {"personal_call_transmitir.png", sent("indicativo", call, miss)},
            {"personal_call_done.png",
             [](app::AppComposition& c) {
                 completeStage(c, "indicativo");
                 phase("indicativo", personal::personal_phase::Transmitir)(c);
             }},
            {"personal_name_conhecer.png", phase("nome", personal::personal_phase::Conhecer)},
            {"personal_name_escada.png", phase("nome", personal::personal_phase::Escada)},
            {"personal_name_reconhecer.png", answered("nome")},
            {"personal_name_transmitir.png", sent("nome", {"A", "N", "A"}, {"A", "N", "E"})},
        });
}

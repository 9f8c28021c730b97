// The progress report over a real composition (a fresh database, the engine on the null
// device): a learner with no sessions yet, then one some weeks along, with sessions of every
// kind, characters practised to several degrees and part of the trail done. With --out DIR
// it saves each at 1440 x 1000 as a PNG; with --check it fails when showing them logs a QML
// warning.

#include "course/curriculum.h"
#include "screen_shots.h"
#include "state/progress_store.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <cstdio>

using namespace ritmora;

namespace {

// Leaves the progress record untouched, so the first picture shows an empty report.
void setUpNewLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = "PY2XYZ";
        s.name = "Ana Souza";
        s.kochLesson = 6;
    });
}

void fillRecord(state::LearnerStores& stores) {
    // The trail is built from the learner's callsign and name, so these must match the settings
    // above for the item texts to be the ones the report looks for.
    const std::vector<course::Stage> stages = course::buildStages("PY2XYZ", "Ana Souza");
    state::ProgressRecord progress;
    // Stage 0 gets all its items at their goal, stage 1 every second and stage 2 every third, so
    // the rings show different degrees. The counter runs across the blocks of a stage and restarts
    // with the next.
    for (std::size_t k = 0; k < 3 && k < stages.size(); ++k) {
        int item = 0;
        for (const auto& block : stages[k].blocks)
            for (const course::StageItem& it : block)
                if (k == 0 || item++ % (k + 1) == 0)
                    progress.items[stages[k].id][it.text] = {stages[k].goal.rx, stages[k].goal.tx,
                                                             0, 0};
    }
    const std::string letters = "ETAOINSHRDLUKMWGPCYFBVXQJZ";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        state::CharStats stats;
        // Runs from 20 down to 4 in steps of 2 and starts again every nine letters, which spreads
        // the tiles from full mastery to weak.
        const int right = 20 - int(i % 9) * 2;
        stats.rxOk = right + 4;
        stats.rxTotal = 24;
        stats.txOk = right / 2;
        stats.txTotal = i % 4 == 0 ? 0 : 12;
        for (int r = 0; r < 20; ++r)
            stats.recent.push_back(r < right ? 1 : 0);
        // J and Z, the last two, are left out so that the picture also has letters never
        // practised.
        if (i < 24)
            progress.chars[std::string(1, letters[i])] = stats;
    }
    // Only two recent results: too few for a colour, so this tile shows scores alone.
    progress.chars["5"] = {2, 2, 0, 0, {1, 1}};
    const char* kinds[] = {"koch", "trilha", "transmissao"};
    const char* details[] = {"Lição 6", "As letras · ouvir", "Palavras em português"};
    for (int i = 0; i < 24; ++i) {
        state::SessionEntry s;
        char date[32];
        // Two sessions a day on days 1 to 12. The text takes 24 characters and its terminator,
        // which fits the buffer.
        std::snprintf(date, sizeof date, "2026-12-%02dT%02d:%02d:00.000Z", 1 + i / 2, 18 + i % 5,
                      (i * 7) % 60);
        s.date = date;
        s.kind = kinds[i % 3];
        s.detail = details[i % 3];
        // Rises with the session number, with a small ripple by kind. The last one comes to 0.55 +
        // 0.414 + 0.08 = 1.044, so the cap at 1.0 is needed.
        s.accuracy = std::min(1.0, 0.55 + 0.018 * i + (i % 3) * 0.04);
        s.wpm = i % 3 == 2 ? 15 : 18;
        s.chars = 60 + i;
        s.seconds = 240 + 30 * i;
        // Only the sending sessions carry a rhythm, between 70 and 96.
        if (s.kind == "transmissao")
            s.rhythm = 70 + (i * 5) % 27;
        progress = state::withSession(progress, s);
    }
    // Stored once, when complete, so the open page gets a single change.
    stores.progress.set(progress);
}

} // namespace

int main(int argc, char* argv[]) {
    // The order of the pictures matters: only the first step opens the page, the second fills the
    // record while it is shown, and the later ones scroll or press on that filled report.
    return testing::runScreenShots(
        argc, argv, "the progress report", setUpNewLearner,
        {
            {"progress_empty.png",
             [](app::AppComposition& c) { testing::navigate(c, "progresso"); }},
            {"progress_full.png",
             [](app::AppComposition& c) { fillRecord(*c.learnerState().stores); }},
            {"progress_mastery.png",
             [](app::AppComposition& c) { testing::scrollTo(c, "masteryPanel"); }},
            {"progress_history.png",
             [](app::AppComposition& c) { testing::scrollTo(c, "historyPanel"); }},
            {"progress_confirm.png",
             [](app::AppComposition& c) {
                 testing::scrollTo(c, "timeTile");
                 // Goes right to the top, as scrolling to a tile need not end there.
                 auto* flick = c.frame()->findChild<QQuickItem*>("contentFlickable");
                 if (flick)
                     flick->setProperty("contentY", 0);
                 auto* button = c.frame()->findChild<QQuickItem*>("resetButton");
                 // Emits the button's own signal, so the confirmation opens through the page's
                 // usual handler without a simulated mouse.
                 if (button)
                     QMetaObject::invokeMethod(button, "clicked");
             }},
        });
}

// The Koch copy practice over a real composition (a fresh database, the engine on the null
// device), in each of its phases: ready in lesson 5 with strength bars under the learned
// characters, a copy being typed, a passed and a failed correction, and the band conditions
// turned on. With --out DIR it saves
// each at 1440 x 1000 as a PNG; with --check it fails when showing them logs a QML warning.

#include "screen_shots.h"
#include "state/progress_store.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

using namespace ritmora;

namespace {

void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = "PY2XYZ";
        s.name = "Ana Souza";
        s.kochLesson = 5;
        s.groupCount = 10;
    });
    // K strong, M middling, U weak, R never heard enough.
    const std::pair<const char*, std::vector<bool>> results[] = {
        {"K", {true, true, true, true, true}},
        {"M", {true, false, true, true}},
        {"U", {false, false, true, false}},
        {"R", {true}},
    };
    for (const auto& [character, oks] : results)
        for (bool ok : oks)
            state::recordCharResult(stores.progress, character, ok, state::Direction::Rx);
}

QObject* kochModel(app::AppComposition& c) {
    auto* page = c.frame()->findChild<QQuickItem*>("kochPage");
    auto* screen = page ? page->property("item").value<QQuickItem*>() : nullptr;
    return screen ? screen->property("viewModel").value<QObject*>() : nullptr;
}

void call(app::AppComposition& c, const char* method) {
    if (QObject* vm = kochModel(c))
        QMetaObject::invokeMethod(vm, method);
}

// Types the groups with every `every`-th character wrong and the last group left out.
void typeCopy(app::AppComposition& c, int every) {
    QObject* vm = kochModel(c);
    if (!vm)
        return;
    QString copy = vm->property("groups").toString();
    copy.chop(6);
    for (qsizetype i = every - 1; i < copy.size(); i += every)
        if (copy[i] != ' ')
            copy[i] = copy[i] == 'K' ? 'E' : 'K';
    vm->setProperty("copy", copy);
}

} // namespace

int main(int argc, char* argv[]) {
    return testing::runScreenShots(
        argc, argv, "the Koch copy practice", setUpLearner,
        {
            {"koch_ready.png", [](app::AppComposition& c) { testing::navigate(c, "koch"); }},
            {"koch_playing.png",
             [](app::AppComposition& c) {
                 call(c, "start");
                 typeCopy(c, 9);
             }},
            {"koch_passed.png",
             [](app::AppComposition& c) {
                 // One slip in fifty characters.
                 if (QObject* vm = kochModel(c)) {
                     QString copy = vm->property("groups").toString();
                     copy[3] = copy[3] == 'K' ? QChar('M') : QChar('K');
                     vm->setProperty("copy", copy);
                 }
                 call(c, "check");
             }},
            {"koch_failed.png",
             [](app::AppComposition& c) {
                 call(c, "start");
                 typeCopy(c, 4);
                 call(c, "check");
             }},
            {"koch_band.png",
             [](app::AppComposition& c) {
                 // Back to the ready view of the same lesson, the band conditions turned on
                 // and set through the panel's own model.
                 call(c, "previousLesson");
                 call(c, "nextLesson");
                 auto* panel = c.frame()->findChild<QQuickItem*>("bandPanel");
                 QObject* band = panel ? panel->property("viewModel").value<QObject*>() : nullptr;
                 if (!band)
                     return;
                 band->setProperty("on", true);
                 band->setProperty("snrDb", 3);
                 band->setProperty("qsbPercent", 40);
                 band->setProperty("qrm", true);
             }},
            {"koch_band_lower.png", [](app::AppComposition& c) { testing::scrollToEnd(c); }},
        });
}

// The about screen and the update card in their states, over a real composition. The host's
// update commands are taken away first, so that no real check changes what is shown; each
// state is set on the notifier as the checks and the download would set it.

#include "screen_shots.h"

using namespace ritmora;

namespace {

// Changes the settings in place, so fields not assigned here keep the values they had.
void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = "PY2XYZ";
        s.name = "Ana Souza";
    });
}

// The fields are filled by position: the offered version comes before the running one, then the
// notes and the date. The notes run to six lines, which gives the card a longer list to lay out.
about::UpdateOffer offer() {
    return {"0.8.0", "0.7.1",
            "- Prova final com frases novas\n- Fita de manipulação mais nítida\n- Ranking "
            "semanal\n- Correções no decodificador\n- Ajustes de som\n- Textos revistos",
            "2026-03-01 12:00:00.0 +00:00:00"};
}

// Each picture goes through here before any navigation, so its screen is opened with the state
// already set.
void show(app::AppComposition& c, about::UpdateStateChange change) {
    c.hostCommands().setUpdateTasks(nullptr);
    c.updateNotifier().setUpdateState(change);
}

} // namespace

int main(int argc, char* argv[]) {
    using about::UpdateStateChange;
    // Each entry pairs a picture's file name with the step that prepares it. The downloading,
    // installing and error entries set only the state and choose no screen themselves.
    return testing::runScreenShots(
        argc, argv, "the about screen and the update card", setUpLearner,
        {
            {"about_current.png",
             [](app::AppComposition& c) {
                 show(c, {.status = ritmora::about::update_status::Current});
                 testing::navigate(c, "sobre");
             }},
            {"update_card_available.png",
             [](app::AppComposition& c) {
                 show(c, {.status = ritmora::about::update_status::Available, .info = offer()});
                 testing::navigate(c, "trilha");
             }},
            {"update_card_downloading.png",
             [](app::AppComposition& c) {
                 // Progress is a fraction, not a percentage: 0.42 stands for 42%, and the
                 // installing picture uses 1.0 for a finished download.
                 show(c, {.status = ritmora::about::update_status::Downloading, .progress = 0.42});
             }},
            {"update_card_no_size.png",
             [](app::AppComposition& c) {
                 // An empty value instead of 0 tells a download of unknown size from one that has
                 // only just begun.
                 show(c, {.status = ritmora::about::update_status::Downloading,
                          .progress = std::optional<double>()});
             }},
            {"update_card_installing.png",
             [](app::AppComposition& c) {
                 show(c, {.status = ritmora::about::update_status::Installing, .progress = 1.0});
             }},
            {"update_card_error.png",
             [](app::AppComposition& c) {
                 show(c, {.status = ritmora::about::update_status::Error,
                          .error = QString("Sem conexão com o servidor de atualizações.")});
             }},
            {"about_available.png",
             [](app::AppComposition& c) {
                 // The dismissed version is the one offer() names, so this is the about screen for
                 // an update that is still available though its notice was put away.
                 show(c, {.status = ritmora::about::update_status::Available,
                          .dismissed = QString("0.8.0")});
                 testing::navigate(c, "sobre");
             }},
        });
}

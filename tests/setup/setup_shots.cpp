// The welcome and the settings over a real composition, in the states worth looking at: the
// welcome's identity step empty, filled in and without a callsign, its paddle test with one pad
// seen, both seen and a pad held, then the settings with a callsign typed, asking to start over,
// and scrolled to their end. With --out DIR it saves each at 1440 x 1000 as a PNG; with --check
// it fails when showing them logs a QML warning.

#include "screen_shots.h"
#include "setup/qml/onboarding_view_model.h"
#include "setup/qml/settings_view_model.h"

#include <QQuickItem>

using namespace ritmora;
using morse::Element;

namespace {

// A learner who has not been through the welcome yet.
void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) { s.onboarded = false; });
}

setup::OnboardingViewModel& welcome(app::AppComposition& c) {
    return *c.frame()->findChild<setup::OnboardingViewModel*>();
}

setup::SettingsViewModel& settings(app::AppComposition& c) {
    return *c.frame()->findChild<setup::SettingsViewModel*>();
}

void tap(app::AppComposition& c, Element pad) {
    c.paddleInput().setPaddleDown(pad, true);
    c.paddleInput().setPaddleDown(pad, false);
}

} // namespace

int main(int argc, char* argv[]) {
    return testing::runScreenShots(
        argc, argv, "the setup screens", setUpLearner,
        {
            {"onboarding.png", [](app::AppComposition&) {}},
            {"onboarding_filled.png",
             [](app::AppComposition& c) {
                 welcome(c).setCallsign(QStringLiteral("PY2XYZ"));
                 welcome(c).setName(QStringLiteral("Ana"));
             }},
            {"onboarding_no_callsign.png",
             [](app::AppComposition& c) { welcome(c).setNoCallsign(true); }},
            {"onboarding_paddles_dot_seen.png",
             [](app::AppComposition& c) {
                 welcome(c).setNoCallsign(false);
                 welcome(c).continueToPaddleTest();
                 tap(c, Element::Dit);
             }},
            {"onboarding_paddles_both_seen.png",
             [](app::AppComposition& c) { tap(c, Element::Dah); }},
            {"onboarding_paddles_dash_held.png",
             [](app::AppComposition& c) { c.paddleInput().setPaddleDown(Element::Dah, true); }},
            {"settings_callsign_typed.png",
             [](app::AppComposition& c) {
                 c.paddleInput().setPaddleDown(Element::Dah, false);
                 state::updateSettings(c.learnerState().stores->settings,
                                       [](state::Settings& s) { s.onboarded = true; });
                 testing::navigate(c, "ajustes");
                 settings(c).setTypedCallsign(QStringLiteral("PY2XY"));
             }},
            {"settings_confirm_reset.png", [](app::AppComposition& c) { settings(c).askReset(); }},
            {"settings_lower.png", [](app::AppComposition& c) { testing::scrollToEnd(c); }},
        });
}

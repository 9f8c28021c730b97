// The ranking screen and the survey question over the real composition, fed by a loopback
// HTTPS server of the test's own: `online_shots --out DIR` saves them, `--check` fails on any
// QML warning.

#include "online/service_bodies.h"
#include "screen_shots.h"
#include "state/settings_store.h"
#include "test_server.h"

using namespace ritmora;

int main(int argc, char* argv[]) {
    testing::TestServer server;
    if (!server.ok())
        return 1;
    const online::Json rows = online::Json::array({{{"pos", 1},
                                                    {"me", false},
                                                    {"call", "PY2AAA"},
                                                    {"score", 12840},
                                                    {"stages", 9},
                                                    {"accuracy", 0.97},
                                                    {"seconds", 41220}},
                                                   {{"pos", 2},
                                                    {"me", true},
                                                    {"call", "PY2XYZ"},
                                                    {"score", 4310},
                                                    {"stages", 3},
                                                    {"accuracy", 0.91},
                                                    {"seconds", 7260}},
                                                   {{"pos", 3},
                                                    {"me", false},
                                                    {"call", nullptr},
                                                    {"name", "Beatriz"},
                                                    {"score", 1250},
                                                    {"stages", 1},
                                                    {"accuracy", nullptr},
                                                    {"seconds", 3599}}});
    server.answer([&](const testing::Received& r) {
        return r.method == "GET" ? testing::Answer{200, online::serialise({{"rows", rows}})}
                                 : testing::Answer{};
    });
    return testing::runScreenShots(
        argc, argv, "the online screens",
        [](state::LearnerStores& stores) {
            state::updateSettings(stores.settings, [](state::Settings& s) {
                s.onboarded = true;
                s.myCall = "PY2XYZ";
                s.name = "Ana Maria";
            });
        },
        {
            {"ranking.png",
             [&](app::AppComposition& c) {
                 c.serviceClient().setBaseUrl(server.baseUrl());
                 c.serviceClient().setSslConfiguration(server.trustingConfiguration());
                 testing::navigate(c, "ranking");
             },
             2500},
            {"survey.png",
             [](app::AppComposition& c) {
                 testing::navigate(c, "trilha");
                 c.onlineServices().survey().ask();
             }},
        });
}

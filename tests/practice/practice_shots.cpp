// The practice screens over a real composition (a fresh database, the engine on the null
// device): free practice empty and after CQ CQ DE with an unreadable pattern, the sending
// practice, and the code chart on the letters and on the prosigns. With --out DIR each is saved
// at 1440 x 1000 as a PNG; with --check the run fails when showing them logs a QML warning.

#include "screen_shots.h"

#include <string>
#include <vector>

using namespace ritmora;

namespace {

void setUpLearner(state::LearnerStores& stores) {
    state::updateSettings(stores.settings, [](state::Settings& s) {
        s.onboarded = true;
        s.myCall = "PY2XYZ";
        s.name = "Ana Souza";
    });
}

// What the processor reports while the learner keys the patterns (" " ends a word).
void key(app::AppComposition& c, const std::vector<std::string>& patterns) {
    const auto send = [&](audio::KeyerEventType type, morse::Element element) {
        audio::ProcessorMessage message;
        message.type = audio::ProcessorMessageType::Keyer;
        message.event = {type, element};
        c.audioEngine().dispatch(message);
    };
    for (const std::string& pattern : patterns) {
        if (pattern == " ") {
            send(audio::KeyerEventType::Word, morse::Element::Dit);
            continue;
        }
        for (char e : pattern)
            send(audio::KeyerEventType::Element,
                 e == '-' ? morse::Element::Dah : morse::Element::Dit);
        send(audio::KeyerEventType::Char, morse::Element::Dit);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    return testing::runScreenShots(
        argc, argv, "the practice screens", setUpLearner,
        {
            {"free_practice_empty.png",
             [](app::AppComposition& c) { testing::navigate(c, "livre"); }},
            {"free_practice_keyed.png",
             [](app::AppComposition& c) {
                 key(c,
                     {"-.-.", "--.-", " ", "-.-.", "--.-", " ", "-..", ".", " ", "......", "..."});
             }},
            {"sending_practice.png",
             [](app::AppComposition& c) { testing::navigate(c, "transmissao"); }},
            {"reference_letters.png",
             [](app::AppComposition& c) { testing::navigate(c, "referencia"); }},
        });
}

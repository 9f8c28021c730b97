// The practice screens over a real composition (a fresh database, the engine on the null
// device): free practice empty and after CQ CQ DE with an unreadable pattern, the rhythm of a
// hand that runs its letters together on both keying screens, the sending practice, and the
// code chart on the letters and on the prosigns. With --out DIR each is saved
// at 1440 x 1000 as a PNG; with --check the run fails when showing them logs a QML warning.

#include "screen_shots.h"

#include <QQuickItem>
#include <QTimer>
#include <algorithm>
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

// Tones the learner keyed, ending now: `patterns` as ".-- .-." with "/" between words, at
// 70 ms a unit with dahs a little long, the letters run together and some unevenness.
void keyTones(app::AppComposition& c, const std::string& patterns) {
    const double unit = 70, dah = 3.4 * unit, elementGap = unit, characterGap = 2.2 * unit,
                 wordGap = 6 * unit;
    std::vector<std::pair<double, double>> tones;
    double at = 0, gap = 0;
    int n = 0;
    // A hand is never exact: each length a little off, by a fixed pattern.
    const double jitter[] = {0, 28, -20, 45, -34, 14};
    for (char p : patterns) {
        if (p == ' ' || p == '/') {
            gap = p == '/' ? wordGap : std::max(gap, characterGap);
            continue;
        }
        if (!tones.empty())
            at += (gap > 0 ? gap : elementGap) + jitter[n++ % 6];
        gap = 0;
        const double length = (p == '-' ? dah : unit) + jitter[n++ % 6] / 2;
        tones.emplace_back(at, at + length);
        at += length;
    }
    // Never before what the timeline already holds, as real tones would be.
    const auto& held = c.keyingTimeline().timeline().tones();
    const double after = held.empty() ? 0 : held.back().end.value_or(held.back().start) + 1000;
    const double start = std::max(c.keyingTimeline().now() - at - 200, after);
    for (const auto& [on, off] : tones) {
        c.keyingTimeline().tone(true, start + on, true);
        c.keyingTimeline().tone(false, start + off, true);
    }
}

const char* const cqDe = "-.-. --.- / -.-. --.- / -.. . / .--. -.-- ..--- -..- -.-- --..";

// Scrolls once the screen has laid out what the last change showed.
void scrollSoon(app::AppComposition& c, const char* name) {
    QTimer::singleShot(300, [&c, name] { testing::scrollTo(c, name); });
}

void scrollToTop(app::AppComposition& c) {
    if (auto* flick = c.frame()->findChild<QQuickItem*>("contentFlickable"))
        flick->setProperty("contentY", 0);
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
            {"free_practice_rhythm.png",
             [](app::AppComposition& c) {
                 keyTones(c, cqDe);
                 scrollSoon(c, "freeRhythmPanel");
             }},
            {"sending_practice.png",
             [](app::AppComposition& c) {
                 scrollToTop(c);
                 testing::navigate(c, "transmissao");
             },
             // Long enough for free practice's tones to leave the tape.
             10000},
            {"sending_practice_rhythm.png",
             [](app::AppComposition& c) {
                 keyTones(c, cqDe);
                 scrollSoon(c, "sendingRhythmPanel");
             }},
            {"reference_letters.png",
             [](app::AppComposition& c) { testing::navigate(c, "referencia"); }},
        });
}

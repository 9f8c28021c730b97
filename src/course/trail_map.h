#pragma once
// Everything the trail map shows, derived from the learner's records: the welcome panel, one
// step per stage of the trail, the exam, the bonus stage and the closing step. The screen
// only reads; its cards and buttons navigate to the routes given here.

#include "course/stage.h"
#include "morse/tokens.h"
#include "state/progress_record.h"
#include "state/route.h"
#include "state/settings.h"

#include <optional>
#include <string>
#include <vector>

namespace ritmora::course {

enum class TrailStepState {
    Done,
    Current, // the first stage not done; for the exam, open but not passed
    Open,    // unlocked, neither done nor current
    Locked,
};

enum class TrailNode {
    Check,
    Number, // the stage's position, in `nodeText`
    Lock,
    Exam,  // the exam's own mark
    Bonus, // the bonus stage's own mark
};

struct TrailStep {
    TrailStepState state = TrailStepState::Locked;
    TrailNode node = TrailNode::Lock;
    std::string nodeText;
    int hue = 0;
    std::string eyebrow; // "Etapa 3", "Prova final", "Bônus · aberta desde o início"
    std::string title;
    std::string subtitle; // shown in a monospaced face
    std::string blurb;
    std::optional<double> progress; // the bar's unrounded fill, 0 to 1; none without a bar
    std::string status;             // "Concluída", "40%", "Bloqueada" ...
    std::string action;             // the action word with its arrow; empty when there is none
    bool enabled = false;           // the card is a button; a locked stage's is disabled
    state::Route route;             // where the card goes

    friend bool operator==(const TrailStep&, const TrailStep&) = default;
};

struct TrailButton {
    std::string label;
    state::Route route;

    friend bool operator==(const TrailButton&, const TrailButton&) = default;
};

struct TrailClosing {
    std::string eyebrow;
    std::string title;
    std::string text;
    std::vector<TrailButton> buttons; // not a card: two buttons of their own

    friend bool operator==(const TrailClosing&, const TrailClosing&) = default;
};

struct TrailMap {
    std::string greeting; // "Bom dia, Ana"
    std::string headingLead;
    std::string headingAccent; // drawn in the accent colour after the lead
    std::string summary;
    std::vector<morse::Token> sign; // the learner's callsign, or name word, token by token

    // "Continuar: Os números": the default button (priority 1) while some stage is not done.
    std::optional<TrailButton> continueButton;

    double progress = 0; // the mean stage progress, for the ring's arc
    int percent = 0;     // the same as a whole percentage, for the ring's centre
    std::string progressCaption;

    std::vector<TrailStep> stages; // one per stage of the trail, in order
    TrailStep exam;
    TrailStep bonus;
    TrailClosing closing;

    friend bool operator==(const TrailMap&, const TrailMap&) = default;
};

struct TrailMapInput {
    const std::vector<Stage>& stages; // the built trail, without the bonus stage
    const Stage& bonus;
    const state::Settings& settings; // `name`, `myCall`, `unlockAll`, `examOpen`
    const state::ProgressRecord& progress;
    bool hasCertificate = false; // the exam record holds a certificate
    int localHour = 12;          // of the clock at the moment of drawing, 0 to 23
};

TrailMap trailMap(const TrailMapInput& input);

// What a screen reader says for a step's card: its eyebrow, title, status and action, in the
// order they are drawn ("Etapa 1, As letras, 0%, Começar"). The subtitle and the blurb, which
// are longer, go in its description: "Do E ao Z, do simples ao complexo. As 26 letras ...".
std::string spokenName(const TrailStep& step);
std::string spokenDescription(const TrailStep& step);

} // namespace ritmora::course

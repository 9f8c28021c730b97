/*
 * Turns the learner's settings and progress into one finished picture of the trail, built anew at
 * each call. `trailMap` looks first for the earliest stage not done, because that index decides
 * both the continue button and which step is current. The stage, exam and bonus steps are then
 * each built from the same input, with unrounded fractions for the bars and whole percentages for
 * the texts. `spokenName` and `spokenDescription` work afterwards on a finished step, so they
 * follow whatever texts it was given.
 */
#include "course/trail_map.h"

#include "course/personal_stages.h"
#include "course/progression.h"
#include "course/trail_texts.h"
#include "text/whole_percent.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace ritmora::course {

namespace {

// Percentages are shown whole and rounded down, so only a finished stage reads "100%"; bars
// keep the unrounded fraction.
int wholePercent(double fraction) {
    return int(text::wholePercentOfFraction(fraction));
}

std::string percentText(double fraction) {
    return text::formatWholePercent(fraction);
}

state::Route stageRoute(const Stage& stage) {
    return state::Route{"etapa", stage.id};
}

// Without a name the comma goes too, leaving "Bom dia" alone.
std::string greeting(int localHour, const std::string& name) {
    std::string text = dayGreeting(localHour);
    if (!name.empty())
        text += ", " + name;
    return text;
}

// `firstOpen` is the index of the earliest stage not done, or empty when all are done; an empty
// one equals no index, so no step becomes current.
TrailStep stageStep(const TrailMapInput& in, std::size_t index,
                    std::optional<std::size_t> firstOpen) {
    const Stage& stage = in.stages[index];
    const double progress = stageProgress(stage, in.progress);
    const bool done = isStageDone(stage, in.progress);
    const bool unlocked = isStageUnlocked(in.stages, index, in.progress, in.settings.unlockAll);

    TrailStep step;
    // The order of the tests matters: done wins over the rest, and the first stage not done is
    // current without its lock being asked. Later stages that are unlocked but not done are open.
    if (done)
        step.state = TrailStepState::Done;
    else if (firstOpen == index)
        step.state = TrailStepState::Current;
    else if (unlocked)
        step.state = TrailStepState::Open;
    else
        step.state = TrailStepState::Locked;

    const std::string position = std::to_string(index + 1);
    // The mark follows `done` and `unlocked` rather than the state, so current and open steps both
    // carry their number; index 2 shows "3".
    if (done) {
        step.node = TrailNode::Check;
    } else if (unlocked) {
        step.node = TrailNode::Number;
        step.nodeText = position;
    } else {
        step.node = TrailNode::Lock;
    }

    step.hue = stage.hue;
    step.eyebrow = "Etapa " + position;
    step.title = stage.title;
    step.subtitle = stage.subtitle;
    step.blurb = stage.blurb;
    step.progress = progress;
    if (done)
        step.status = "Concluída";
    else if (unlocked)
        step.status = percentText(progress);
    else
        step.status = "Bloqueada";
    // The choice uses the unrounded fraction, so a stage at 0.004 reads "0%" and yet offers
    // "Continuar". A locked stage keeps an empty action, which `joined` later leaves out of the
    // spoken name.
    if (unlocked)
        step.action = done ? "Revisar" : progress > 0 ? "Continuar" : "Começar";
    step.enabled = unlocked;
    step.route = stageRoute(stage);
    return step;
}

// `progress` is left unset, which is what gives the exam card no bar.
TrailStep examStep(const TrailMapInput& in) {
    const bool open = isExamAvailable(in.settings, in.stages, in.progress);
    TrailStep step;
    step.hue = 45;
    step.eyebrow = "Prova final";
    step.title = "Prova no formato da Anatel";
    step.subtitle = "15 · 10 · 5 PPM";
    step.blurb = "Transmissão de uma frase e recepção auditiva em três cadências. Com 70% em "
                 "cada parte, você recebe o certificado de conclusão.";
    // The certificate is tested before `open`, so an exam already passed stays done even if the
    // settings or the trail would now keep it closed.
    if (in.hasCertificate) {
        step.state = TrailStepState::Done;
        step.node = TrailNode::Check;
        step.status = "Certificado emitido";
        step.action = "Ver certificado";
    } else if (open) {
        step.state = TrailStepState::Current;
        step.node = TrailNode::Exam;
        step.status = "Liberada";
        step.action = "Fazer a prova";
    } else {
        step.state = TrailStepState::Locked;
        step.node = TrailNode::Lock;
        // The count comes from the trail itself, so the sentence follows a trail whose length
        // changes with the learner's personal stages.
        step.status = "Conclua as " + stageCountWords(int(in.stages.size())) + " etapas";
        step.action = "Já sei CW";
    }
    // Always enabled: the exam screen itself explains how to open a locked exam.
    step.enabled = true;
    // Uses the same test as the first branch above, so "Ver certificado" leads to the certificate
    // and both other actions to the exam screen.
    step.route = state::Route{in.hasCertificate ? "certificado" : "prova", std::nullopt};
    return step;
}

TrailStep bonusStep(const TrailMapInput& in) {
    const Stage& stage = in.bonus;
    const double progress = stageProgress(stage, in.progress);
    const bool done = isStageDone(stage, in.progress);
    constexpr std::string_view bonusPrefix = "Bônus · ";

    TrailStep step;
    // The bonus stage has no lock and is never the current step; it is open until done.
    step.state = done ? TrailStepState::Done : TrailStepState::Open;
    step.node = done ? TrailNode::Check : TrailNode::Bonus;
    step.hue = stage.hue;
    step.eyebrow = "Bônus · aberta desde o início";
    step.title = stage.title;
    // The eyebrow already says "Bônus", so a subtitle of "Bônus · abc" is cut to "abc"; one
    // without the prefix is kept whole. Both the test and the cut count bytes, so the accented
    // letter and the dot do no harm.
    step.subtitle = stage.subtitle.starts_with(bonusPrefix)
                        ? stage.subtitle.substr(bonusPrefix.size())
                        : stage.subtitle;
    step.blurb = stage.blurb;
    step.progress = progress;
    step.status = done ? "Concluída" : percentText(progress);
    step.action = done ? "Revisar" : progress > 0 ? "Continuar" : "Abrir";
    step.enabled = true;
    step.route = stageRoute(stage);
    return step;
}

TrailClosing closingStep() {
    // The order of the buttons matters, as the interface picks one by its index.
    return {"Depois da trilha",
            "Prática no ar",
            "Cópia de grupos pelo método Koch, palavras, indicativos e QSOs completos com o "
            "paddle.",
            {{"Cópia Koch", state::Route{"koch", std::nullopt}},
             {"Transmissão", state::Route{"transmissao", std::nullopt}}}};
}

// The non-empty parts, joined by the separator.
std::string joined(std::initializer_list<std::string_view> parts, std::string_view separator) {
    std::string text;
    for (std::string_view part : parts) {
        if (part.empty())
            continue;
        // The separator is added only when some text stands before it, so empty parts leave no
        // leading, doubled or trailing one: "a", "" and "b" with ", " give "a, b".
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

} // namespace

TrailMap trailMap(const TrailMapInput& in) {
    std::optional<std::size_t> firstOpen;
    // The loop stops as soon as an index is stored. An empty or finished trail leaves `firstOpen`
    // empty.
    for (std::size_t i = 0; i < in.stages.size() && !firstOpen; ++i)
        if (!isStageDone(in.stages[i], in.progress))
            firstOpen = i;

    TrailMap map;
    map.greeting = greeting(in.localHour, in.settings.name);
    map.headingLead = "Sua trilha até o ";
    map.headingAccent = "primeiro QSO";
    map.summary = trailSummary(in.stages);
    // The callsign as stored, valid or not; without one, the name word.
    map.sign = morse::tokenize(in.settings.myCall.empty() ? nameWord(in.settings.name)
                                                          : in.settings.myCall);

    map.progress = trailProgress(in.stages, in.progress);
    // Taken from the same fraction as the ring's arc, so the number and the arc cannot disagree
    // beyond the rounding.
    map.percent = wholePercent(map.progress);
    map.progressCaption = "da trilha";
    if (firstOpen) {
        const Stage& stage = in.stages[*firstOpen];
        // The word depends on the progress of the whole trail, not of this stage: with an earlier
        // stage done and this one untouched, the button says "Continuar" while the stage's own
        // card says "Começar". The choice is wrapped in a string because two character literals
        // cannot be joined with `+`.
        map.continueButton = TrailButton{std::string(map.progress > 0 ? "Continuar" : "Começar") +
                                             ": " + stage.title,
                                         stageRoute(stage)};
    }

    for (std::size_t i = 0; i < in.stages.size(); ++i)
        map.stages.push_back(stageStep(in, i, firstOpen));
    map.exam = examStep(in);
    map.bonus = bonusStep(in);
    map.closing = closingStep();
    return map;
}

std::string spokenName(const TrailStep& step) {
    // The parts are views into the strings of `step`, which outlive the call; `joined` copies them
    // into the result.
    return joined({step.eyebrow, step.title, step.status, step.action}, ", ");
}

std::string spokenDescription(const TrailStep& step) {
    // A subtitle such as "15 · 10 · 5 PPM" ends without a stop; the blurb is a sentence.
    return joined({step.subtitle, step.blurb}, ". ");
}

} // namespace ritmora::course

/*
 * Turns a step of the session into a sentence about what happened, and a phase into an instruction
 * for what to key next. Announcements draw only on the event and on how many overs came with it,
 * not on the overs' text. Both functions keep no state, so they can be called at any time and in
 * any order.
 */
#include "qso/qso_texts.h"

namespace ritmora::qso {

namespace {

// The singular has its own wording; any other count, zero included, takes the plural.
std::string stations(std::size_t count) {
    return count == 1 ? "Uma estação" : std::to_string(count) + " estações";
}

} // namespace

std::string eventAnnouncement(const FlowStep& step) {
    // Each over stands for one station heard, which makes this the number of callers in the pileup
    // sentences.
    const std::size_t count = step.overs.size();
    switch (step.event) {
    case FlowEvent::StationCalls:
        return "Uma estação chama CQ.";
    case FlowEvent::PileupCalls:
        return count == 1 ? "Uma estação responde ao seu CQ."
                          : stations(count) + " respondem ao seu CQ.";
    case FlowEvent::PileupNarrowed:
        return count == 1 ? "Só uma estação corresponde e chama de novo."
                          : stations(count) + " correspondem e chamam de novo.";
    case FlowEvent::StationAnswers:
        return "A estação responde.";
    case FlowEvent::Repeats:
        return "A estação repete o último câmbio.";
    case FlowEvent::AsksRepeat:
        return "A estação não entendeu e pede repetição.";
    case FlowEvent::QueriesCall:
        return "A estação pergunta pelo indicativo que ouviu.";
    case FlowEvent::CorrectsCall:
        return "Uma estação repete o próprio indicativo: o que você enviou tem um erro.";
    case FlowEvent::NoAnswer:
        return "Ninguém responde.";
    // A contact can be logged with or without a closing over; the farewell is mentioned only when
    // there is one to hear.
    case FlowEvent::Logged:
        return count > 0 ? "Contato registrado no log. A estação se despede."
                         : "Contato registrado no log.";
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new event has no sentence.
    return {};
}

// The mode changes the wording only while calling CQ and in the pileup; the other phases read the
// same in every mode.
std::string phasePrompt(FlowPhase phase, QsoMode mode) {
    switch (phase) {
    case FlowPhase::AwaitingCall:
        return "Responda ao CQ: o indicativo dela, DE, o seu, K.";
    case FlowPhase::AwaitingCq:
        return mode == QsoMode::Contest ? "Chame CQ TEST com o seu indicativo."
                                        : "Chame CQ com o seu indicativo.";
    case FlowPhase::Pileup:
        return mode == QsoMode::Contest
                   ? "Envie o indicativo de uma estação, 5NN e o seu número, ou parte dele com ?."
                   : "Envie o indicativo de uma estação com o seu relatório, ou parte dele com ?.";
    case FlowPhase::AwaitingReport:
        return "Envie o seu relatório, nome e QTH, e termine com KN.";
    case FlowPhase::AwaitingClose:
        return "Agradeça e encerre com 73 SK.";
    case FlowPhase::AwaitingTu:
        return "Confirme com TU.";
    }
    return {};
}

} // namespace ritmora::qso

#pragma once
// One simulated session on the air as a state machine: the learner's keyed overs go in, the
// stations' overs come out with what happened. Answering a CQ runs CQ, call, report, report,
// closing; calling CQ brings a pileup of one to eight callers, narrowed by a partial call
// ("PY3?") until one is picked by its full call; a contest exchanges "5NN" and a serial number
// with caller after caller. Deterministic per seed. No clock: the screen times the overs.

#include "qso/keyed_over.h"
#include "qso/qso_mode.h"
#include "qso/seeded_random.h"
#include "qso/station.h"
#include "qso/station_generator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::qso {

enum class FlowPhase {
    AwaitingCall,   // a station called CQ: the learner answers it
    AwaitingCq,     // the band is the learner's: a CQ brings callers
    Pileup,         // callers wait to be picked
    AwaitingReport, // the station sent its report: the learner sends theirs
    AwaitingClose,  // the picked station sent its report: the learner closes
    AwaitingTu,     // the contest exchange arrived: the learner confirms with TU
};

enum class FlowEvent {
    StationCalls,   // a station calls CQ
    PileupCalls,    // callers answer the learner's CQ (or call again)
    PileupNarrowed, // only the callers that match the partial call send again
    StationAnswers, // the station sends its report or exchange
    Repeats,        // the station sends its last over again, as asked
    AsksRepeat,     // the station could not read the learner: "AGN?" or "NR?"
    QueriesCall,    // the station heard a call it does not know: "PY2ABX?"
    CorrectsCall,   // a caller sends its call again after the learner keyed it wrong
    NoAnswer,       // nobody answers
    Logged,         // the contact is complete and goes into the log
};

// A station's over: who sends it, the words, and how long after the learner's over it starts
// (callers in a pileup do not start together).
struct StationOver {
    Station station;
    std::string text;
    int delayMs = 0;
};

// A contact that was completed, as it happened on the air.
struct CompletedQso {
    Station station;
    std::string reportSent; // what the learner gave, "" when none was keyed
    int serialSent = 0;     // the learner's contest number, 0 outside a contest
};

struct FlowStep {
    FlowEvent event = FlowEvent::NoAnswer;
    std::vector<StationOver> overs;
    std::optional<CompletedQso> completed;
};

struct FlowOptions {
    QsoMode mode = QsoMode::AnswerCq;
    std::string learnerCall;
    std::uint64_t seed = 1;
    BandSetting band;
    int pileupSize = 3; // 1 to 8: the callers of a CQ
    int utcHour = 12;   // for the greeting
};

class QsoFlow {
public:
    explicit QsoFlow(FlowOptions options);

    // The first step, and the next after a logged contact: a new station's CQ when answering
    // one; nothing when the learner calls.
    FlowStep start();
    // What the stations make of the learner's over.
    FlowStep take(const KeyedOver& over);

    FlowPhase phase() const { return phase_; }
    QsoMode mode() const { return options_.mode; }
    // The station of the contact under way, or the one calling CQ.
    const std::optional<Station>& partner() const { return partner_; }
    // The callers still in the pileup.
    const std::vector<Station>& callers() const { return callers_; }
    // The learner's next contest number.
    int nextSerial() const { return serial_; }
    int oversKeyed() const { return oversKeyed_; }
    int oversRead() const { return oversRead_; }
    // How often a station had to ask again or correct the learner.
    int errors() const { return errors_; }

private:
    FlowStep answerCqStep(const KeyedOver& over);
    FlowStep pileupStep(const KeyedOver& over);
    FlowStep reportStep(const KeyedOver& over);
    FlowStep closeStep(const KeyedOver& over);
    FlowStep tuStep(const KeyedOver& over);
    FlowStep newPileup();
    FlowStep callersAgain(FlowEvent event);
    FlowStep partnerSends(FlowEvent event, std::string text);
    FlowStep repeatLast();
    FlowStep asked(std::string text);
    FlowStep complete(std::string text);
    int callerDelay();

    FlowOptions options_;
    StationGenerator generator_;
    SeededRandom timing_;
    FlowPhase phase_;
    std::optional<Station> partner_;
    std::vector<Station> callers_;
    std::string lastText_;
    std::string reportSent_;
    int serial_ = 1;
    int oversKeyed_ = 0;
    int oversRead_ = 0;
    int errors_ = 0;
};

} // namespace ritmora::qso

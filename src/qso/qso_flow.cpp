/*
 * Runs simulated radio contacts as a state machine: take() hands each keyed over to the step
 * method for the current phase_ and returns a FlowStep with an event, the overs to send back and,
 * when a contact ends, its record. In AnswerCq mode a station calls and the learner answers;
 * otherwise the learner's CQ fills callers_, and the one picked becomes partner_. The steps share
 * partner_, callers_, reportSent_ and lastText_, and an over that is not understood leaves phase_
 * as it was. In AnswerCq mode start() must be called again after each logged contact, because
 * complete() leaves no partner.
 */
#include "qso/qso_flow.h"

#include "qso/call_signs.h"
#include "qso/station_texts.h"

#include <algorithm>

namespace ritmora::qso {

namespace {

// Two calls of one length that differ in one place: the learner keyed this caller's call with
// one error, and the caller, hearing something close to its own, sends it again.
bool oneOff(std::string_view keyed, std::string_view call) {
    if (keyed.size() != call.size())
        return false;
    int differences = 0;
    for (std::size_t i = 0; i < keyed.size(); ++i)
        differences += keyed[i] != call[i] ? 1 : 0;
    // "ABXD" against "ABCD" gives 1 and matches; an exact call gives 0 and does not, so exact
    // matches have to be looked for separately.
    return differences == 1;
}

// Separates the timing draws from the stations', so that one does not shift the other.
constexpr std::uint64_t timingSalt = 0x9E3779B97F4A7C15ULL;

} // namespace

QsoFlow::QsoFlow(FlowOptions options)
    : options_(std::move(options))
    , generator_(options_.seed, options_.band)
    , timing_(options_.seed ^ timingSalt)
    , phase_(options_.mode == QsoMode::AnswerCq ? FlowPhase::AwaitingCall : FlowPhase::AwaitingCq) {
    // A size of 0 becomes 1 and 12 becomes 8, so a pileup is never asked for with no callers.
    options_.pileupSize = std::clamp(options_.pileupSize, 1, 8);
}

FlowStep QsoFlow::start() {
    // Here the learner calls first, so nothing is sent. The NoAnswer is returned without passing
    // through take() and does not count as an error.
    if (options_.mode != QsoMode::AnswerCq) {
        phase_ = FlowPhase::AwaitingCq;
        return {FlowEvent::NoAnswer, {}, std::nullopt};
    }
    partner_ = generator_.next();
    phase_ = FlowPhase::AwaitingCall;
    return partnerSends(FlowEvent::StationCalls, cqText(*partner_));
}

FlowStep QsoFlow::take(const KeyedOver& over) {
    // Nothing keyed, or keyed between a closing and the next CQ: nobody is listening, and it
    // counts for nothing.
    if (over.empty() || (phase_ == FlowPhase::AwaitingCall && !partner_))
        return {FlowEvent::NoAnswer, {}, std::nullopt};
    // Counted only after the early return; from here each over adds one to either errors_ or
    // oversRead_.
    ++oversKeyed_;
    FlowStep step;
    switch (phase_) {
    case FlowPhase::AwaitingCall:
        step = answerCqStep(over);
        break;
    case FlowPhase::AwaitingCq:
        // A CQ without the learner's own exact call draws no callers and counts as an error.
        if (over.cq && std::find(over.calls.begin(), over.calls.end(), options_.learnerCall) !=
                           over.calls.end())
            step = newPileup();
        else
            step = {FlowEvent::NoAnswer, {}, std::nullopt};
        break;
    case FlowPhase::Pileup:
        step = pileupStep(over);
        break;
    case FlowPhase::AwaitingReport:
        step = reportStep(over);
        break;
    case FlowPhase::AwaitingClose:
        step = closeStep(over);
        break;
    case FlowPhase::AwaitingTu:
        step = tuStep(over);
        break;
    }
    switch (step.event) {
    case FlowEvent::AsksRepeat:
    case FlowEvent::QueriesCall:
    case FlowEvent::CorrectsCall:
    case FlowEvent::NoAnswer:
        ++errors_;
        break;
    default:
        ++oversRead_;
    }
    return step;
}

FlowStep QsoFlow::answerCqStep(const KeyedOver& over) {
    if (over.asksRepeat)
        return repeatLast();
    const Station& station = *partner_;
    const bool calledMe =
        std::find(over.calls.begin(), over.calls.end(), station.call) != over.calls.end();
    const std::optional<std::string> caller = learnerCallIn(over, station.call);
    if (!calledMe || !caller)
        return asked(agnText());
    // The over named the station but gave a different call for the learner, so the station queries
    // the call it heard. The phase stays, and the learner can key the answer again.
    if (*caller != options_.learnerCall)
        return asked(queriedCallText(*caller));
    phase_ = FlowPhase::AwaitingReport;
    return partnerSends(FlowEvent::StationAnswers,
                        reportText(station, options_.learnerCall, options_.utcHour));
}

FlowStep QsoFlow::reportStep(const KeyedOver& over) {
    if (over.asksRepeat)
        return repeatLast();
    if (!over.report)
        return asked(agnText());
    reportSent_ = *over.report;
    // The closing text is built from partner_ before complete() runs and resets it.
    return complete(closingText(*partner_, options_.learnerCall));
}

FlowStep QsoFlow::closeStep(const KeyedOver& over) {
    if (over.asksRepeat)
        return repeatLast();
    // Kept before the closing is checked, so a report sent in an over without a closing still
    // reaches the record. A report already given when picking the caller is not replaced.
    if (over.report && reportSent_.empty())
        reportSent_ = *over.report;
    if (!over.closing)
        return asked(agnText());
    return complete(closingText(*partner_, options_.learnerCall));
}

FlowStep QsoFlow::tuStep(const KeyedOver& over) {
    if (over.asksRepeat)
        return repeatLast();
    if (!over.closing && std::find(over.words.begin(), over.words.end(), "R") == over.words.end())
        return asked(agnText());
    // complete() must come before the increment, so that the record carries the number just sent,
    // and before newPileup(), which clears the partner and sets the phase to Pileup over the one
    // set here.
    FlowStep done = complete({});
    ++serial_;
    // The TU is the next CQ: new callers come at once.
    FlowStep callers = newPileup();
    done.overs = std::move(callers.overs);
    return done;
}

FlowStep QsoFlow::pileupStep(const KeyedOver& over) {
    // A partial call takes precedence over a plain repeat request, so an over with both narrows
    // the callers.
    if (over.asksRepeat && !over.partial)
        return callersAgain(FlowEvent::PileupCalls);
    if (over.partial) {
        std::vector<Station> matching;
        std::copy_if(callers_.begin(), callers_.end(), std::back_inserter(matching),
                     [&](const Station& s) { return matchesPartial(s.call, *over.partial); });
        if (matching.empty())
            return {FlowEvent::NoAnswer, {}, std::nullopt};
        // Narrowing lasts: with five callers and two matches, later repeats bring back only those
        // two. A partial that matches nobody returns above and leaves the list whole.
        callers_ = std::move(matching);
        return callersAgain(FlowEvent::PileupNarrowed);
    }
    for (const std::string& call : over.calls) {
        const auto picked = std::find_if(callers_.begin(), callers_.end(),
                                         [&](const Station& s) { return s.call == call; });
        if (picked == callers_.end())
            continue;
        partner_ = *picked;
        // The rest give way.
        callers_.clear();
        reportSent_ = over.report.value_or("");
        if (options_.mode == QsoMode::Contest) {
            if (!over.serial || *over.serial != serial_) {
                // The phase is still Pileup, so the picked station goes back as the sole caller;
                // otherwise the learner's next over would find nobody to match.
                callers_ = {*partner_};
                return asked("NR?");
            }
            phase_ = FlowPhase::AwaitingTu;
            return partnerSends(FlowEvent::StationAnswers, contestExchangeText(*partner_));
        }
        phase_ = FlowPhase::AwaitingClose;
        return partnerSends(FlowEvent::StationAnswers,
                            pickedReportText(*partner_, options_.learnerCall));
    }
    // Reached only when no keyed call matched exactly, so a near miss never wins over a right call
    // in the same over.
    for (const std::string& call : over.calls) {
        const auto close = std::find_if(callers_.begin(), callers_.end(),
                                        [&](const Station& s) { return oneOff(call, s.call); });
        if (close != callers_.end()) {
            FlowStep step{FlowEvent::CorrectsCall, {}, std::nullopt};
            step.overs.push_back({*close, callerText(*close, true), callerDelay()});
            lastText_ = step.overs.back().text;
            return step;
        }
    }
    return {FlowEvent::NoAnswer, {}, std::nullopt};
}

FlowStep QsoFlow::newPileup() {
    const int most =
        options_.mode == QsoMode::Contest ? std::min(options_.pileupSize, 3) : options_.pileupSize;
    // With a size of 5, a contest draws from 1 up to 3 callers, while a plain pileup brings all 5.
    callers_ =
        generator_.pileup(options_.mode == QsoMode::Contest ? timing_.between(1, most) : most);
    partner_.reset();
    reportSent_.clear();
    phase_ = FlowPhase::Pileup;
    return callersAgain(FlowEvent::PileupCalls);
}

FlowStep QsoFlow::callersAgain(FlowEvent event) {
    FlowStep step{event, {}, std::nullopt};
    // Text and delay are drawn anew for each caller, so a repeat may sound different from the
    // first time.
    for (const Station& caller : callers_)
        step.overs.push_back({caller, callerText(caller, timing_.chance(0.5)), callerDelay()});
    return step;
}

int QsoFlow::callerDelay() {
    // Gives multiples of 50: a draw of 7 is a delay of 350. Separate draws spread the callers out
    // instead of starting them together.
    return timing_.between(2, 30) * 50;
}

FlowStep QsoFlow::partnerSends(FlowEvent event, std::string text) {
    // Copied before text is moved into the over, for repeatLast() to send again.
    lastText_ = text;
    FlowStep step{event, {}, std::nullopt};
    step.overs.push_back({*partner_, std::move(text), 400});
    return step;
}

FlowStep QsoFlow::repeatLast() {
    if (phase_ == FlowPhase::Pileup)
        return callersAgain(FlowEvent::PileupCalls);
    FlowStep step{FlowEvent::Repeats, {}, std::nullopt};
    step.overs.push_back({*partner_, lastText_, 400});
    return step;
}

FlowStep QsoFlow::asked(std::string text) {
    FlowStep step{FlowEvent::AsksRepeat, {}, std::nullopt};
    // The event is told from the text: a question other than the two fixed requests is a queried
    // call. lastText_ is left alone, so a later repeat request brings back the station's last real
    // over, not this question.
    if (text.ends_with('?') && text != agnText() && text != "NR?")
        step.event = FlowEvent::QueriesCall;
    step.overs.push_back({*partner_, std::move(text), 400});
    return step;
}

FlowStep QsoFlow::complete(std::string text) {
    FlowStep step{FlowEvent::Logged, {}, std::nullopt};
    // The record and the closing over both copy partner_ and must be made before the resets below.
    // Outside contests the serial is recorded as 0.
    step.completed =
        CompletedQso{*partner_, reportSent_, options_.mode == QsoMode::Contest ? serial_ : 0};
    if (!text.empty())
        step.overs.push_back({*partner_, std::move(text), 400});
    if (options_.mode == QsoMode::AnswerCq) {
        // The next station calls when the screen starts it (after the closing has sounded).
        phase_ = FlowPhase::AwaitingCall;
    } else {
        phase_ = FlowPhase::AwaitingCq;
    }
    partner_.reset();
    reportSent_.clear();
    return step;
}

} // namespace ritmora::qso

// Whole sessions on the simulated band, keyed as text: what the stations answer in each mode.

#include "qso/qso_flow.h"

#include <gtest/gtest.h>

namespace ritmora::qso {
namespace {

FlowOptions options(QsoMode mode, int pileup = 3) {
    FlowOptions o;
    o.mode = mode;
    o.learnerCall = "PY2ABC";
    o.seed = 11;
    o.pileupSize = pileup;
    return o;
}

FlowStep key(QsoFlow& flow, const std::string& text) {
    return flow.take(readOver(text));
}

TEST(QsoFlow, AnsweringACqRunsToTheClosing) {
    QsoFlow flow(options(QsoMode::AnswerCq));
    const FlowStep cq = flow.start();
    ASSERT_EQ(cq.event, FlowEvent::StationCalls);
    ASSERT_EQ(cq.overs.size(), 1u);
    const Station station = *flow.partner();
    EXPECT_EQ(cq.overs[0].text, "CQ CQ DE " + station.call + " " + station.call + " K");

    const FlowStep answer = key(flow, station.call + " DE PY2ABC K");
    ASSERT_EQ(answer.event, FlowEvent::StationAnswers);
    const std::string& text = answer.overs.at(0).text;
    EXPECT_TRUE(text.starts_with("PY2ABC DE " + station.call + " GA TNX FER CALL UR RST " +
                                 station.reportSent + " " + station.reportSent + " NAME " +
                                 station.name + " " + station.name + " QTH " + station.city))
        << text;
    EXPECT_TRUE(text.ends_with("HW? PY2ABC DE " + station.call + " KN")) << text;
    EXPECT_EQ(flow.phase(), FlowPhase::AwaitingReport);

    const FlowStep closing =
        key(flow, station.call + " DE PY2ABC R TNX UR RST 579 579 NAME PEDRO QTH SAO PAULO HW? " +
                      station.call + " DE PY2ABC KN");
    ASSERT_EQ(closing.event, FlowEvent::Logged);
    EXPECT_EQ(closing.overs.at(0).text, "PY2ABC DE " + station.call + " TNX QSO 73 SK");
    ASSERT_TRUE(closing.completed);
    EXPECT_EQ(closing.completed->station, station);
    EXPECT_EQ(closing.completed->reportSent, "579");
    EXPECT_EQ(flow.oversKeyed(), 2);
    EXPECT_EQ(flow.oversRead(), 2);

    // Keyed before the next CQ: nobody hears it, and it counts for nothing.
    EXPECT_EQ(key(flow, "CQ CQ").event, FlowEvent::NoAnswer);
    EXPECT_EQ(flow.oversKeyed(), 2);
    EXPECT_EQ(flow.errors(), 0);

    // The next station calls with a new call.
    const FlowStep next = flow.start();
    EXPECT_EQ(next.event, FlowEvent::StationCalls);
    EXPECT_NE(flow.partner()->call, station.call);
}

TEST(QsoFlow, AWrongCallGetsWhatAnOperatorSends) {
    QsoFlow flow(options(QsoMode::AnswerCq));
    flow.start();
    const std::string call = flow.partner()->call;
    struct Case {
        std::string keyed;
        FlowEvent event;
        std::string reply;
    };
    std::string wrongStation = call;
    wrongStation.back() = wrongStation.back() == 'Q' ? 'R' : 'Q';
    const Case cases[] = {
        // The learner's own call keyed with an error: the station asks for it as it heard it.
        {call + " DE PY2ABX K", FlowEvent::QueriesCall, "PY2ABX?"},
        // The station's call with one wrong letter: it is not called.
        {wrongStation + " DE PY2ABC K", FlowEvent::AsksRepeat, "AGN?"},
        {"EEE", FlowEvent::AsksRepeat, "AGN?"},
        // The learner asks: the CQ again.
        {"AGN?", FlowEvent::Repeats, "CQ CQ DE " + call + " " + call + " K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyed);
        const FlowStep step = key(flow, c.keyed);
        EXPECT_EQ(step.event, c.event);
        ASSERT_EQ(step.overs.size(), 1u);
        EXPECT_EQ(step.overs[0].text, c.reply);
        EXPECT_EQ(flow.phase(), FlowPhase::AwaitingCall);
    }
    EXPECT_EQ(flow.errors(), 3);
    // And the learner may repeat, right this time.
    EXPECT_EQ(key(flow, call + " DE PY2ABC K").event, FlowEvent::StationAnswers);
}

TEST(QsoFlow, APartialCallNarrowsThePileupToTheMatchingCallers) {
    QsoFlow flow(options(QsoMode::CallCq, 8));
    EXPECT_EQ(flow.start().event, FlowEvent::NoAnswer);
    // No CQ, or a CQ without the learner's call, brings nobody.
    EXPECT_EQ(key(flow, "CQ CQ K").event, FlowEvent::NoAnswer);
    const FlowStep callers = key(flow, "CQ CQ DE PY2ABC PY2ABC K");
    ASSERT_EQ(callers.event, FlowEvent::PileupCalls);
    ASSERT_EQ(callers.overs.size(), 8u);
    const std::vector<Station> pileup = flow.callers();

    // The first caller's prefix and digit: only the callers that have them call again.
    const std::string fragment = pileup[0].call.substr(0, 3);
    const FlowStep narrowed = key(flow, fragment + "?");
    ASSERT_EQ(narrowed.event, FlowEvent::PileupNarrowed);
    for (const StationOver& over : narrowed.overs)
        EXPECT_NE(over.station.call.find(fragment), std::string::npos) << over.station.call;
    int matching = 0;
    for (const Station& s : pileup)
        matching += s.call.find(fragment) != std::string::npos ? 1 : 0;
    EXPECT_EQ(int(narrowed.overs.size()), matching);

    // A fragment nobody has: silence, the callers stay.
    EXPECT_EQ(key(flow, "QQQ?").event, FlowEvent::NoAnswer);
    EXPECT_EQ(int(flow.callers().size()), matching);

    // The picked caller answers with its report; the rest give way.
    const Station picked = pileup[0];
    const FlowStep answer = key(flow, picked.call +
                                          " UR RST 599 599 NAME PEDRO QTH SAO PAULO "
                                          "HW? " +
                                          picked.call + " DE PY2ABC KN");
    ASSERT_EQ(answer.event, FlowEvent::StationAnswers);
    ASSERT_EQ(answer.overs.size(), 1u);
    EXPECT_EQ(answer.overs[0].station, picked);
    EXPECT_TRUE(flow.callers().empty());

    const FlowStep closing = key(flow, picked.call + " DE PY2ABC TNX QSO 73 SK");
    ASSERT_EQ(closing.event, FlowEvent::Logged);
    EXPECT_EQ(closing.completed->station, picked);
    EXPECT_EQ(closing.completed->reportSent, "599");
    EXPECT_EQ(flow.phase(), FlowPhase::AwaitingCq);
}

TEST(QsoFlow, ACallerKeyedWithOneWrongLetterSendsItsCallAgain) {
    QsoFlow flow(options(QsoMode::CallCq, 1));
    key(flow, "CQ DE PY2ABC K");
    const Station caller = flow.callers().at(0);
    std::string wrong = caller.call;
    wrong.back() = wrong.back() == 'Q' ? 'R' : 'Q';
    const FlowStep step = key(flow, wrong + " 599");
    EXPECT_EQ(step.event, FlowEvent::CorrectsCall);
    EXPECT_EQ(step.overs.at(0).text, caller.call + " " + caller.call);
    EXPECT_EQ(flow.phase(), FlowPhase::Pileup);
}

TEST(QsoFlow, AContestCountsSerialsAndAsksForAMissingNumber) {
    QsoFlow flow(options(QsoMode::Contest, 3));
    const FlowStep callers = key(flow, "CQ TEST PY2ABC");
    ASSERT_EQ(callers.event, FlowEvent::PileupCalls);
    ASSERT_GE(callers.overs.size(), 1u);
    ASSERT_LE(callers.overs.size(), 3u);
    const Station first = flow.callers().at(0);

    EXPECT_EQ(key(flow, first.call + " 5NN").overs.at(0).text, "NR?");
    const FlowStep exchange = key(flow, first.call + " 5NN 001");
    ASSERT_EQ(exchange.event, FlowEvent::StationAnswers);
    EXPECT_TRUE(exchange.overs.at(0).text.starts_with("TU 5")) << exchange.overs.at(0).text;

    const FlowStep tu = key(flow, "TU PY2ABC");
    ASSERT_EQ(tu.event, FlowEvent::Logged);
    EXPECT_EQ(tu.completed->serialSent, 1);
    EXPECT_EQ(flow.nextSerial(), 2);
    // The TU is the next CQ: new callers at once.
    EXPECT_FALSE(tu.overs.empty());
    EXPECT_EQ(flow.phase(), FlowPhase::Pileup);
    EXPECT_EQ(flow.errors(), 1);

    // The second contact needs the second number.
    const Station second = flow.callers().at(0);
    EXPECT_EQ(key(flow, second.call + " 5NN 001").event, FlowEvent::AsksRepeat);
    EXPECT_EQ(key(flow, second.call + " 5NN 002").event, FlowEvent::StationAnswers);
}

TEST(QsoFlow, TheSameSeedReplaysTheSameSession) {
    auto run = [] {
        QsoFlow flow(options(QsoMode::CallCq, 5));
        std::vector<std::string> heard;
        for (const StationOver& over : key(flow, "CQ DE PY2ABC K").overs)
            heard.push_back(over.text + "@" + std::to_string(over.delayMs));
        return heard;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace ritmora::qso

#include "audio/iambic_keyer.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ritmora::audio;
using ritmora::morse::Element;

namespace {

constexpr Element dit = Element::Dit;
constexpr Element dah = Element::Dah;

// What a stretch of ticks produced: the tone as runs "+n" / "-n" (sound / silence) and the
// events with the clock value of the tick that raised them.
struct Trace {
    std::vector<long> runs; // positive: tone samples, negative: silent samples
    std::vector<std::pair<std::uint64_t, std::string>> events;
};

std::string name(const KeyerEvent& e) {
    switch (e.type) {
    case KeyerEventType::Element:
        return std::string(1, char(e.element));
    case KeyerEventType::Char:
        return "char";
    case KeyerEventType::Word:
        return "word";
    }
    return "?";
}

void run(IambicKeyer& k, long ticks, Trace& t) {
    for (long i = 0; i < ticks; ++i) {
        const bool on = k.tick();
        for (const auto& e : k.events())
            t.events.emplace_back(k.clock(), name(e));
        k.clearEvents();
        const long step = on ? 1 : -1;
        if (!t.runs.empty() && (t.runs.back() > 0) == on)
            t.runs.back() += step;
        else
            t.runs.push_back(step);
    }
}

CwConfigPatch speed(double wpm) {
    CwConfigPatch p;
    p.wpm = wpm;
    return p;
}

CwConfig at(double wpm, IambicMode mode = IambicMode::B) {
    CwConfig c;
    c.wpm = wpm;
    c.mode = mode;
    return c;
}

} // namespace

TEST(IambicKeyer, UnitSamplesFollowSpeedAndNeverDropBelowOne) {
    EXPECT_EQ(IambicKeyer(48000, at(20)).unitSamples(), 2880);
    EXPECT_EQ(IambicKeyer(48000, at(15)).unitSamples(), 3840);
    EXPECT_EQ(IambicKeyer(48000, at(1e9)).unitSamples(), 1);
    IambicKeyer k(48000, at(20));
    k.configure(speed(15));
    EXPECT_EQ(k.unitSamples(), 3840);
    EXPECT_EQ(k.settings().mode, IambicMode::B); // fields not given keep their values
}

TEST(IambicKeyer, TappedDitSoundsOneUnitThenClosesCharAndWord) {
    IambicKeyer k(48000, at(20));
    k.setPaddle(dit, true);
    k.setPaddle(dit, false); // released before the first tick: the press is remembered
    Trace t;
    run(k, 2880 * 8, t);
    EXPECT_EQ(t.runs, (std::vector<long>{2880, -2880 * 7}));
    // Tone on ticks 1..2880, gap 2881..5760, idle from tick 5761; char on the 2880th idle
    // sample after it, word on the 4 x 2880th.
    using E = std::vector<std::pair<std::uint64_t, std::string>>;
    EXPECT_EQ(t.events, (E{{1, "."}, {5761 + 2880, "char"}, {5761 + 4 * 2880, "word"}}));
}

TEST(IambicKeyer, HeldDitRepeatsAndFinishesItsElementAfterRelease) {
    IambicKeyer k(48000, at(20));
    k.setPaddle(dit, true);
    Trace t;
    run(k, 2880 * 5 + 100, t); // third dit has begun
    k.setPaddle(dit, false);
    run(k, 2880 * 4, t);
    ASSERT_GE(t.runs.size(), 6u);
    EXPECT_EQ(std::vector<long>(t.runs.begin(), t.runs.begin() + 5),
              (std::vector<long>{2880, -2880, 2880, -2880, 2880}));
    EXPECT_EQ(t.events.size(), 4u); // three dits and the char
    EXPECT_EQ(t.events.back().second, "char");
    EXPECT_EQ(t.events.back().first, 2880u * 7 + 1);
}

struct SqueezeCase {
    const char* label;
    IambicMode mode;
    Element first;        // pressed in the same block (same clock) as second
    bool sameBlock;       // false: `first` is pressed one tick before the other
    long releaseAfter;    // ticks after which both are released
    std::string expected; // elements sent, in order

    // CTest lists each case by its label rather than by its bytes.
    friend void PrintTo(const SqueezeCase& c, std::ostream* os) { *os << c.label; }
};

class Squeeze : public ::testing::TestWithParam<SqueezeCase> {};

TEST_P(Squeeze, SendsTheExpectedElements) {
    const SqueezeCase& c = GetParam();
    IambicKeyer k(1000, at(12, c.mode)); // 100 samples a unit
    Trace t;
    k.setPaddle(c.first, true);
    if (!c.sameBlock)
        run(k, 1, t);
    k.setPaddle(c.first == dit ? dah : dit, true);
    run(k, c.releaseAfter, t);
    k.setPaddle(dit, false);
    k.setPaddle(dah, false);
    run(k, 2000, t);
    std::string sent;
    for (const auto& [clock, e] : t.events)
        if (e == "." || e == "-")
            sent += e;
    EXPECT_EQ(sent, c.expected) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    IambicKeyer, Squeeze,
    ::testing::Values(
        // Both pressed while idle in one block: both owed, the dit wins the tie.
        SqueezeCase{"B tie, release in dit", IambicMode::B, dah, true, 50, ".-"},
        SqueezeCase{"A tie, release in dit", IambicMode::A, dah, true, 50, ".-"},
        // Dah pressed a block before the dit starts first; the dit, newly pressed during
        // the dah, is owed in both modes.
        SqueezeCase{"B dah earlier", IambicMode::B, dah, false, 100, "-."},
        SqueezeCase{"A dah earlier", IambicMode::A, dah, false, 100, "-."},
        // Held through dit, gap and into the dah: alternation; only mode B adds the dit
        // whose paddle was held during the dah.
        SqueezeCase{"B held into dah", IambicMode::B, dit, true, 250, ".-."},
        SqueezeCase{"A held into dah", IambicMode::A, dit, true, 250, ".-"}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(IambicKeyer, OppositePressDuringElementIsRememberedInBothModes) {
    for (IambicMode mode : {IambicMode::A, IambicMode::B}) {
        IambicKeyer k(1000, at(12, mode));
        Trace t;
        k.setPaddle(dah, true);
        run(k, 50, t);
        k.setPaddle(dit, true); // during the dah's tone
        run(k, 10, t);
        k.setPaddle(dit, false);
        run(k, 200, t);
        k.setPaddle(dah, false);
        run(k, 1000, t);
        ASSERT_GE(t.events.size(), 2u);
        EXPECT_EQ(t.events[0].second, "-");
        EXPECT_EQ(t.events[1].second, ".");
        EXPECT_EQ(t.events[1].first, 401u); // right after the dah (300) and its gap (100)
    }
}

TEST(IambicKeyer, TapOfTheSoundingElementIsNotRememberedButAPressInTheGapIs) {
    IambicKeyer k(1000, at(12));
    Trace t;
    k.setPaddle(dit, true);
    k.setPaddle(dit, false);
    run(k, 30, t);
    k.setPaddle(dit, true); // tap during the dit's own tone
    k.setPaddle(dit, false);
    run(k, 500, t);
    EXPECT_EQ(t.runs.front(), 100);
    EXPECT_EQ(t.runs.size(), 2u); // one dit, then silence

    IambicKeyer g(1000, at(12));
    Trace u;
    g.setPaddle(dit, true);
    g.setPaddle(dit, false);
    run(g, 150, u); // in the gap
    g.setPaddle(dit, true);
    g.setPaddle(dit, false);
    run(g, 500, u);
    EXPECT_EQ(u.runs, (std::vector<long>{100, -100, 100, -350}));
}

TEST(IambicKeyer, RepeatedReportOfAHeldPaddleChangesNothing) {
    IambicKeyer k(1000, at(12));
    Trace t;
    k.setPaddle(dit, true);
    run(k, 150, t);         // in the gap after the first dit, still held
    k.setPaddle(dit, true); // same state again: must not count as a new press
    k.setPaddle(dit, false);
    run(k, 500, t);
    EXPECT_EQ(t.runs, (std::vector<long>{100, -550}));
}

TEST(IambicKeyer, GapEventsAtTheConfiguredIdleSample) {
    struct Case {
        double charGapUnits;
        long idleSampleOfChar;
    };
    for (const Case c : {Case{1.5, 50}, Case{1, 1}, Case{2, 100}, Case{3, 200}}) {
        CwConfig config = at(12);
        config.charGapUnits = c.charGapUnits;
        config.wordGapUnits = c.charGapUnits; // both met on the same sample: char first
        IambicKeyer k(1000, config);
        ASSERT_EQ(k.unitSamples(), 100);
        k.setPaddle(dit, true);
        k.setPaddle(dit, false);
        Trace t;
        run(k, 1000, t);
        // Tone ticks 1..100, gap 101..200, idle from tick 201.
        ASSERT_EQ(t.events.size(), 3u) << c.charGapUnits;
        EXPECT_EQ(t.events[1],
                  (std::pair<std::uint64_t, std::string>{201 + c.idleSampleOfChar, "char"}));
        EXPECT_EQ(t.events[2],
                  (std::pair<std::uint64_t, std::string>{201 + c.idleSampleOfChar, "word"}));
    }
}

TEST(IambicKeyer, WordNeedsAnUnbrokenSilence) {
    IambicKeyer k(1000, at(12)); // char after 100 idle samples, word after 400
    Trace t;
    k.setPaddle(dah, true);
    k.setPaddle(dah, false);
    run(k, 600, t); // dah, gap, 200 idle: char raised, word still owed
    k.setPaddle(dit, true);
    k.setPaddle(dit, false);
    run(k, 1000, t);
    std::vector<std::string> names;
    for (const auto& e : t.events)
        names.push_back(e.second);
    EXPECT_EQ(names, (std::vector<std::string>{"-", "char", ".", "char", "word"}));
}

TEST(IambicKeyer, ResetCutsTheElementAndOwesNothing) {
    IambicKeyer k(1000, at(12));
    Trace t;
    k.setPaddle(dah, true);
    run(k, 120, t);
    EXPECT_TRUE(k.keyed());
    k.reset();
    EXPECT_FALSE(k.keyed());
    EXPECT_FALSE(k.isDown(dah));
    run(k, 2000, t);
    EXPECT_EQ(t.runs, (std::vector<long>{120, -2000}));
    EXPECT_EQ(t.events.size(), 1u); // only the dah's element event
}

TEST(IambicKeyer, SpeedChangeAppliesFromTheNextElement) {
    IambicKeyer k(1000, at(12)); // 100 a unit
    Trace t;
    k.setPaddle(dit, true);
    run(k, 50, t);
    k.configure(speed(24)); // 50 a unit
    run(k, 200, t);
    k.setPaddle(dit, false);
    run(k, 300, t);
    // The running dit keeps its length; its gap and the following dits use the new unit.
    EXPECT_EQ(t.runs, (std::vector<long>{100, -50, 50, -350}));
}

// The other keyer styles, as tables of paddle timelines against what they send. Times are in
// ticks at 1000 Hz and 12 wpm: 100 ticks a unit. A change at tick n is applied after n ticks.
namespace {

struct PaddleChange {
    long at;
    Element element;
    bool down;
};

struct StyleCase {
    const char* label;
    KeyerStyle style;
    std::vector<PaddleChange> timeline;
    std::string sent;                // elements, in order
    std::vector<long> toneRuns = {}; // the first runs of tone and silence; empty: not checked

    friend void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.label; }
};

Trace play(KeyerStyle style, const std::vector<PaddleChange>& timeline, long until = 3000) {
    CwConfig config = at(12);
    config.style = style;
    IambicKeyer k(1000, config);
    Trace t;
    long now = 0;
    for (const PaddleChange& change : timeline) {
        run(k, change.at - now, t);
        now = change.at;
        k.setPaddle(change.element, change.down);
    }
    run(k, until - now, t);
    return t;
}

std::string elementsOf(const Trace& t) {
    std::string sent;
    for (const auto& [clock, e] : t.events)
        if (e == "." || e == "-")
            sent += e;
    return sent;
}

class Style : public ::testing::TestWithParam<StyleCase> {};

} // namespace

TEST_P(Style, SendsTheExpectedElements) {
    const StyleCase& c = GetParam();
    const Trace t = play(c.style, c.timeline);
    EXPECT_EQ(elementsOf(t), c.sent);
    if (!c.toneRuns.empty()) {
        ASSERT_GE(t.runs.size(), c.toneRuns.size());
        EXPECT_EQ(std::vector<long>(t.runs.begin(), t.runs.begin() + long(c.toneRuns.size())),
                  c.toneRuns);
    }
}

INSTANTIATE_TEST_SUITE_P(
    IambicKeyer, Style,
    ::testing::Values(
        // Dit held, then the dah pressed in the gap after the first dit, both held until the
        // gap after the second dah: iambic alternates, Ultimatic repeats the last pressed.
        StyleCase{"iambic B squeeze alternates",
                  KeyerStyle::Iambic,
                  {{0, dit, true}, {150, dah, true}, {950, dit, false}, {950, dah, false}},
                  ".-.-."},
        StyleCase{"Ultimatic squeeze: the last pressed repeats",
                  KeyerStyle::Ultimatic,
                  {{0, dit, true}, {150, dah, true}, {950, dit, false}, {950, dah, false}},
                  ".--",
                  {100, -100, 300, -100, 300}},
        // Letting go of the later paddle gives the held earlier one back.
        StyleCase{"Ultimatic release of the later",
                  KeyerStyle::Ultimatic,
                  {{0, dit, true}, {150, dah, true}, {550, dah, false}, {950, dit, false}},
                  ".-.."},
        // A tap of the other paddle during an element is still sent once.
        StyleCase{"Ultimatic keeps a tap",
                  KeyerStyle::Ultimatic,
                  {{0, dah, true}, {50, dit, true}, {60, dit, false}, {350, dah, false}},
                  "-."},
        // No memory: the squeeze changes nothing, the first paddle goes on repeating ...
        StyleCase{"single lever squeeze repeats the first",
                  KeyerStyle::SingleLever,
                  {{0, dit, true}, {150, dah, true}, {950, dit, false}, {950, dah, false}},
                  "....."},
        // ... and a tap during an element is lost, though a tap at rest is not.
        StyleCase{"single lever forgets a tap",
                  KeyerStyle::SingleLever,
                  {{0, dah, true}, {50, dit, true}, {60, dit, false}, {350, dah, false}},
                  "-"},
        StyleCase{"single lever tap at rest",
                  KeyerStyle::SingleLever,
                  {{0, dit, true}, {0, dit, false}},
                  ".",
                  {100, -2900}},
        // Straight key: the tone lasts exactly as long as the dot key is held, and each mark
        // is told by its length when it ends; the dash key does nothing.
        StyleCase{"straight key held durations",
                  KeyerStyle::Straight,
                  {{0, dit, true},
                   {250, dit, false},
                   {350, dit, true},
                   {430, dit, false},
                   {1500, dah, true},
                   {1900, dah, false}},
                  "-.",
                  {250, -100, 80, -2570}},
        // Bug: held dots make automatic dits; the dash side keys by hand, at once after the
        // last dit's tone, for as long as it is held; a short press is a dit.
        StyleCase{"bug automatic dits then a hand dah",
                  KeyerStyle::Bug,
                  {{0, dit, true}, {450, dit, false}, {600, dah, true}, {950, dah, false}},
                  "...-",
                  {100, -100, 100, -100, 100, -100, 350}},
        StyleCase{"bug short hand press is a dit",
                  KeyerStyle::Bug,
                  {{0, dah, true}, {120, dah, false}},
                  ".",
                  {120}},
        StyleCase{"bug dash cuts the gap after a dit",
                  KeyerStyle::Bug,
                  {{0, dit, true}, {0, dit, false}, {130, dah, true}, {530, dah, false}},
                  ".-",
                  {100, -30, 400}}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// A straight key follows the learner's own speed: SOS sent slowly and evenly (180-tick units
// against the keyer's 100) makes three characters and one word, where the keyer's unit would
// have closed a word at every letter's end (five of its units of silence).
TEST(IambicKeyer, StraightKeyClosesCharactersAtTheLearnersOwnSpeed) {
    const long unit = 180;
    std::vector<PaddleChange> timeline;
    long now = 0;
    for (const char* letter : {"...", "---", "..."}) {
        for (const char* mark = letter; *mark; ++mark) {
            timeline.push_back({now, dit, true});
            now += (*mark == '-' ? 3 : 1) * unit;
            timeline.push_back({now, dit, false});
            now += unit;
        }
        now += 2 * unit; // three units between letters
    }
    const Trace t = play(KeyerStyle::Straight, timeline, now + 10 * unit);
    std::vector<std::string> names;
    for (const auto& [clock, e] : t.events)
        names.push_back(e);
    EXPECT_EQ(names, (std::vector<std::string>{".", ".", ".", "char", "-", "-", "-", "char", ".",
                                               ".", ".", "char", "word"}));
}

TEST(IambicKeyer, StyleChangeAppliesToTheNextPress) {
    IambicKeyer k(1000, at(12));
    CwConfigPatch straight;
    straight.style = KeyerStyle::Straight;
    k.configure(straight);
    EXPECT_EQ(k.settings().style, KeyerStyle::Straight);
    EXPECT_EQ(k.settings().mode, IambicMode::B);
    Trace t;
    k.setPaddle(dit, true);
    run(k, 37, t);
    EXPECT_TRUE(k.keyed());
    k.setPaddle(dit, false);
    run(k, 1000, t);
    EXPECT_EQ(t.runs.front(), 37);
    EXPECT_TRUE(k.resting());
}

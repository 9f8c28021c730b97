/*
 * Checks the map that trailMap() computes from the stages, settings, progress, certificate and
 * hour: the state and texts of each card, the continue button, the percentages, the greeting and
 * the spoken names. The tests build their input as plain values, without a database or a screen.
 * complete() and start() write results into a progress record, and mapOf() fills in the bonus
 * stage and the defaults before calling trailMap(). Tables of cases then compare the result, with
 * statesOf() reducing the stage cards to their states.
 */
#include "course/curriculum.h"
#include "course/trail_map.h"

#include <gtest/gtest.h>

namespace ritmora::course {
namespace {

using state::ItemStats;
using state::ProgressRecord;
using state::Route;
using state::Settings;

// Every item of the stage at its goal in both directions.
void complete(ProgressRecord& progress, const Stage& stage) {
    // Writes the goals themselves as the counts, so the stage is exactly complete with nothing to
    // spare. Other stages in the record are left alone.
    for (const auto& block : stage.blocks)
        for (const StageItem& item : block)
            progress.items[stage.id][item.text] = ItemStats{stage.goal.rx, stage.goal.tx, 0, 0};
}

// One recognition of the stage's first item.
void start(ProgressRecord& progress, const Stage& stage) {
    // Indexing creates the missing entry with zero counts, so only the recognition has to be set.
    // It is set to 1 and not added to, so calling this after complete() would lower the item's
    // count.
    progress.items[stage.id][stage.blocks[0][0].text].rx = 1;
}

// The bonus stage is passed apart from the trail's stages, so it is never one of map.stages. The
// default hour, 10, only matters to the greeting.
TrailMap mapOf(const std::vector<Stage>& stages, const Settings& settings,
               const ProgressRecord& progress, bool certificate = false, int hour = 10) {
    return trailMap({stages, bonusStage(), settings, progress, certificate, hour});
}

// Covers the trail's stages only; the exam and the bonus stage have their own steps in the map and
// are checked separately.
std::vector<TrailStepState> statesOf(const TrailMap& map) {
    std::vector<TrailStepState> states;
    for (const TrailStep& step : map.stages)
        states.push_back(step.state);
    return states;
}

// Short names keep the expected states readable as rows. They are typed constants, so
// std::vector{Current, Locked} deduces a vector of states.
constexpr auto Done = TrailStepState::Done;
constexpr auto Current = TrailStepState::Current;
constexpr auto Open = TrailStepState::Open;
constexpr auto Locked = TrailStepState::Locked;

TEST(TrailMap, ANewLearnerStartsWithTheLetters) {
    // With neither a callsign nor a name the trail has five stages; with both, as in later tests,
    // it has seven.
    const std::vector<Stage> stages = buildStages("", "");
    const TrailMap map = mapOf(stages, Settings{}, ProgressRecord{});

    ASSERT_TRUE(map.continueButton);
    EXPECT_EQ(map.continueButton->label, "Começar: As letras");
    EXPECT_EQ(map.continueButton->route, (Route{"etapa", "alfabeto"}));
    EXPECT_EQ(map.percent, 0);
    // No callsign and no name leave nothing to spell.
    EXPECT_TRUE(map.sign.empty());
    EXPECT_EQ(statesOf(map), (std::vector{Current, Locked, Locked, Locked, Locked}));

    const TrailStep& first = map.stages[0];
    EXPECT_EQ(first.node, TrailNode::Number);
    EXPECT_EQ(first.nodeText, "1");
    EXPECT_EQ(first.eyebrow, "Etapa 1");
    EXPECT_EQ(first.status, "0%");
    EXPECT_EQ(first.action, "Começar");
    EXPECT_TRUE(first.enabled);
    // Every stage after the first is locked. A locked step still carries the route of its own
    // stage: it is the enabled flag that keeps it from being opened, not a missing route.
    for (std::size_t i = 1; i < map.stages.size(); ++i) {
        const TrailStep& step = map.stages[i];
        EXPECT_EQ(step.node, TrailNode::Lock) << i;
        EXPECT_EQ(step.status, "Bloqueada") << i;
        EXPECT_EQ(step.action, "") << i;
        EXPECT_FALSE(step.enabled) << i;
        EXPECT_EQ(step.route, (Route{"etapa", stages[i].id})) << i;
    }

    // Unlike a locked stage, the locked exam stays enabled, since its action "Já sei CW" is
    // offered to a learner who has not done the trail.
    EXPECT_EQ(map.exam.state, Locked);
    EXPECT_EQ(map.exam.node, TrailNode::Lock);
    EXPECT_EQ(map.exam.status, "Conclua as cinco etapas");
    EXPECT_EQ(map.exam.action, "Já sei CW");
    EXPECT_TRUE(map.exam.enabled);
    EXPECT_EQ(map.exam.route, (Route{"prova", std::nullopt}));

    // The bonus stage is open from the start, whatever the state of the trail, and shows its own
    // node instead of a number.
    EXPECT_EQ(map.bonus.state, Open);
    EXPECT_EQ(map.bonus.node, TrailNode::Bonus);
    EXPECT_EQ(map.bonus.subtitle, "157 abreviações");
    EXPECT_EQ(map.bonus.status, "0%");
    EXPECT_EQ(map.bonus.action, "Abrir");
    EXPECT_EQ(map.bonus.route, (Route{"etapa", "abreviacoes"}));
}

TEST(TrailMap, TheFirstRecognitionTurnsStartIntoContinue) {
    const std::vector<Stage> stages = buildStages("", "");
    ProgressRecord progress;
    // A single recognition is the smallest progress there is, and it must already change the
    // wording of both the button and the card.
    start(progress, stages[0]);
    const TrailMap map = mapOf(stages, Settings{}, progress);

    ASSERT_TRUE(map.continueButton);
    EXPECT_EQ(map.continueButton->label, "Continuar: As letras");
    EXPECT_EQ(map.stages[0].action, "Continuar");
    // 1 of 130 successes: under 1 %, so the stage and the trail show 0 %; bars keep the fraction.
    EXPECT_EQ(map.stages[0].status, "0%");
    EXPECT_EQ(map.percent, 0);
    EXPECT_GT(map.progress, 0);
    // Each of the 26 letters asks for 5 successes over both directions, which makes 130. One of
    // them is about 0.77 %, which rounds down to 0.
    EXPECT_DOUBLE_EQ(*map.stages[0].progress, 1.0 / 130);
}

TEST(TrailMap, StepsFollowDoneCurrentAndUnlocked) {
    const std::vector<Stage> stages = buildStages("PU2ABC", "Ana"); // seven stages
    // Positions count from zero, so {3} means the fourth stage. Completed and started are separate
    // lists, because one success is enough to keep a later stage open, while it takes the whole
    // goal to make it done.
    struct Case {
        const char* what;
        std::vector<int> completed; // positions of stages completed
        std::vector<int> started;   // positions of stages with one success
        bool unlockAll;
        std::vector<TrailStepState> states;
        const char* button; // empty: no button
    };
    const Case cases[] = {
        {"letters done",
         {0},
         {},
         false,
         {Done, Current, Locked, Locked, Locked, Locked, Locked},
         "Continuar: Os números"},
        {"a later stage started early stays open",
         {},
         {3},
         false,
         {Current, Locked, Locked, Open, Locked, Locked, Locked},
         "Continuar: As letras"},
        {"done out of order",
         {1},
         {},
         false,
         {Current, Done, Locked, Locked, Locked, Locked, Locked},
         "Continuar: As letras"},
        {"unlock all",
         {},
         {},
         true,
         {Current, Open, Open, Open, Open, Open, Open},
         "Começar: As letras"},
        {"everything done",
         {0, 1, 2, 3, 4, 5, 6},
         {},
         false,
         {Done, Done, Done, Done, Done, Done, Done},
         ""},
    };
    // Each row starts from an empty record. Completing a later stage does not move the current
    // one: with only position 1 done, the first stage is still current and position 2 stays
    // locked.
    for (const Case& c : cases) {
        ProgressRecord progress;
        for (int i : c.completed)
            complete(progress, stages[std::size_t(i)]);
        // Runs after the completed stages are written, so a position must not be in both lists:
        // start() would take a recognition count back to 1.
        for (int i : c.started)
            start(progress, stages[std::size_t(i)]);
        Settings settings;
        settings.unlockAll = c.unlockAll;
        const TrailMap map = mapOf(stages, settings, progress);
        EXPECT_EQ(statesOf(map), c.states) << c.what;
        // No button is read as an empty label, which is what the row with every stage done
        // expects.
        EXPECT_EQ(map.continueButton ? map.continueButton->label : "", c.button) << c.what;
        for (std::size_t i = 0; i < map.stages.size(); ++i) {
            const TrailStep& step = map.stages[i];
            const bool locked = step.state == Locked;
            // Among the stages, locked is the only state that disables a card: done, current and
            // open ones can all be entered.
            EXPECT_EQ(step.enabled, !locked) << c.what << " " << i;
            if (step.state == Done) {
                EXPECT_EQ(step.node, TrailNode::Check) << c.what << " " << i;
                EXPECT_EQ(step.status, "Concluída") << c.what << " " << i;
                EXPECT_EQ(step.action, "Revisar") << c.what << " " << i;
            } else if (!locked) {
                EXPECT_EQ(step.node, TrailNode::Number) << c.what << " " << i;
                // The number is the place on the trail counted from one, so it is the same whether
                // the stage is current or merely open.
                EXPECT_EQ(step.nodeText, std::to_string(i + 1)) << c.what << " " << i;
            }
        }
    }
}

TEST(TrailMap, ExamStepFollowsCertificateAndOpening) {
    const std::vector<Stage> stages = buildStages("", "");
    // All five stages complete, without the bonus stage, which the exam does not ask for.
    ProgressRecord allDone;
    for (const Stage& stage : stages)
        complete(allDone, stage);
    // Each flag opens the exam by itself in one of the rows. The certificate row has no progress
    // and no setting on, which shows that the certificate alone makes the step done.
    struct Case {
        const char* what;
        bool unlockAll;
        bool examOpen;
        bool everythingDone;
        bool certificate;
        TrailStepState state;
        TrailNode node;
        const char* status;
        const char* action;
        const char* screen;
    };
    const Case cases[] = {
        {"closed", false, false, false, false, Locked, TrailNode::Lock, "Conclua as cinco etapas",
         "Já sei CW", "prova"},
        {"exam open", false, true, false, false, Current, TrailNode::Exam, "Liberada",
         "Fazer a prova", "prova"},
        {"unlock all", true, false, false, false, Current, TrailNode::Exam, "Liberada",
         "Fazer a prova", "prova"},
        {"trail done", false, false, true, false, Current, TrailNode::Exam, "Liberada",
         "Fazer a prova", "prova"},
        {"certificate", false, false, false, true, Done, TrailNode::Check, "Certificado emitido",
         "Ver certificado", "certificado"},
    };
    // The stages stay the same in all rows; only the settings, the record and the certificate
    // change.
    for (const Case& c : cases) {
        Settings settings;
        settings.unlockAll = c.unlockAll;
        settings.examOpen = c.examOpen;
        const TrailMap map =
            mapOf(stages, settings, c.everythingDone ? allDone : ProgressRecord{}, c.certificate);
        EXPECT_EQ(map.exam.state, c.state) << c.what;
        EXPECT_EQ(map.exam.node, c.node) << c.what;
        EXPECT_EQ(map.exam.status, c.status) << c.what;
        EXPECT_EQ(map.exam.action, c.action) << c.what;
        // Enabled in every row, the closed one included, because the exam can be reached from any
        // state.
        EXPECT_TRUE(map.exam.enabled) << c.what;
        // The certificate changes the destination as well as the words: that row leads to
        // "certificado", the others to "prova".
        EXPECT_EQ(map.exam.route, (Route{c.screen, std::nullopt})) << c.what;
    }

    // Only the exam opens with examOpen: the stages stay locked.
    Settings examOpen;
    examOpen.examOpen = true;
    EXPECT_EQ(statesOf(mapOf(stages, examOpen, ProgressRecord{})),
              (std::vector{Current, Locked, Locked, Locked, Locked}));
    // The count word follows the length of the trail.
    EXPECT_EQ(mapOf(buildStages("PU2ABC", "Ana"), Settings{}, {}).exam.status,
              "Conclua as sete etapas");
}

// The bonus step goes from open to done without ever being current: partly done it stays open and
// only its action changes to "Continuar".
TEST(TrailMap, BonusStepCountsItsOwnProgress) {
    const std::vector<Stage> stages = buildStages("", "");
    ProgressRecord started;
    start(started, bonusStage());
    ProgressRecord done;
    complete(done, bonusStage());

    // Copies the step out, because the map it comes from is a temporary that is gone at the end of
    // the statement.
    const TrailStep partway = mapOf(stages, Settings{}, started).bonus;
    EXPECT_EQ(partway.state, Open);
    EXPECT_EQ(partway.action, "Continuar");
    EXPECT_GT(*partway.progress, 0);

    const TrailStep finished = mapOf(stages, Settings{}, done).bonus;
    EXPECT_EQ(finished.state, Done);
    EXPECT_EQ(finished.node, TrailNode::Check);
    EXPECT_EQ(finished.status, "Concluída");
    EXPECT_EQ(finished.action, "Revisar");
    // The bonus stage never counts towards the trail.
    EXPECT_EQ(mapOf(stages, Settings{}, done).percent, 0);
}

// A trail of a single one-item stage makes the fraction of the stage and that of the trail the
// same, so one table checks both.
TEST(TrailMap, PercentagesRoundDownWhileBarsKeepTheFraction) {
    // One item with a goal of 4/4: each success is 12.5 %.
    Stage stage;
    stage.id = "teste";
    stage.title = "Teste";
    stage.goal = {4, 4};
    stage.blocks = {{{"E", "", {}, {}}}};
    const std::vector<Stage> stages{stage};
    // Chosen to fall on halves: 1, 3 and 7 successes of 8 are 12.5, 37.5 and 87.5 %, and rounding
    // to the nearest would give 13, 38 and 88.
    const std::pair<int, const char*> cases[] = {{0, "0%"}, {1, "12%"}, {3, "37%"}, {7, "87%"}};
    for (const auto& [successes, status] : cases) {
        ProgressRecord progress;
        // The first four successes go to listening and the rest to sending, so neither count
        // passes its goal of 4: 7 becomes 4 heard and 3 sent.
        progress.items["teste"]["E"] =
            ItemStats{std::min(successes, 4), std::max(successes - 4, 0), 0, 0};
        const TrailMap map = mapOf(stages, Settings{}, progress);
        EXPECT_EQ(map.stages[0].status, status) << successes;
        // The bar gets the unrounded value, 0.375 for 3 successes, while the text beside it reads
        // "37%".
        EXPECT_DOUBLE_EQ(*map.stages[0].progress, successes / 8.0) << successes;
        EXPECT_DOUBLE_EQ(map.progress, successes / 8.0) << successes;
        EXPECT_EQ(std::to_string(map.percent) + "%", status) << successes;
    }
}

// Hours 4 and 5 lie on the two sides of the change from "madrugada" to "dia", and 17 and 18 on
// those of the change from "tarde" to "noite". An empty name leaves out the comma too.
TEST(TrailMap, GreetingAndSign) {
    struct Case {
        int hour;
        const char* myCall;
        const char* name;
        const char* greeting;
        std::vector<std::string> sign;
    };
    // The sign spells the callsign when there is one, even if a name is set. Otherwise it takes
    // the first word of the name, in capitals and without accents: "José" gives J, O, S, E. The
    // greeting keeps the name as it was typed.
    const Case cases[] = {
        {4, "", "", "Boa madrugada", {}},
        {5, "PU2ABC", "Ana", "Bom dia, Ana", {"P", "U", "2", "A", "B", "C"}},
        {17, "", "José da Silva", "Boa tarde, José da Silva", {"J", "O", "S", "E"}},
        {18, "", "A", "Boa noite, A", {}},                     // a one-letter name has no name word
        {23, "PU2", "Ana", "Boa noite, Ana", {"P", "U", "2"}}, // invalid, still spelled as stored
        {10, "PU2ABC/P", "", "Bom dia", {"P", "U", "2", "A", "B", "C", "/", "P"}},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.myCall = c.myCall;
        settings.name = c.name;
        // The certificate has to be written out as false to reach the hour, which is the last
        // argument. The stages are built from the same callsign and name as the settings, as the
        // two belong to one learner.
        const TrailMap map = mapOf(buildStages(settings.myCall, settings.name), settings,
                                   ProgressRecord{}, false, c.hour);
        EXPECT_EQ(map.greeting, c.greeting) << c.hour << " " << c.name;
        EXPECT_EQ(map.sign, c.sign) << c.myCall << " " << c.name;
    }
}

TEST(TrailMap, CardsAreSpokenAsTheyAreDrawn) {
    const std::vector<Stage> stages = buildStages("", "");
    ProgressRecord lettersDone;
    complete(lettersDone, stages[0]);
    const TrailMap fresh = mapOf(stages, Settings{}, ProgressRecord{});
    // One stage done and the certificate issued, to give the spoken names of a finished card, of
    // the next one and of the exam after it.
    const TrailMap later = mapOf(stages, Settings{}, lettersDone, true);
    // The pairs hold references to the steps, so both maps must be named variables that live as
    // long as the table.
    const std::pair<const TrailStep&, const char*> cases[] = {
        {fresh.stages[0], "Etapa 1, As letras, 0%, Começar"},
        {fresh.stages[1], "Etapa 2, Os números, Bloqueada"}, // no action on a locked card
        {later.stages[0], "Etapa 1, As letras, Concluída, Revisar"},
        {later.stages[1], "Etapa 2, Os números, 0%, Começar"},
        {fresh.exam, "Prova final, Prova no formato da Anatel, Conclua as cinco etapas, Já sei CW"},
        {later.exam,
         "Prova final, Prova no formato da Anatel, Certificado emitido, Ver certificado"},
        {fresh.bonus, "Bônus · aberta desde o início, Abreviações, 0%, Abrir"},
    };
    // The parts are joined by commas and an empty one is skipped, with no stray comma at the end.
    // It is the empty action that shortens the locked stage: the exam, locked as well, has an
    // action and has it read out.
    for (const auto& [step, name] : cases)
        EXPECT_EQ(spokenName(step), name);

    EXPECT_EQ(spokenDescription(fresh.stages[0]),
              "Do E ao Z, do simples ao complexo. As 26 letras em 7 lições, das que têm um só "
              "sinal às de quatro, em pares que soam como opostos.");
    // A step with nothing but its blurb must be described by that text alone, with no leading
    // space or stop from the part that is missing.
    TrailStep bare;
    bare.blurb = "Só o texto.";
    EXPECT_EQ(spokenDescription(bare), "Só o texto.");
}

} // namespace
} // namespace ritmora::course

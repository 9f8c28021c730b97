/*
 * Checks the frame's decisions as plain function calls, with no window or QML involved. A route,
 * the learner's stages and two flags go into chooseContent, and the Content that comes back says
 * whether to show the welcome, which screen, and which stage if there is one. The stage lists come
 * from course::buildStages, so the callsign and name passed there decide which personal stages a
 * route can reach. The remaining tests cover the screen ids that routes carry, who counts as
 * administrator, when the tools group is open and what the brand line says.
 */
#include "course/curriculum.h"
#include "shell/brand_line.h"
#include "shell/content_choice.h"
#include "shell/frame_values.h"
#include "shell/tools_group.h"

#include <gtest/gtest.h>

namespace ritmora::shell {
namespace {

using state::Route;

TEST(ScreenId, EveryScreenHasItsOwnId) {
    const Screen screens[] = {
        Screen::Trilha,      Screen::Etapa,      Screen::Ranking,   Screen::Livre,   Screen::Koch,
        Screen::Transmissao, Screen::Referencia, Screen::Progresso, Screen::Ajustes, Screen::Prova,
        Screen::Certificado, Screen::Sobre,      Screen::Admin,     Screen::Qso};
    // If two screens shared an id, screenFromId could return only one of them and the other would
    // fail here. The list is written by hand, so a new screen has to be added to it.
    for (Screen screen : screens)
        EXPECT_EQ(screenFromId(screenId(screen)), screen) << screenId(screen);
    // The round trip alone would still pass if an id were changed in both directions, so two are
    // pinned as text.
    EXPECT_EQ(screenId(Screen::Transmissao), "transmissao");
    EXPECT_EQ(screenId(Screen::Qso), "qso");
    EXPECT_EQ(screenFromId("Trilha"), std::nullopt); // ids are compared exactly
    EXPECT_EQ(screenFromId(""), std::nullopt);
}

// A route that can't be honoured falls back to the trail map instead of failing: an unknown or
// empty screen id, the admin screen for anyone else, or a stage screen with a missing or unknown
// stage.
TEST(ChooseContent, ScreensAndTheirFallBacks) {
    const std::vector<course::Stage> stages = course::buildStages("PU2ABC", "Ana");
    struct Case {
        Route route;
        bool administrator;
        Screen screen;
    };
    const Case cases[] = {
        {{"trilha", {}}, false, Screen::Trilha},
        {{"ranking", {}}, false, Screen::Ranking},
        {{"ajustes", {}}, false, Screen::Ajustes},
        {{"certificado", {}}, false, Screen::Certificado},
        {{"admin", {}}, true, Screen::Admin},
        {{"admin", {}}, false, Screen::Trilha},
        {{"mapa", {}}, false, Screen::Trilha},
        {{"", {}}, false, Screen::Trilha},
        {{"etapa", {}}, false, Screen::Trilha}, // a stage screen needs a stage
        {{"etapa", "inexistente"}, false, Screen::Trilha},
        {{"sobre", "alfabeto"}, false, Screen::Sobre}, // a stray stage id is ignored
    };
    for (const Case& c : cases) {
        const Content content =
            chooseContent(true, c.route, stages, course::bonusStage(), c.administrator);
        EXPECT_FALSE(content.onboarding) << c.route.screen;
        EXPECT_EQ(content.screen, c.screen) << c.route.screen;
        EXPECT_FALSE(content.stage) << c.route.screen;
    }
}

// With the first argument false the welcome wins over every route tried, even a valid stage and
// with the administrator flag set.
TEST(ChooseContent, TheWelcomeComesFirst) {
    const std::vector<course::Stage> stages = course::buildStages("", "");
    for (const Route& route : {Route{"trilha", {}}, Route{"sobre", {}}, Route{"etapa", "alfabeto"}})
        EXPECT_TRUE(chooseContent(false, route, stages, course::bonusStage(), true).onboarding)
            << route.screen;
}

// Numbers count from 1 along the learner's list, personal stages included: "nome" is 4 and leads
// to "codigos". The last stage has no next, and the bonus stage, kept outside the list, has number
// 0 and no next.
TEST(ChooseContent, StagesWithTheirNumberAndNext) {
    const std::vector<course::Stage> stages = course::buildStages("PU2ABC", "Ana");
    const course::Stage& bonus = course::bonusStage();
    struct Case {
        const char* stageId;
        StageScreenKind kind;
        int number;
        const char* next; // empty: none
    };
    const Case cases[] = {
        {"alfabeto", StageScreenKind::Regular, 1, "numeros"},
        {"indicativo", StageScreenKind::Personal, 3, "nome"},
        {"nome", StageScreenKind::Personal, 4, "codigos"},
        {"sinais", StageScreenKind::Regular, 7, ""},
        {"abreviacoes", StageScreenKind::Regular, 0, ""},
    };
    for (const Case& c : cases) {
        const Content content =
            chooseContent(true, Route{"etapa", c.stageId}, stages, bonus, false);
        EXPECT_EQ(content.screen, Screen::Etapa) << c.stageId;
        // Stops the test here, since the lines below dereference the stage.
        ASSERT_TRUE(content.stage) << c.stageId;
        ASSERT_NE(content.stage->stage, nullptr);
        EXPECT_EQ(content.stage->stage->id, c.stageId);
        EXPECT_EQ(content.stage->kind, c.kind) << c.stageId;
        EXPECT_EQ(content.stage->number, c.number) << c.stageId;
        EXPECT_EQ(content.stage->next ? content.stage->next->id : "", c.next) << c.stageId;
    }
    // Compares addresses: the content points at the caller's own stage, not a copy, so that stage
    // must outlive it.
    EXPECT_EQ(chooseContent(true, Route{"etapa", "abreviacoes"}, stages, bonus, false).stage->stage,
              &bonus);
}

// Without a callsign and name the list lacks these two stages, so their ids are treated like
// unknown ones.
TEST(ChooseContent, APersonalStageTheLearnerNoLongerHasShowsTheTrailMap) {
    const std::vector<course::Stage> stages = course::buildStages("", "");
    for (const char* id : {"indicativo", "nome"}) {
        const Content content =
            chooseContent(true, Route{"etapa", id}, stages, course::bonusStage(), false);
        EXPECT_EQ(content, Content{}) << id;
    }
}

TEST(IsAdministrator, UpperCasedExactMatch) {
    struct Case {
        const char* myCall;
        const char* adminCall;
        bool administrator;
    };
    // Case in the learner's callsign is ignored, but blanks and suffixes such as "/P" count. An
    // empty administrator callsign matches nobody, not even an empty callsign.
    const Case cases[] = {
        {"PY2ADM", "PY2ADM", true}, {"py2adm", "PY2ADM", true},
        {"Py2AdM", "PY2ADM", true}, {"PY2ADM/P", "PY2ADM", false},
        {"PY2AD", "PY2ADM", false}, {" PY2ADM", "PY2ADM", false},
        {"", "PY2ADM", false},      {"", "", false},
        {"PY2ADM", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isAdministrator(c.myCall, c.adminCall), c.administrator)
            << '"' << c.myCall << "\" / \"" << c.adminCall << '"';
}

TEST(ToolsGroup, OpenOnItsScreensUnlessTheLearnerChose) {
    struct Case {
        std::optional<bool> choice;
        Screen shown;
        bool open;
    };
    // With no choice made the shown screen decides; a stored choice overrides it both ways.
    const Case cases[] = {
        {{}, Screen::Ajustes, true},     {{}, Screen::Referencia, true},
        {{}, Screen::Progresso, true},   {{}, Screen::Sobre, true},
        {{}, Screen::Admin, true},       {{}, Screen::Trilha, false},
        {{}, Screen::Etapa, false},      {{}, Screen::Ranking, false},
        {false, Screen::Ajustes, false}, {true, Screen::Trilha, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolsGroupOpen(c.choice, c.shown), c.open)
            << screenId(c.shown) << " choice " << (c.choice ? int(*c.choice) : -1);
}

TEST(ToolsGroup, AClosedGroupStaysClosedOnTheAboutScreen) {
    std::optional<bool> choice;
    ASSERT_TRUE(toolsGroupOpen(choice, Screen::Ajustes));
    // The toggle starts from what is on view, not from the stored choice, which is still empty
    // here: open on the settings screen becomes false.
    choice = toolsToggleChoice(toolsGroupOpen(choice, Screen::Ajustes));
    EXPECT_FALSE(toolsGroupOpen(choice, Screen::Ajustes));
    EXPECT_FALSE(toolsGroupOpen(choice, Screen::Sobre)); // the version button's way there
    choice = toolsToggleChoice(toolsGroupOpen(choice, Screen::Trilha));
    EXPECT_TRUE(toolsGroupOpen(choice, Screen::Trilha));
}

TEST(BrandLine, CallsignThenFirstNameWord) {
    // A callsign is shown as it is, even the incomplete "PU2". Otherwise the name's first word is
    // used, and a no-break space ends a word too.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"PU2ABC", "Ana Maria", "PU2ABC"},  {"PU2", "", "PU2"}, {"", "  Ana Maria  ", "Ana"},
        {"", "José\u00A0da Silva", "José"}, {"", "Ana", "Ana"}, {"", "", "Sem indicativo"},
        {"", " \t ", "Sem indicativo"},
    };
    for (const auto& [myCall, name, line] : cases)
        EXPECT_EQ(brandLine(myCall, name), line) << '"' << myCall << "\" \"" << name << '"';
}

} // namespace
} // namespace ritmora::shell

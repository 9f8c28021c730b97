/*
 * Builds the sidebar's whole row list afresh from one SidebarInput and keeps no state between
 * calls. sidebarRows fixes the order and leaves most rows to small helpers; those for stages ask
 * the course functions what is unlocked, done or in progress, and the entries compare the stored
 * route with their own screen or stage to set active.
 */
#include "shell/sidebar_rows.h"

#include "course/progression.h"
#include "text/pt_br_numbers.h"

#include <algorithm>

namespace ritmora::shell {

namespace {

SidebarRow heading(std::string label) {
    SidebarRow row;
    row.kind = SidebarRowKind::Heading;
    row.label = std::move(label);
    return row;
}

// An entry that goes to a screen of its own and is active while the route is on that screen.
SidebarRow screenEntry(std::string label, SidebarIcon icon, const char* screen,
                       const state::Route& route) {
    SidebarRow row;
    row.label = std::move(label);
    row.icon = icon;
    row.active = route.screen == screen;
    row.target = state::Route{screen, std::nullopt};
    return row;
}

bool routeShowsStage(const state::Route& route, const std::string& stageId) {
    // Both parts must match: a stage id left in a route to another screen lights no stage row.
    return route.screen == "etapa" && route.stageId == stageId;
}

state::Route stageRoute(const course::Stage& stage) {
    return state::Route{"etapa", stage.id};
}

SidebarRow stageEntry(const SidebarInput& in, std::size_t i) {
    const course::Stage& stage = in.stages[i];
    const bool unlocked = course::isStageUnlocked(in.stages, i, in.progress, in.unlockAll);
    const bool done = course::isStageDone(stage, in.progress);
    SidebarRow row;
    row.label = stage.title;
    // Done is tested first: a finished stage shows the check even if it counts as locked, though
    // it then still has the locked look and no target.
    if (done) {
        row.icon = SidebarIcon::Check;
    } else if (unlocked) {
        row.icon = SidebarIcon::StageNumber;
        // Numbers start at 1: the stage at index 2 shows "3".
        row.iconText = std::to_string(i + 1);
    } else {
        row.icon = SidebarIcon::Lock;
    }
    if (unlocked && !done) {
        row.trailing = SidebarTrailing::Ring;
        row.ringFraction = course::stageProgress(stage, in.progress);
    }
    row.locked = !unlocked;
    row.active = routeShowsStage(in.route, stage.id);
    // Without a target a click on a locked stage does nothing, unlike the locked exam row, which
    // keeps its route.
    if (unlocked)
        row.target = stageRoute(stage);
    return row;
}

SidebarRow examEntry(const SidebarInput& in) {
    SidebarRow row;
    row.label = in.hasCertificate ? "Prova e certificado" : "Prova final";
    // A certificate outranks examUnlocked: with it the row has the medal, is not locked and leads
    // to the certificate even when examUnlocked is false.
    row.icon = in.hasCertificate || in.examUnlocked ? SidebarIcon::Medal : SidebarIcon::Lock;
    if (in.hasCertificate)
        row.trailing = SidebarTrailing::Check;
    // Locked is only a look here: the exam screen's introduction explains how to open it.
    row.locked = !in.hasCertificate && !in.examUnlocked;
    // One row stands for both screens, so it is active on either, whichever of them its target
    // names.
    row.active = in.route.screen == "prova" || in.route.screen == "certificado";
    row.target = state::Route{in.hasCertificate ? "certificado" : "prova", std::nullopt};
    return row;
}

// The bonus stage has no locked state: no unlock test is made and the target is set every time.
// Until it is done it shows a sparkle where a trail stage would show its number.
SidebarRow bonusEntry(const SidebarInput& in) {
    const bool done = course::isStageDone(in.bonus, in.progress);
    SidebarRow row;
    row.label = in.bonus.title;
    row.icon = done ? SidebarIcon::Check : SidebarIcon::Sparkle;
    if (!done) {
        row.trailing = SidebarTrailing::Ring;
        row.ringFraction = course::stageProgress(in.bonus, in.progress);
    }
    row.active = routeShowsStage(in.route, in.bonus.id);
    row.target = stageRoute(in.bonus);
    return row;
}

} // namespace

std::string rankingHint(std::span<const online::RankingRow> rows) {
    const auto me =
        std::find_if(rows.begin(), rows.end(), [](const online::RankingRow& r) { return r.me; });
    // Also the result for an empty span.
    if (me == rows.end())
        return "Classificação geral";
    // The place is the row's own pos, not its index, and the total is the number of cached rows:
    // pos 3 among 25 rows gives "3º de 25".
    return text::formatGroupedInteger(me->pos) + "º de " +
           text::formatGroupedInteger(std::int64_t(rows.size()));
}

std::vector<SidebarRow> sidebarRows(const SidebarInput& in) {
    std::vector<SidebarRow> rows;

    SidebarRow ranking = screenEntry("Ranking", SidebarIcon::Trophy, "ranking", in.route);
    ranking.hint = rankingHint(in.ranking);
    ranking.featured = true;
    rows.push_back(std::move(ranking));

    rows.push_back(heading("Trilha"));
    rows.push_back(screenEntry("Mapa da trilha", SidebarIcon::Map, "trilha", in.route));
    for (std::size_t i = 0; i < in.stages.size(); ++i)
        rows.push_back(stageEntry(in, i));
    rows.push_back(examEntry(in));

    rows.push_back(heading("Bônus"));
    rows.push_back(bonusEntry(in));

    rows.push_back(heading("Prática"));
    rows.push_back(screenEntry("Prática livre", SidebarIcon::Pulse, "livre", in.route));
    rows.push_back(screenEntry("Cópia (Koch)", SidebarIcon::Ear, "koch", in.route));
    rows.push_back(screenEntry("Transmissão", SidebarIcon::TelegraphKey, "transmissao", in.route));
    rows.push_back(screenEntry("Simulador de QSO", SidebarIcon::Antenna, "qso", in.route));

    SidebarRow toggle;
    toggle.kind = SidebarRowKind::ToolsToggle;
    toggle.label = "Ferramentas";
    toggle.open = in.toolsOpen;
    rows.push_back(std::move(toggle));
    // A closed group's rows are left out, not hidden, so the list ends at the toggle; an open one
    // adds four rows, or five for an administrator.
    if (in.toolsOpen) {
        rows.push_back(screenEntry("Referência", SidebarIcon::Book, "referencia", in.route));
        rows.push_back(screenEntry("Progresso", SidebarIcon::BarChart, "progresso", in.route));
        rows.push_back(screenEntry("Ajustes", SidebarIcon::Gear, "ajustes", in.route));
        if (in.isAdministrator)
            rows.push_back(screenEntry("Admin", SidebarIcon::Gauge, "admin", in.route));
        rows.push_back(screenEntry("Sobre", SidebarIcon::Info, "sobre", in.route));
    }
    return rows;
}

} // namespace ritmora::shell

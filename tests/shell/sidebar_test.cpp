/*
 * Checks the sidebar's rows as plain values, with no item model or stored learner behind them.
 * Each test sets up a Learner, changes the few fields it is about and lets rows() hand them to
 * sidebarRows; entry() and activeLabels() then pick out what is compared. Flags such as
 * examUnlocked and toolsOpen are given directly, so a test can combine them freely without earning
 * them through progress or a route. The ranking hint is checked on its own first and then once
 * more through the Ranking row.
 */
#include "course/curriculum.h"
#include "shell/sidebar_rows.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ritmora::shell {
namespace {

using state::ItemStats;
using state::ProgressRecord;
using state::Route;

// Puts every item exactly at the stage's goal, the least that should count as done, so a check
// that asked for more than the goal would show up here.
void complete(ProgressRecord& progress, const course::Stage& stage) {
    for (const auto& block : stage.blocks)
        for (const course::StageItem& item : block)
            progress.items[stage.id][item.text] = ItemStats{stage.goal.rx, stage.goal.tx, 0, 0};
}

// What a test varies; everything else is a new learner on the trail map.
struct Learner {
    // Without a callsign and a name the trail has its five common stages. Tests that need a
    // personal stage build the list again.
    std::vector<course::Stage> stages = course::buildStages("", "");
    ProgressRecord progress;
    std::vector<online::RankingRow> ranking;
    Route route;
    bool unlockAll = false;
    // Set by hand and apart from unlockAll, which the stage tests use on its own.
    bool examUnlocked = false;
    bool hasCertificate = false;
    bool isAdministrator = false;
    bool toolsOpen = false;

    std::vector<SidebarRow> rows() const {
        // The values are matched by position, and the last four are all flags, so a swapped pair
        // would compile and only show up as a failing test.
        return sidebarRows({stages, course::bonusStage(), progress, ranking, route, unlockAll,
                            examUnlocked, hasCertificate, isAdministrator, toolsOpen});
    }
};

// Looks at entries only, so a heading or the tools toggle is never returned. The result points
// into the vector passed in: keep that vector in a variable, or copy the row when passing a
// temporary.
const SidebarRow& entry(const std::vector<SidebarRow>& rows, std::string_view label) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const SidebarRow& r) {
        return r.kind == SidebarRowKind::Entry && r.label == label;
    });
    // Google Test reports the exception as a failure of that test, with the label in the message,
    // instead of reading past the end of the rows.
    if (it == rows.end())
        throw std::runtime_error("no entry " + std::string(label));
    return *it;
}

// Takes rows of every kind, so a heading or toggle wrongly marked active would show up as well.
std::vector<std::string> activeLabels(const std::vector<SidebarRow>& rows) {
    std::vector<std::string> labels;
    for (const SidebarRow& row : rows)
        if (row.active)
            labels.push_back(row.label);
    return labels;
}

TEST(SidebarRows, EverythingInOrder) {
    Learner learner;
    // With a callsign, a name, an administrator and the tools open, every optional row is present,
    // so one list fixes the whole order.
    learner.stages = course::buildStages("PU2ABC", "Ana");
    learner.isAdministrator = true;
    learner.toolsOpen = true;
    using K = SidebarRowKind;
    const std::vector<std::pair<K, std::string>> expected = {
        {K::Entry, "Ranking"},
        {K::Heading, "Trilha"},
        {K::Entry, "Mapa da trilha"},
        {K::Entry, "As letras"},
        {K::Entry, "Os números"},
        {K::Entry, "Seu indicativo"},
        {K::Entry, "Seu nome"},
        {K::Entry, "Códigos úteis"},
        {K::Entry, "Código Q"},
        {K::Entry, "Sinais e prosinais"},
        {K::Entry, "Prova final"},
        {K::Heading, "Bônus"},
        {K::Entry, "Abreviações"},
        {K::Heading, "Prática"},
        {K::Entry, "Prática livre"},
        {K::Entry, "Cópia (Koch)"},
        {K::Entry, "Transmissão"},
        {K::Entry, "Simulador de QSO"},
        {K::ToolsToggle, "Ferramentas"},
        {K::Entry, "Referência"},
        {K::Entry, "Progresso"},
        {K::Entry, "Ajustes"},
        {K::Entry, "Admin"},
        {K::Entry, "Sobre"},
    };
    const std::vector<SidebarRow> rows = learner.rows();
    std::vector<std::pair<K, std::string>> seen;
    for (const SidebarRow& row : rows)
        seen.emplace_back(row.kind, row.label);
    EXPECT_EQ(seen, expected);

    const std::pair<const char*, SidebarIcon> icons[] = {
        {"Ranking", SidebarIcon::Trophy},
        {"Mapa da trilha", SidebarIcon::Map},
        {"Abreviações", SidebarIcon::Sparkle},
        {"Prática livre", SidebarIcon::Pulse},
        {"Cópia (Koch)", SidebarIcon::Ear},
        {"Transmissão", SidebarIcon::TelegraphKey},
        {"Simulador de QSO", SidebarIcon::Antenna},
        {"Referência", SidebarIcon::Book},
        {"Progresso", SidebarIcon::BarChart},
        {"Ajustes", SidebarIcon::Gear},
        {"Admin", SidebarIcon::Gauge},
        {"Sobre", SidebarIcon::Info},
    };
    for (const auto& [label, icon] : icons)
        EXPECT_EQ(entry(rows, label).icon, icon) << label;
    EXPECT_EQ(entry(rows, "Transmissão").target, (Route{"transmissao", std::nullopt}));
    EXPECT_EQ(entry(rows, "Simulador de QSO").target, (Route{"qso", std::nullopt}));
    EXPECT_EQ(entry(rows, "Admin").target, (Route{"admin", std::nullopt}));
    EXPECT_TRUE(entry(rows, "Ranking").featured);
    // Row 18 is the tools toggle, counting from 0 in the list above. It is reached by number
    // because entry() would not find it: its kind is not Entry.
    EXPECT_TRUE(rows[18].open);
}

TEST(SidebarRows, ToolsEntriesOnlyWhileOpenAndAdminOnlyForTheAdministrator) {
    Learner learner;
    const std::vector<SidebarRow> closed = learner.rows();
    EXPECT_EQ(closed.back().kind, SidebarRowKind::ToolsToggle);
    EXPECT_FALSE(closed.back().open);

    learner.toolsOpen = true;
    learner.route = Route{"admin", std::nullopt}; // someone else on the admin route
    const std::vector<SidebarRow> open = learner.rows();
    // Reference, progress, settings and about make four. An Admin entry would be a fifth, so the
    // size alone already shows it is missing.
    EXPECT_EQ(open.size(), closed.size() + 4);
    EXPECT_TRUE(std::none_of(open.begin(), open.end(),
                             [](const SidebarRow& r) { return r.label == "Admin"; }));
    // The route names a screen that has no row for this learner, so nothing is lit, not even the
    // trail map.
    EXPECT_TRUE(activeLabels(open).empty());
}

TEST(SidebarRows, StageEntriesFollowProgress) {
    Learner learner;
    learner.stages = course::buildStages("PU2ABC", "");
    complete(learner.progress, learner.stages[0]);
    // Enough for this digit to count in full, while the other nine have no record: 1 of 10 gives
    // the ring of 0.1 expected below.
    learner.progress.items["numeros"]["1"] = ItemStats{3, 2, 0, 0}; // one digit of ten
    const std::vector<SidebarRow> rows = learner.rows();

    const SidebarRow& letters = entry(rows, "As letras");
    EXPECT_EQ(letters.icon, SidebarIcon::Check);
    EXPECT_EQ(letters.trailing, SidebarTrailing::None);
    EXPECT_FALSE(letters.locked);
    EXPECT_EQ(letters.target, (Route{"etapa", "alfabeto"}));

    const SidebarRow& numbers = entry(rows, "Os números");
    EXPECT_EQ(numbers.icon, SidebarIcon::StageNumber);
    EXPECT_EQ(numbers.iconText, "2");
    EXPECT_EQ(numbers.trailing, SidebarTrailing::Ring);
    EXPECT_DOUBLE_EQ(numbers.ringFraction, 0.1);
    EXPECT_EQ(numbers.target, (Route{"etapa", "numeros"}));

    // Third in the trail and locked, because the numbers before it are only a tenth done.
    // Finishing the letters opens just the next stage.
    const SidebarRow& call = entry(rows, "Seu indicativo");
    EXPECT_EQ(call.icon, SidebarIcon::Lock);
    EXPECT_TRUE(call.locked);
    EXPECT_EQ(call.trailing, SidebarTrailing::None);
    EXPECT_EQ(call.target, std::nullopt); // a click leaves the route as it is

    learner.unlockAll = true;
    // Copied, not held by reference: the vector from rows() is gone at the end of this statement.
    // The rows read above stay valid because they lie in a named vector.
    const SidebarRow opened = entry(learner.rows(), "Seu indicativo");
    EXPECT_EQ(opened.icon, SidebarIcon::StageNumber);
    EXPECT_EQ(opened.iconText, "3");
    EXPECT_FALSE(opened.locked);
    EXPECT_EQ(opened.trailing, SidebarTrailing::Ring);
    EXPECT_EQ(opened.target, (Route{"etapa", "indicativo"}));
}

TEST(SidebarRows, ExamEntry) {
    struct Case {
        bool examUnlocked;
        bool certificate;
        const char* label;
        SidebarIcon icon;
        bool locked;
        SidebarTrailing trailing;
        const char* screen;
    };
    // The first case is locked and still has a target, unlike a locked stage. In the last one the
    // exam is not unlocked, but the certificate outweighs that: no lock, another label and the
    // certificate as target.
    const Case cases[] = {
        {false, false, "Prova final", SidebarIcon::Lock, true, SidebarTrailing::None, "prova"},
        {true, false, "Prova final", SidebarIcon::Medal, false, SidebarTrailing::None, "prova"},
        {false, true, "Prova e certificado", SidebarIcon::Medal, false, SidebarTrailing::Check,
         "certificado"},
    };
    for (const Case& c : cases) {
        Learner learner;
        learner.examUnlocked = c.examUnlocked;
        learner.hasCertificate = c.certificate;
        const std::vector<SidebarRow> rows = learner.rows();
        const SidebarRow& exam = entry(rows, c.label);
        EXPECT_EQ(exam.icon, c.icon) << c.label;
        EXPECT_EQ(exam.locked, c.locked) << c.label;
        EXPECT_EQ(exam.trailing, c.trailing) << c.label;
        EXPECT_EQ(exam.target, (Route{c.screen, std::nullopt})) << c.label;
    }
}

TEST(SidebarRows, BonusEntryIsNeverLocked) {
    Learner learner;
    // No stage of the trail has been done yet, and the bonus stage is open already, with a ring in
    // place of a lock.
    const SidebarRow fresh = entry(learner.rows(), "Abreviações");
    EXPECT_FALSE(fresh.locked);
    EXPECT_EQ(fresh.trailing, SidebarTrailing::Ring);
    EXPECT_EQ(fresh.target, (Route{"etapa", "abreviacoes"}));

    complete(learner.progress, course::bonusStage());
    const SidebarRow done = entry(learner.rows(), "Abreviações");
    EXPECT_EQ(done.icon, SidebarIcon::Check);
    EXPECT_EQ(done.trailing, SidebarTrailing::None);
}

TEST(SidebarRows, TheActiveEntryFollowsTheRoute) {
    struct Case {
        Route route;
        std::vector<std::string> active;
    };
    // The certificate route lights "Prova final" because both exam screens belong to one entry,
    // and its label follows hasCertificate, which is false here. The last three routes match no
    // entry and leave the list empty.
    const Case cases[] = {
        {{"trilha", {}}, {"Mapa da trilha"}},
        {{"ranking", {}}, {"Ranking"}},
        {{"etapa", "alfabeto"}, {"As letras"}},
        {{"etapa", "abreviacoes"}, {"Abreviações"}},
        {{"prova", {}}, {"Prova final"}},
        {{"certificado", {}}, {"Prova final"}},
        {{"koch", {}}, {"Cópia (Koch)"}},
        {{"ajustes", {}}, {"Ajustes"}},
        {{"etapa", "indicativo"}, {}}, // no callsign, so no such stage
        {{"etapa", {}}, {}},
        {{"desconhecida", {}}, {}},
    };
    for (const Case& c : cases) {
        Learner learner;
        learner.route = c.route;
        // The settings entry exists only while the group is open, so its case could not find an
        // active row otherwise.
        learner.toolsOpen = true;
        EXPECT_EQ(activeLabels(learner.rows()), c.active)
            << c.route.screen << " " << c.route.stageId.value_or("");
    }
}

TEST(RankingHint, PositionOfTheLearnersRow) {
    // Positions run from 1, so a value of 0 for the learner's row matches none and gives a ranking
    // without the learner.
    auto rows = [](std::size_t count, int mine) {
        std::vector<online::RankingRow> list(count);
        for (std::size_t i = 0; i < count; ++i) {
            list[i].pos = int(i + 1);
            list[i].me = int(i + 1) == mine;
        }
        return list;
    };
    // Both numbers are written with a dot between the thousands, as 1500 rows with the learner at
    // 1234 show.
    const std::tuple<std::size_t, int, const char*> cases[] = {
        {0, 0, "Classificação geral"},
        {5, 0, "Classificação geral"},
        {5, 3, "3º de 5"},
        {1, 1, "1º de 1"},
        {1500, 1234, "1.234º de 1.500"},
    };
    for (const auto& [count, mine, hint] : cases)
        EXPECT_EQ(rankingHint(rows(count, mine)), hint) << count << " " << mine;

    Learner learner;
    learner.ranking = rows(12, 7);
    EXPECT_EQ(entry(learner.rows(), "Ranking").hint, "7º de 12");
}

} // namespace
} // namespace ritmora::shell

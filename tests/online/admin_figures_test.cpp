// The dashboard's figures from typed statistics: the counters' words and pt-BR numbers, the
// daily charts, the bar lists and their labels, the callsign table and the satisfaction panel.

#include "online/admin_figures.h"

#include <gtest/gtest.h>
#include <limits>

using namespace ritmora::online;
using namespace std::chrono;

namespace {

// A fixed offset keeps local days and months the same whatever time zone the machine is set to.
const UtcOffsetAt brasilia = fixedUtcOffset(hours{-3});
// 20 Dec 2026, 12:00 in Brasília.
const Instant noon = sys_days{year{2026} / 12 / 20} + hours{15};

// Leaves promoters, passives and detractors at their defaults; a test that needs the split sets
// them itself. Without an average the month counts as having no mean.
NpsMonth surveyMonth(const char* key, int nps, std::optional<double> average = std::nullopt,
                     StatCount responses = 0) {
    NpsMonth m;
    m.month = key;
    m.nps = nps;
    m.average = average;
    m.responses = responses;
    return m;
}

} // namespace

TEST(AdminFigures, CountersReadInWordsWithGroupedNumbers) {
    // Nine totals make five counters. In the first case 3, 12345, 40, 7 and 0 become the large
    // values, while 1, 1200, 1001 and 2002 go into the notes. The word is singular for 1 and
    // plural for 0 and 2. The last case uses the largest count the statistics accept, 2^53, to
    // show that grouping keeps every digit.
    const struct {
        AdminTotals totals;
        std::vector<std::string> values;
        std::vector<std::string> notes;
    } cases[] = {
        {{3, 1, 12345, 1200, 40, 7, 1001, 2002, 0},
         {"3", "12.345", "40", "7", "0"},
         {"1 indicativo", "+1.200 nos últimos 7 dias", "distintos que já usaram o app",
          "1.001 na semana · 2.002 no mês", "cliques em baixar no Tramelo"}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"0", "0", "0", "0", "0"},
         {"0 indicativos", "+0 nos últimos 7 dias", "distintos que já usaram o app",
          "0 na semana · 0 no mês", "cliques em baixar no Tramelo"}},
        {{largestStatCount, 2, 1000000, 0, 0, 0, 0, 0, largestStatCount},
         {"9.007.199.254.740.992", "1.000.000", "0", "0", "9.007.199.254.740.992"},
         {"2 indicativos", "+0 nos últimos 7 dias", "distintos que já usaram o app",
          "0 na semana · 0 no mês", "cliques em baixar no Tramelo"}},
    };
    for (const auto& c : cases) {
        const std::vector<KpiFigure> kpis = kpiFigures(c.totals);
        ASSERT_EQ(kpis.size(), 5u);
        // Values and notes are gathered into lists first, so a failure shows the whole row of
        // counters at once.
        std::vector<std::string> values, notes;
        for (const KpiFigure& k : kpis) {
            values.push_back(k.value);
            notes.push_back(k.note);
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(kpis[0].label, "Online agora");
        EXPECT_TRUE(kpis[0].live);
        // Just the first counter is marked live; the other four must not be.
        EXPECT_FALSE(kpis[1].live || kpis[2].live || kpis[3].live || kpis[4].live);
    }
}

TEST(AdminFigures, DailyChartsPlotTheirOwnField) {
    // The third day is not a date on purpose: its text becomes the label unchanged and its 9 still
    // counts, so the second chart adds up to 1500 + 0 + 9 = 1509.
    const std::vector<AdminDay> series = {
        {"2026-12-05", 3, 1500, 0}, {"2026-12-06", 1, 0, 0}, {"não é dia", 0, 9, 0}};
    const struct {
        DayField field;
        std::string total;
        std::vector<std::string> grid;
        std::vector<std::string> values;
    } cases[] = {
        {DayField::active, "4", {"0", "1", "2", "3"}, {"3", "1", "0"}},
        {DayField::fresh, "1.509", {"0", "750", "1.500"}, {"1.500", "0", "9"}},
        {DayField::downloads, "0", {"0", "1"}, {"0", "0", "0"}},
    };
    for (const auto& c : cases) {
        const DailyChartFigures chart = dailyChartFigures(series, c.field);
        EXPECT_EQ(chart.total, c.total);
        EXPECT_EQ(chart.count, 3);
        std::vector<std::string> grid, values, days;
        for (const ChartGridFigure& g : chart.grid)
            grid.push_back(g.value);
        for (const ChartBarFigure& b : chart.bars) {
            values.push_back(b.value);
            days.push_back(b.day);
        }
        EXPECT_EQ(grid, c.grid);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(days, (std::vector<std::string>{"5 dez", "6 dez", "não é dia"}));
        // The top line at the top of the box, the bottom one on the baseline.
        EXPECT_DOUBLE_EQ(chart.grid.front().y, 150);
        // The grid is listed from the lowest value up, while y is measured down from the top. The
        // first line, value 0, therefore sits at 150 and the last, the highest value, at 0 with
        // the full fraction of 1.
        EXPECT_DOUBLE_EQ(chart.grid.back().y, 0);
        EXPECT_DOUBLE_EQ(chart.grid.back().fraction, 1);
        // Labels under the days 1, 11, 21 and 30; blank past the third day.
        ASSERT_EQ(chart.axis.size(), 4u);
        // The first number is the day's position counted from 0, so days 1, 11 and 30 stand at 0,
        // 10 and 29. A position with no day behind it keeps its place with an empty label.
        EXPECT_EQ(chart.axis[0], (ChartAxisFigure{0, "5 dez"}));
        EXPECT_EQ(chart.axis[1], (ChartAxisFigure{10, ""}));
        EXPECT_EQ(chart.axis[3], (ChartAxisFigure{29, ""}));
    }
}

TEST(AdminFigures, AChartOfHugeDaysSumsWithoutWrappingRound) {
    // 1100 days of the largest count add up past what 64 bits hold.
    const std::vector<AdminDay> series(1100, AdminDay{"2026-12-05", largestStatCount, 0, 0});
    const DailyChartFigures chart = dailyChartFigures(series, DayField::active);
    // The sum stops at the largest signed 64-bit value. With 2^53 a day, 1024 days already make
    // 2^63, one more than that type holds, and a plain sum would overflow there.
    EXPECT_EQ(chart.total, "9.223.372.036.854.775.807");
    EXPECT_EQ(chart.bars.size(), 1100u);
    EXPECT_DOUBLE_EQ(chart.bars[0].shape.height, 144);
    // A series without days has no largest value to scale by and gives no bars.
    EXPECT_TRUE(dailyChartFigures({}, DayField::active).bars.empty());
}

TEST(AdminFigures, BarListsLabelVersionsAndPlatforms) {
    // Each fraction is measured against the largest count and not the total: 1000 of 4000 is 0.25,
    // and the top row fills its bar. A version gets a "v" in front, except the "?" that stands in
    // for a number.
    const std::vector<AdminShare> versions = {{"1.2.0", 4000}, {"?", 1000}, {"0.9", 0}};
    const std::vector<ShareFigure> v = shareFigures(versions, ShareLabels::versions);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], (ShareFigure{"v1.2.0", "4.000", 1.0, "v1.2.0: 4.000"}));
    EXPECT_EQ(v[1], (ShareFigure{"?", "1.000", 0.25, "?: 1.000"}));
    EXPECT_EQ(v[2], (ShareFigure{"v0.9", "0", 0.0, "v0.9: 0"}));

    // Known names are matched exactly, in lower case. "Windows" and "haiku" miss the list and come
    // out as written, and an empty name stays empty here, unlike in the callsign table, where it
    // becomes "Outro".
    const struct {
        const char* name;
        const char* label;
    } platforms[] = {
        {"macos", "macOS"},   {"windows", "Windows"}, {"linux", "Linux"},     {"other", "Outro"},
        {"web", "Navegador"}, {"haiku", "haiku"},     {"Windows", "Windows"}, {"", ""}};
    for (const auto& p : platforms) {
        const std::vector<ShareFigure> rows = shareFigures({{p.name, 2}}, ShareLabels::platforms);
        EXPECT_EQ(rows.at(0).label, p.label) << p.name;
        // The tip repeats the translated label and not the raw name.
        EXPECT_EQ(rows.at(0).tip, std::string(p.label) + ": 2");
    }
    // Nothing counted yet: empty bars, not a division by zero.
    EXPECT_EQ(shareFigures({{"linux", 0}}, ShareLabels::platforms).at(0).fraction, 0.0);
}

TEST(AdminFigures, TheCallsignTable) {
    // The rows cover what a cell must cope with: one device shows no multiplier, while 3 and 1200
    // do. A missing version or an unreadable first access becomes a dash. 01:30 UTC on the 5th is
    // 22:30 on the 4th in Brasília, hence "4 dez". The last access stays the service's own text.
    const std::vector<AdminPerson> people = {
        {"PY2AAA", true, 3, "1.2.0", "linux", "2026-12-05T12:00:00Z", "2026-12-20T14:00:00Z"},
        {"PU3BBB", false, 1, "", "", "2026-12-05T01:30:00Z", "2026-12-19T10:00:00Z"},
        {"PP5CCC", false, 1200, "0.7.1", "beos", "quando?", "2026-12-01T00:00:00Z"},
    };
    const std::vector<PersonFigure> rows = personFigures(people, brasilia);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (PersonFigure{"PY2AAA", true, " ×3", "v1.2.0", "Linux", "5 dez",
                                     "2026-12-20T14:00:00Z"}));
    // No system counts as other; the first access is read on the local calendar.
    EXPECT_EQ(rows[1],
              (PersonFigure{"PU3BBB", false, "", "–", "Outro", "4 dez", "2026-12-19T10:00:00Z"}));
    EXPECT_EQ(rows[2], (PersonFigure{"PP5CCC", false, " ×1.200", "v0.7.1", "beos", "–",
                                     "2026-12-01T00:00:00Z"}));
}

TEST(AdminFigures, TheMonthOnTheGaugeAndItsAnswers) {
    // The numbers disagree on purpose. The parts add up to 1000 but the month claims 1010
    // responses, so 0.6 shows that shares are taken from the sum of the parts. 60% less 40% would
    // be 20, so the 40 on the gauge shows that the NPS is taken as sent and not worked out again.
    NpsMonth december = surveyMonth("2026-12", 40, 8.5, 1010);
    december.promoters = 600;
    december.passives = 0;
    december.detractors = 400;
    // The scores 6 and 7 stand on either side of the line between detractor and passive, and 10 is
    // the top of the promoters.
    const NpsFigures shown = npsFigures({surveyMonth("2026-11", -20, 6.25, 5), december},
                                        {{6, "", "2026-12-20T14:00:00Z", "1.2.0", "Som baixo"},
                                         {10, "PY2AAA", "2026-12-19T14:00:00Z", "", ""},
                                         {7, "PU3BBB", "2026-12-18T14:00:00Z", "0.7.1", ""}},
                                        noon, brasilia);
    EXPECT_EQ(shown.monthLabel, "dez 26");
    EXPECT_TRUE(shown.hasMonth);
    EXPECT_EQ(shown.nps, 40);
    EXPECT_EQ(shown.average, "8,5");
    EXPECT_EQ(shown.responses, "1.010");
    // The legend lists all three; the split bar leaves out the part without answers.
    ASSERT_EQ(shown.parts.size(), 3u);
    EXPECT_EQ(shown.parts[0],
              (NpsPartFigure{"600", 0.6, " Promotores (9–10) ", NpsCategory::promoter}));
    EXPECT_EQ(shown.parts[1], (NpsPartFigure{"0", 0.0, " Neutros (7–8) ", NpsCategory::passive}));
    EXPECT_EQ(shown.parts[2],
              (NpsPartFigure{"400", 0.4, " Detratores (0–6) ", NpsCategory::detractor}));
    ASSERT_EQ(shown.split.size(), 2u);
    EXPECT_EQ(shown.split[1].style, NpsCategory::detractor);

    ASSERT_EQ(shown.history.size(), 2u);
    // The cell shows a plus sign for a score above zero, while its tip writes the number without
    // one. The months keep the order they came in.
    EXPECT_EQ(shown.history[0],
              (NpsMonthFigure{"-20", "nov 26", "nov 26: NPS -20, média 6,25, 5 respostas"}));
    EXPECT_EQ(shown.history[1],
              (NpsMonthFigure{"+40", "dez 26", "dez 26: NPS 40, média 8,5, 1.010 respostas"}));

    ASSERT_EQ(shown.latest.size(), 3u);
    // An answer without a callsign gets words in its place. The version carries its own separator
    // in front, so an answer without one has an empty string and leaves no stray dot.
    EXPECT_EQ(shown.latest[0], (NpsAnswerFigure{6, NpsCategory::detractor, "sem indicativo",
                                                "2026-12-20T14:00:00Z", " · v1.2.0", "Som baixo"}));
    EXPECT_EQ(shown.latest[1].category, NpsCategory::promoter);
    EXPECT_EQ(shown.latest[1].version, "");
    EXPECT_EQ(shown.latest[2].category, NpsCategory::passive);
}

TEST(AdminFigures, MonthsWithoutThisOneAndTheLastSixOnly) {
    // A month is shown when its key is the current local month, here "2026-12"; an older one does
    // not stand in for it. The history strip needs at least two months and keeps the newest six,
    // so May and June drop out of the eight. A mean has one to three decimals: 7.0 reads "7,0" and
    // 7.12345 reads "7,123". A score of zero has no sign.
    const struct {
        const char* what;
        std::vector<NpsMonth> months;
        bool hasMonth;
        std::optional<int> nps;
        std::string average;
        std::vector<std::string> history;
    } cases[] = {
        {"no months", {}, false, std::nullopt, "–", {}},
        {"only an older month", {surveyMonth("2026-11", 10, 7.0, 2)}, false, std::nullopt, "–", {}},
        {"this month alone: no strip", {surveyMonth("2026-12", 0, 7.0, 2)}, true, 0, "7,0", {}},
        {"this month without a mean",
         {surveyMonth("2026-10", 5), surveyMonth("2026-12", -100)},
         true,
         -100,
         "–",
         {"+5", "-100"}},
        {"a mean rounded to three places",
         {surveyMonth("2026-11", 1), surveyMonth("2026-12", 100, 7.12345, 3)},
         true,
         100,
         "7,123",
         {"+1", "+100"}},
        {"eight months: the last six",
         {surveyMonth("2026-05", 1), surveyMonth("2026-06", 2), surveyMonth("2026-07", 3),
          surveyMonth("2026-08", 4), surveyMonth("2026-09", 5), surveyMonth("2026-10", 6),
          surveyMonth("2026-11", 0), surveyMonth("2026-12", -7)},
         true,
         -7,
         "–",
         {"+3", "+4", "+5", "+6", "0", "-7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NpsFigures shown = npsFigures(c.months, {}, noon, brasilia);
        EXPECT_EQ(shown.hasMonth, c.hasMonth);
        EXPECT_EQ(shown.nps, c.nps);
        EXPECT_EQ(shown.average, c.average);
        std::vector<std::string> history;
        for (const NpsMonthFigure& cell : shown.history)
            history.push_back(cell.value);
        EXPECT_EQ(history, c.history);
        // November's 2 responses in the second case must not leak into the panel: without the
        // current month the count is "0", and there is neither a legend nor a split bar.
        if (!c.hasMonth) {
            EXPECT_EQ(shown.responses, "0");
            EXPECT_TRUE(shown.parts.empty());
            EXPECT_TRUE(shown.split.empty());
        }
        EXPECT_TRUE(shown.latest.empty());
    }
    // The current month is the local one: at 22:00 of 31 Dec in Brasília it is still December.
    const Instant newYearUtc = sys_days{year{2027} / 1 / 1} + hours{1};
    // Subtracting three hours from 01:00 UTC on 1 January gives the December that the survey month
    // names.
    EXPECT_TRUE(npsFigures({surveyMonth("2026-12", 3)}, {}, newYearUtc, brasilia).hasMonth);
    // The same instant with no offset is already January, and the label comes from the clock even
    // when no month was sent.
    EXPECT_EQ(npsFigures({}, {}, newYearUtc, fixedUtcOffset(hours{0})).monthLabel, "jan 27");
}

TEST(AdminFigures, TheWholeDashboardFromOneAnswer) {
    AdminStatistics s;
    s.totals.online = 2;
    s.totals.onlineCallsigns = 2;
    // The day holds 1, 2 and 3 so that a chart reading the wrong field would show a wrong total.
    s.series = {{"2026-12-05", 1, 2, 3}};
    s.versions = {{"1.0.0", 1}};
    s.systems = {{"web", 1}};
    s.downloads = {{"macos", 5}};
    // The first access is empty text, which the table must show as a dash.
    s.people = {{"PY2AAA", false, 1, "", "", "", ""}};
    // The month has to match the one that noon falls in, or the gauge would be empty.
    s.npsMonths = {surveyMonth("2026-12", 50, 9.0, 1)};
    const AdminFigures figures = adminFigures(s, noon, brasilia);
    EXPECT_EQ(figures.kpis.at(0).note, "2 indicativos");
    EXPECT_EQ(figures.activeChart.total, "1");
    EXPECT_EQ(figures.newChart.total, "2");
    EXPECT_EQ(figures.downloadsChart.total, "3");
    EXPECT_EQ(figures.versions.at(0).label, "v1.0.0");
    EXPECT_EQ(figures.systems.at(0).label, "Navegador");
    EXPECT_EQ(figures.downloads.at(0).label, "macOS");
    EXPECT_EQ(figures.people.at(0).since, "–");
    EXPECT_EQ(figures.nps.nps, 50);
}

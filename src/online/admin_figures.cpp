/*
 * Turns one AdminStatistics record into the pt-BR text, fractions and rows that the dashboard lays
 * out. adminFigures is the way in: it hands each part of the record to its own builder, and the
 * builders share no state, so none depends on another having run. Ratios are worked out from the
 * raw counts, and the counts become text beside them. The time and the zone offset come in as
 * arguments and are needed only for the callsign rows and the satisfaction panel.
 */
#include "online/admin_figures.h"

#include "online/date_labels.h"
#include "online/nps_category.h"
#include "text/pt_br_numbers.h"

#include <algorithm>
#include <limits>

namespace ritmora::online {

namespace {

std::string grouped(std::int64_t value) {
    return text::formatGroupedInteger(value);
}

// "8,5": the mean score with at least one decimal and at most three; "–" without one.
std::string meanScore(const std::optional<double>& average) {
    return average ? text::formatDecimal(*average, 1, 3) : "–";
}

// A negative number brings its own minus from to_string, so only values above zero get a sign
// added: 40 gives "+40", 0 stays "0".
std::string signedScore(int nps) {
    return nps > 0 ? "+" + std::to_string(nps) : std::to_string(nps);
}

StatCount valueOf(const AdminDay& day, DayField field) {
    switch (field) {
    case DayField::active:
        return day.active;
    case DayField::fresh:
        return day.fresh;
    // Leaves the switch for the return below it, which also gives a value of no listed field
    // something to return.
    case DayField::downloads:
        break;
    }
    return day.downloads;
}

} // namespace

// Each row is label, value, note and live flag, in the field order of KpiFigure. Only a count of
// exactly 1 takes the singular note; 0 takes the plural.
std::vector<KpiFigure> kpiFigures(const AdminTotals& t) {
    return {
        {"Online agora", grouped(t.online),
         grouped(t.onlineCallsigns) + (t.onlineCallsigns == 1 ? " indicativo" : " indicativos"),
         true},
        {"Instalações", grouped(t.installs), "+" + grouped(t.new7d) + " nos últimos 7 dias", false},
        {"Indicativos", grouped(t.callsigns), "distintos que já usaram o app", false},
        {"Ativos hoje", grouped(t.activeToday),
         grouped(t.active7d) + " na semana · " + grouped(t.active30d) + " no mês", false},
        {"Downloads no site", grouped(t.downloads), "cliques em baixar no Tramelo", false},
    };
}

DailyChartFigures dailyChartFigures(const std::vector<AdminDay>& series, DayField field) {
    std::vector<StatCount> values;
    values.reserve(series.size());
    // Up to 2^53 a day: past 1024 such days the sum stops at the largest value instead of
    // wrapping round.
    StatCount sum = 0;
    for (const AdminDay& day : series) {
        values.push_back(valueOf(day, field));
        // The room left is compared before adding, because signed overflow is undefined. Counts
        // are never negative, so max - sum cannot overflow either, and once the sum reaches the
        // maximum it stays there.
        sum = values.back() > std::numeric_limits<StatCount>::max() - sum
                  ? std::numeric_limits<StatCount>::max()
                  : sum + values.back();
    }
    DailyChartFigures chart;
    chart.total = grouped(sum);
    chart.count = int(values.size());
    const double maximum = double(chartMaximum(values));
    // y grows downwards, hence the subtraction from the height. In a box 150 high, a grid value of
    // 5 under a maximum of 20 gives the fraction 0.25 and y = 150 - 37.5 = 112.5.
    for (const std::int64_t g : chartGridValues(chartMaximum(values)))
        chart.grid.push_back(
            {grouped(g), double(g) / maximum, chartHeight - double(g) / maximum * chartHeight});
    const std::vector<ChartBar> shapes = chartBars(values);
    chart.bars.reserve(shapes.size());
    // One index serves the shapes, the values and the series, so chartBars must keep the order of
    // the values and return no more bars than there are values.
    for (std::size_t i = 0; i < shapes.size(); ++i)
        chart.bars.push_back({shapes[i], grouped(values[i]), formatSeriesDay(series[i].day)});
    // Indexes count from 0, and the texts are taken from the bars, so the bars must be filled
    // first. A series of 15 days labels 0 and 10 and leaves 20 and 29 blank; all four marks are
    // present either way.
    for (const int index : {0, 10, 20, 29})
        chart.axis.push_back({index, std::size_t(index) < chart.bars.size()
                                         ? chart.bars[std::size_t(index)].day
                                         : std::string()});
    return chart;
}

// The match is exact, case included: "Linux" is not in the table and comes back unchanged.
std::string platformLabel(const std::string& name) {
    if (name == "macos")
        return "macOS";
    if (name == "windows")
        return "Windows";
    if (name == "linux")
        return "Linux";
    if (name == "other")
        return "Outro";
    if (name == "web")
        return "Navegador";
    return name;
}

std::vector<ShareFigure> shareFigures(const std::vector<AdminShare>& shares, ShareLabels labels) {
    // Starting at 1 keeps the division below defined when all counts are zero; those rows then get
    // the fraction 0. Counts of 40 and 10 give 1 and 0.25.
    StatCount largest = 1;
    for (const AdminShare& share : shares)
        largest = std::max(largest, share.count);
    std::vector<ShareFigure> rows;
    rows.reserve(shares.size());
    for (const AdminShare& share : shares) {
        const std::string label = labels == ShareLabels::platforms ? platformLabel(share.label)
                                  : share.label == "?"             ? share.label
                                                                   : "v" + share.label;
        const std::string count = grouped(share.count);
        rows.push_back({label, count, double(share.count) / double(largest), label + ": " + count});
    }
    return rows;
}

std::vector<PersonFigure> personFigures(const std::vector<AdminPerson>& people,
                                        const UtcOffsetAt& offsetAt) {
    std::vector<PersonFigure> rows;
    rows.reserve(people.size());
    // An empty platform goes through the table as "other" and reads "Outro". The last access is
    // passed on as received, while the first is already turned into a day.
    for (const AdminPerson& p : people)
        rows.push_back({p.callsign, p.online, p.installs > 1 ? " ×" + grouped(p.installs) : "",
                        p.version.empty() ? "–" : "v" + p.version,
                        platformLabel(p.os.empty() ? "other" : p.os),
                        formatDayMonth(p.firstSeen, offsetAt), p.lastSeen});
    return rows;
}

NpsFigures npsFigures(const std::vector<NpsMonth>& months, const std::vector<NpsAnswer>& latest,
                      Instant now, const UtcOffsetAt& offsetAt) {
    const std::string thisMonth = currentMonthKey(now, offsetAt);
    NpsFigures shown;
    shown.monthLabel = formatMonthLabel(thisMonth);
    // The last entry wins should the service send the month twice.
    const auto current = std::find_if(months.rbegin(), months.rend(),
                                      [&](const NpsMonth& m) { return m.month == thisMonth; });
    // Without a match the iterator is rend() and must not be dereferenced, so the reads of current
    // below stay behind this flag.
    shown.hasMonth = current != months.rend();
    // These texts stand when the month has no entry; nps then stays without a value, and parts and
    // split stay empty.
    shown.average = "–";
    shown.responses = "0";
    if (shown.hasMonth) {
        shown.nps = current->nps;
        shown.average = meanScore(current->average);
        shown.responses = grouped(current->responses);
        const StatCount counts[] = {current->promoters, current->passives, current->detractors};
        const char* const legends[] = {" Promotores (9–10) ", " Neutros (7–8) ",
                                       " Detratores (0–6) "};
        const NpsCategory styles[] = {NpsCategory::promoter, NpsCategory::passive,
                                      NpsCategory::detractor};
        // As doubles: three counts of up to 2^53 add up without overflow.
        const double all = double(counts[0]) + double(counts[1]) + double(counts[2]);
        // The three arrays run in parallel, so a change of order must be made in all of them.
        // Counts of 6, 0 and 2 give shares 0.75, 0 and 0.25: parts gets all three, split skips the
        // zero. With no answers at all the share is 0 instead of 0/0.
        for (std::size_t i = 0; i < 3; ++i) {
            shown.parts.push_back(
                {grouped(counts[i]), all > 0 ? double(counts[i]) / all : 0, legends[i], styles[i]});
            if (counts[i] > 0)
                shown.split.push_back(shown.parts.back());
        }
    }

    // The size is unsigned, so it is tested before subtracting. Eight months give first = 2, which
    // keeps entries 2 to 7.
    const std::size_t first = months.size() > 6 ? months.size() - 6 : 0;
    if (months.size() - first > 1)
        for (std::size_t i = first; i < months.size(); ++i) {
            const NpsMonth& m = months[i];
            const std::string label = formatMonthLabel(m.month);
            // The value carries a plus sign but the tip does not: a score of 40 shows as "+40"
            // above and as "NPS 40" in the tip.
            shown.history.push_back({signedScore(m.nps), label,
                                     label + ": NPS " + std::to_string(m.nps) + ", média " +
                                         meanScore(m.average) + ", " + grouped(m.responses) +
                                         " respostas"});
        }

    shown.latest.reserve(latest.size());
    for (const NpsAnswer& a : latest)
        shown.latest.push_back({a.score, npsCategory(a.score),
                                a.callsign.empty() ? "sem indicativo" : a.callsign, a.createdAt,
                                a.version.empty() ? "" : " · v" + a.version, a.comment});
    return shown;
}

AdminFigures adminFigures(const AdminStatistics& s, Instant now, const UtcOffsetAt& offsetAt) {
    // The initialisers are matched to the fields of AdminFigures by position. Several neighbours
    // have the same type, so swapping two of them would still compile and show figures under the
    // wrong heading.
    return {kpiFigures(s.totals),
            dailyChartFigures(s.series, DayField::active),
            dailyChartFigures(s.series, DayField::fresh),
            dailyChartFigures(s.series, DayField::downloads),
            shareFigures(s.versions, ShareLabels::versions),
            shareFigures(s.systems, ShareLabels::platforms),
            shareFigures(s.downloads, ShareLabels::platforms),
            personFigures(s.people, offsetAt),
            npsFigures(s.npsMonths, s.npsLatest, now, offsetAt)};
}

} // namespace ritmora::online

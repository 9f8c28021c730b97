/*
 * Builds the statistics answer from figures already counted elsewhere. StatisticsWindow::at
 * derives every boundary from one instant; the facts should be counted over that same window,
 * because statisticsAnswer uses it again for the series days and for who is online. The helpers
 * each shape one part of the answer and leave the facts unchanged.
 */
#include "rules/statistics.h"

#include "rules/retention.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

namespace ritmora::service {

namespace {

using Json = nlohmann::json;

Json totalsJson(const InstallationTotals& t) {
    Json totals = Json::object();
    totals["online"] = t.online;
    totals["online_callsigns"] = t.onlineCallsigns;
    totals["installs"] = t.installs;
    totals["new_7d"] = t.new7d;
    totals["callsigns"] = t.callsigns;
    totals["active_today"] = t.activeToday;
    totals["active_7d"] = t.active7d;
    totals["active_30d"] = t.active30d;
    totals["downloads"] = t.downloads;
    return totals;
}

// The window's days drive the loop, so gaps become zeros and figures for other days are dropped.
// The map points into figures, which outlives it; if a day occurs twice, the later entry wins.
Json seriesJson(const std::vector<DayFigures>& figures, const std::vector<std::string>& days) {
    std::map<std::string, const DayFigures*> byDay;
    for (const DayFigures& day : figures)
        byDay[day.day] = &day;
    Json series = Json::array();
    for (const std::string& day : days) {
        const auto it = byDay.find(day);
        Json entry = Json::object();
        entry["day"] = day;
        entry["active"] = it == byDay.end() ? 0 : it->second->active;
        entry["new"] = it == byDay.end() ? 0 : it->second->fresh;
        entry["downloads"] = it == byDay.end() ? 0 : it->second->downloads;
        series.push_back(std::move(entry));
    }
    return series;
}

// Unknown labels count together under "?".
Json sharesJson(const std::vector<Share>& shares) {
    // The map adds up repeated labels and sorts them by name; the stable sort then keeps that
    // order among equal counts. For example, b 5, a 5 and c 9 come out as c, a, b.
    std::map<std::string, std::int64_t> counts;
    for (const Share& share : shares)
        counts[share.label.value_or("?")] += share.count;
    std::vector<std::pair<std::string, std::int64_t>> ordered(counts.begin(), counts.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    Json list = Json::array();
    for (const auto& [label, count] : ordered)
        list.push_back({{"label", label}, {"count", count}});
    return list;
}

Json personJson(const PersonFigures& person, const StatisticsWindow& window) {
    Json entry = Json::object();
    entry["callsign"] = person.callsign;
    // The boundary is included: a last access exactly 120 seconds before the window's now is still
    // online.
    entry["online"] = person.lastSeen >= window.onlineSince;
    entry["installs"] = person.installs;
    entry["version"] = person.version.value_or("");
    // Without a known system the key is left out, whereas an unknown version is sent as empty
    // text.
    if (person.os)
        entry["os"] = *person.os;
    entry["first_seen"] = isoUtcTime(person.firstSeen);
    entry["last_seen"] = isoUtcTime(person.lastSeen);
    return entry;
}

Json surveyJson(const StatisticsFacts& facts) {
    // Sorts a copy, as the facts are const. Keys such as "2026-12" and "2027-01" sort by date when
    // compared as text.
    std::vector<SurveyMonthFigures> months = facts.months;
    std::sort(months.begin(), months.end(),
              [](const auto& a, const auto& b) { return a.month < b.month; });
    Json monthList = Json::array();
    for (const SurveyMonthFigures& month : months) {
        // Leaves out months without answers, which also keeps the average from dividing by zero.
        if (month.responses <= 0)
            continue;
        Json entry = Json::object();
        entry["month"] = month.month;
        entry["nps"] = netPromoterScore(month);
        entry["average"] = double(month.scoreSum) / double(month.responses);
        entry["responses"] = month.responses;
        entry["promoters"] = month.promoters;
        entry["passives"] = month.passives;
        entry["detractors"] = month.detractors;
        monthList.push_back(std::move(entry));
    }
    Json latest = Json::array();
    for (const SurveyAnswerFigures& answer : facts.latest) {
        Json entry = Json::object();
        entry["score"] = answer.score;
        entry["callsign"] = answer.callsign ? Json(*answer.callsign) : Json(nullptr);
        entry["created_at"] = isoUtcTime(answer.createdAt);
        entry["version"] = answer.version;
        entry["comment"] = answer.comment;
        latest.push_back(std::move(entry));
    }
    // Each inner pair starts with a string, so the JSON library reads this list as an object, not
    // as an array.
    return {{"months", std::move(monthList)}, {"latest", std::move(latest)}};
}

} // namespace

StatisticsWindow StatisticsWindow::at(UnixSeconds now, const Calendar& calendar) {
    StatisticsWindow window;
    window.now = now;
    window.onlineSince = now - onlineWindowSeconds;
    window.todayStart = calendar.startOfDay(now);
    // The week and the 30 days are rolling spans back from now, while todayStart follows the
    // calendar's day.
    window.weekStart = now - 7 * 86400;
    window.monthStart = now - 30 * 86400;
    window.days = calendar.daysEndingAt(now, seriesDays);
    // One less than the number shown, because the current month counts too: in 2027-03, 11 months
    // back is 2026-04, which makes 12.
    window.firstMonth = calendar.monthKeyBefore(now, surveyMonthsShown - 1);
    return window;
}

// With 8 responses, 3 promoters and 2 detractors the share is 12.5, which gives 13; with the two
// swapped it gives -13. Passives weigh only through the number of responses.
int netPromoterScore(const SurveyMonthFigures& month) {
    if (month.responses <= 0)
        return 0;
    const double percent =
        100.0 * double(month.promoters - month.detractors) / double(month.responses);
    return int(std::lround(percent));
}

nlohmann::json statisticsAnswer(const StatisticsFacts& facts, const StatisticsWindow& window) {
    Json answer = Json::object();
    answer["generatedAt"] = isoUtcTime(window.now);
    answer["totals"] = totalsJson(facts.totals);
    answer["series"] = seriesJson(facts.days, window.days);
    answer["versions"] = sharesJson(facts.versions);
    answer["systems"] = sharesJson(facts.systems);
    answer["downloads"] = sharesJson(facts.downloads);
    Json people = Json::array();
    for (const PersonFigures& person : facts.people)
        people.push_back(personJson(person, window));
    answer["people"] = std::move(people);
    answer["nps"] = surveyJson(facts);
    return answer;
}

} // namespace ritmora::service

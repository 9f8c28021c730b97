#pragma once
// The maker's dashboard as it reads: every figure of the statistics in its pt-BR form, the
// labels of the counters, the geometry of the daily charts, the bar lists, the callsign table
// and the satisfaction panel. Pure functions of the statistics, the clock and the local zone;
// the screen only lays these out. Relative times ("há 5 min") are left to the screen's clock,
// which moves them between refreshes, so rows carry the ISO times they are read from.

#include "online/admin_statistics.h"
#include "online/daily_chart.h"
#include "online/local_time.h"
#include "online/nps_category.h"

#include <optional>
#include <string>
#include <vector>

namespace ritmora::online {

struct KpiFigure {
    std::string label;
    std::string value;
    std::string note; // the second line
    bool live = false;

    friend bool operator==(const KpiFigure&, const KpiFigure&) = default;
};

// The five counters: online now, installations, callsigns, active today, site downloads.
std::vector<KpiFigure> kpiFigures(const AdminTotals& totals);

struct ChartGridFigure {
    std::string value;
    double fraction = 0; // of the height, from the bottom
    double y = 0;        // in the 600 x 150 box

    friend bool operator==(const ChartGridFigure&, const ChartGridFigure&) = default;
};

struct ChartBarFigure {
    ChartBar shape;
    std::string value;
    std::string day;
};

struct ChartAxisFigure {
    int index = 0;
    std::string text; // blank past the end of the series

    friend bool operator==(const ChartAxisFigure&, const ChartAxisFigure&) = default;
};

struct DailyChartFigures {
    std::string total; // the sum of the values
    int count = 0;     // days
    std::vector<ChartGridFigure> grid;
    std::vector<ChartBarFigure> bars;
    std::vector<ChartAxisFigure> axis; // under the days 1, 11, 21 and 30
};

enum class DayField { active, fresh, downloads };

DailyChartFigures dailyChartFigures(const std::vector<AdminDay>& series, DayField field);

struct ShareFigure {
    std::string label;
    std::string count;
    double fraction = 0; // of the largest count
    std::string tip;     // "{label}: {count}"

    friend bool operator==(const ShareFigure&, const ShareFigure&) = default;
};

// How the labels of a bar list read: versions with a "v" (except "?"), platform names through
// the platform labels.
enum class ShareLabels { versions, platforms };

std::vector<ShareFigure> shareFigures(const std::vector<AdminShare>& shares, ShareLabels labels);

// "macOS", "Windows", "Linux", "Outro", "Navegador"; a name outside the table as it is.
std::string platformLabel(const std::string& name);

struct PersonFigure {
    std::string callsign;
    bool online = false;
    std::string installs; // " ×3" when more than one, else empty
    std::string version;  // "v1.2.0" or "–"
    std::string system;
    std::string since;    // the local day of the first access
    std::string lastSeen; // ISO time

    friend bool operator==(const PersonFigure&, const PersonFigure&) = default;
};

std::vector<PersonFigure> personFigures(const std::vector<AdminPerson>& people,
                                        const UtcOffsetAt& offsetAt);

struct NpsPartFigure {
    std::string count;
    double share = 0; // of the month's three counts together
    std::string legend;
    NpsCategory style = NpsCategory::detractor;

    friend bool operator==(const NpsPartFigure&, const NpsPartFigure&) = default;
};

struct NpsMonthFigure {
    std::string value; // "+40", "0", "-20"
    std::string label; // "dez 26"
    std::string tip;

    friend bool operator==(const NpsMonthFigure&, const NpsMonthFigure&) = default;
};

struct NpsAnswerFigure {
    int score = 0;
    NpsCategory category = NpsCategory::detractor; // the style of its badge
    std::string who;
    std::string createdAt; // ISO time
    std::string version;   // " · v1.2.0" or empty
    std::string comment;

    friend bool operator==(const NpsAnswerFigure&, const NpsAnswerFigure&) = default;
};

struct NpsFigures {
    std::string monthLabel; // of the current month
    bool hasMonth = false;  // whether the service has an entry for it
    std::optional<int> nps;
    std::string average;                 // "8,5" or "–"
    std::string responses;               // "0" without an entry
    std::vector<NpsPartFigure> parts;    // the legend: all three
    std::vector<NpsPartFigure> split;    // the split bar: the parts with answers
    std::vector<NpsMonthFigure> history; // the last six months, oldest first; empty for one
    std::vector<NpsAnswerFigure> latest;
};

NpsFigures npsFigures(const std::vector<NpsMonth>& months, const std::vector<NpsAnswer>& latest,
                      Instant now, const UtcOffsetAt& offsetAt);

struct AdminFigures {
    std::vector<KpiFigure> kpis;
    DailyChartFigures activeChart;
    DailyChartFigures newChart;
    DailyChartFigures downloadsChart;
    std::vector<ShareFigure> versions;
    std::vector<ShareFigure> systems;
    std::vector<ShareFigure> downloads;
    std::vector<PersonFigure> people;
    NpsFigures nps;
};

AdminFigures adminFigures(const AdminStatistics& statistics, Instant now,
                          const UtcOffsetAt& offsetAt);

} // namespace ritmora::online

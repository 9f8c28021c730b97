/*
 * Turns the stored progress into texts, numbers and chart points that are ready to show, leaving
 * its inputs unchanged. `progressReport` drives it all: it fixes how many sessions count as
 * recent, and the average, the trend and the history share that count. Sessions are stored newest
 * first; the history keeps that order and the trend reverses it. The mastery map is built
 * separately, from the per-character results, with one tile for each entry of `reportCharacters`.
 */
#include "progress/progress_report.h"

#include "course/progress_texts.h"
#include "course/progression.h"
#include "morse/morse_table.h"
#include "state/progress_queries.h"
#include "text/duration_text.h"
#include "text/whole_percent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace ritmora::progress {
namespace {

// Shares are read against marks (a stage is done at 100 %, an accuracy is good from 90 %), so
// they are shown rounded down, never reaching a mark they missed.
int wholePercent(double share) {
    return int(text::wholePercentOfFraction(share));
}

std::string percentText(double share) {
    return text::formatWholePercent(share);
}

// Without attempts the dash stands in for a division by zero. 4 right of 5 gives "RX 80%".
std::string ratioText(const char* label, int ok, int total) {
    return std::string(label) + " " +
           (total > 0 ? percentText(double(ok) / double(total)) : std::string("—"));
}

// A speed as the learner reads it: whole numbers plain, others with a decimal comma.
std::string speedText(double wpm) {
    // Written as a negation so that NaN gets the dash too, as zero and negative speeds do.
    if (!(wpm > 0))
        return "—";
    // Rounding to whole tenths before splitting lets a carry reach the units: 17.96 becomes 180
    // tenths and reads "18 PPM", while 12.34 becomes 123 and reads "12,3 PPM".
    const double tenths = std::floor(wpm * 10 + 0.5);
    char buffer[32];
    // Both parts are printed as whole numbers with the comma written out, so the decimal sign does
    // not depend on the C locale.
    if (std::fmod(tenths, 10) == 0)
        std::snprintf(buffer, sizeof buffer, "%.0f PPM", tenths / 10);
    else
        std::snprintf(buffer, sizeof buffer, "%.0f,%.0f PPM", std::floor(tenths / 10),
                      std::fmod(tenths, 10));
    return buffer;
}

// Grades the exact share, not the shown percentage: 0.899 is Mid.
Grade gradeOf(double accuracy) {
    if (accuracy >= 0.9)
        return Grade::Good;
    if (accuracy < 0.7)
        return Grade::Bad;
    return Grade::Mid;
}

MasteryTile masteryTile(const state::ProgressRecord& progress, const std::string& character) {
    MasteryTile tile;
    tile.character = character;
    const auto found = progress.chars.find(character);
    // A character never practised has no entry; empty statistics give it dashes and an uncoloured
    // tile.
    const state::CharStats stats =
        found != progress.chars.end() ? found->second : state::CharStats{};
    tile.rx = ratioText("RX", stats.rxOk, stats.rxTotal);
    tile.tx = ratioText("TX", stats.txOk, stats.txTotal);
    tile.coloured = stats.recent.size() >= 3;
    tile.mastery = 1 - state::charErrorRate(progress, character);
    // Rounded to the nearest degree of the colour wheel, from red at 0 to green at 120: a mastery
    // of 0.75 gives 90. It is filled in for uncoloured tiles too, so `coloured` has to be checked
    // before using it.
    tile.hue = int(std::floor(tile.mastery * 120 + 0.5));
    tile.spoken = character + ": " + tile.rx + ", " + tile.tx + ", " +
                  (tile.coloured ? "domínio " + percentText(tile.mastery)
                                 : std::string("poucos resultados recentes"));
    return tile;
}

} // namespace

const std::vector<std::string>& reportCharacters() {
    static const std::vector<std::string> characters = [] {
        std::vector<std::string> list;
        // Keeps the first occurrence only, so a Koch character that is also a letter or digit
        // stays in its earlier place.
        std::set<char> seen;
        for (std::string_view source : {morse::letterSet, morse::digitSet, morse::kochOrder})
            for (char c : source)
                if (seen.insert(c).second)
                    list.emplace_back(1, c);
        return list;
    }();
    return characters;
}

ProgressReport progressReport(const state::Settings& settings,
                              const state::ProgressRecord& progress,
                              const std::vector<course::Stage>& trail) {
    ProgressReport report;
    report.practiceTime = text::formatDuration(progress.seconds);
    report.sessionCount = int(progress.sessions.size());
    report.kochLesson = settings.kochLesson;

    const std::size_t recentCount = std::min(recentSessions, progress.sessions.size());
    double sum = 0;
    for (std::size_t i = 0; i < recentCount; ++i)
        sum += progress.sessions[i].accuracy;
    report.hasRecentAccuracy = recentCount > 0;
    // A bare number without the percent sign, unlike the accuracies in the history.
    report.recentAccuracy =
        recentCount > 0 ? std::to_string(wholePercent(sum / double(recentCount))) : "—";

    report.rings.reserve(trail.size());
    for (const course::Stage& stage : trail) {
        const double value = course::stageProgress(stage, progress);
        report.rings.push_back({stage.title, value, wholePercent(value), stage.hue + 20});
    }

    // A line needs two points; with fewer, both the trend and its spoken text stay empty.
    if (recentCount >= 2) {
        const double last = double(recentCount - 1);
        report.trend.reserve(recentCount);
        report.trendSpoken = "Precisão das últimas " + std::to_string(recentCount) +
                             " sessões, da mais antiga à mais recente: ";
        for (std::size_t i = 0; i < recentCount; ++i) {
            // Oldest first: the recent sessions are stored newest first.
            const double accuracy = progress.sessions[recentCount - 1 - i].accuracy;
            // Spreads the points evenly over the width: five sessions fall at 0, 75, 150, 225 and
            // 300. Y grows downwards, so full accuracy lies at 6 and zero at 70, which leaves a
            // margin inside the height of 74.
            report.trend.push_back(
                {double(i) / std::max(1.0, last) * trendWidth, 70 - accuracy * 64});
            report.trendSpoken += (i > 0 ? ", " : "") + percentText(accuracy);
        }
        report.trendSpoken += ".";
    }

    const std::vector<std::string>& characters = reportCharacters();
    report.mastery.reserve(characters.size());
    int coloured = 0;
    for (const std::string& character : characters) {
        report.mastery.push_back(masteryTile(progress, character));
        coloured += report.mastery.back().coloured ? 1 : 0;
    }
    report.masterySpoken = std::to_string(coloured) + " de " + std::to_string(characters.size()) +
                           " caracteres com resultados recentes suficientes para o domínio.";

    report.history.reserve(recentCount);
    for (std::size_t i = 0; i < recentCount; ++i) {
        const state::SessionEntry& s = progress.sessions[i];
        std::string detail = s.detail;
        // Tests whether a count is present, not its value, so a stored zero still adds "0 QSOs".
        if (s.qsos)
            detail += " · " + std::to_string(*s.qsos) + (*s.qsos == 1 ? " QSO" : " QSOs");
        // The values fill `HistoryRow` by position; reordering its fields would silently swap the
        // texts.
        report.history.push_back({s.date, course::sessionKindLabel(s.kind), detail,
                                  percentText(s.accuracy), gradeOf(s.accuracy), speedText(s.wpm),
                                  text::formatDuration(s.seconds),
                                  s.rhythm ? "Ritmo " + std::to_string(*s.rhythm) : std::string()});
    }
    return report;
}

} // namespace ritmora::progress

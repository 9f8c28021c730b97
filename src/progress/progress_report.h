#pragma once
// What the progress report shows, derived from the settings, the progress record and the
// trail's stages: the four figures, a ring per stage, the trend of the recent sessions, the
// mastery of every character and the history. Plain C++; dates stay as stored (the view
// model shows them in local time).

#include "course/stage.h"
#include "state/progress_record.h"
#include "state/settings.h"

#include <string>
#include <vector>

namespace ritmora::progress {

// The sessions the report calls recent: the newest 20.
inline constexpr std::size_t recentSessions = 20;
// The trend line's drawing area.
inline constexpr double trendWidth = 300;
inline constexpr double trendHeight = 74;

struct StageRing {
    std::string title;
    double value = 0; // stageProgress, 0 to 1
    int percent = 0;
    int hue = 0; // the stage's hue + 20

    friend bool operator==(const StageRing&, const StageRing&) = default;
};

struct TrendPoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const TrendPoint&, const TrendPoint&) = default;
};

struct MasteryTile {
    std::string character;
    // Coloured once the character has three recent results.
    bool coloured = false;
    double mastery = 0; // 1 - error rate
    int hue = 0;        // mastery x 120
    std::string rx;     // "RX 80%" or "RX —"
    std::string tx;
    std::string spoken;

    friend bool operator==(const MasteryTile&, const MasteryTile&) = default;
};

// "good" from 90 %, "bad" below 70 %, else "mid".
enum class Grade { Good, Mid, Bad };

struct HistoryRow {
    std::string date; // as stored, ISO 8601 UTC
    std::string kind; // the kind's label
    std::string detail;
    std::string accuracy; // "85%"
    Grade grade = Grade::Mid;
    std::string speed; // "18 PPM" or "—"
    std::string duration;
    std::string rhythm = {}; // "Ritmo 87" where the session measured the keying rhythm, else ""

    friend bool operator==(const HistoryRow&, const HistoryRow&) = default;
};

struct ProgressReport {
    std::string practiceTime;
    int sessionCount = 0;
    int kochLesson = 1;
    // "—" without sessions.
    std::string recentAccuracy;
    bool hasRecentAccuracy = false;

    std::vector<StageRing> rings;
    // Oldest to newest; empty with fewer than two recent sessions.
    std::vector<TrendPoint> trend;
    // The trend in words, for those who cannot see it; empty without a line.
    std::string trendSpoken;

    std::vector<MasteryTile> mastery;
    std::string masterySpoken;

    std::vector<HistoryRow> history;

    friend bool operator==(const ProgressReport&, const ProgressReport&) = default;
};

// The 41 characters of the mastery map: the letters, the digits, then the rest of the Koch
// order, each once.
const std::vector<std::string>& reportCharacters();

ProgressReport progressReport(const state::Settings& settings,
                              const state::ProgressRecord& progress,
                              const std::vector<course::Stage>& trail);

} // namespace ritmora::progress

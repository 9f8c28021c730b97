#pragma once
// What the program knows of the learner's skill: per-character statistics, per-item results
// of every stage, the practice sessions and the total practice time.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::state {

// Whether a result was received (copied by ear) or sent (keyed).
enum class Direction { Rx, Tx };

struct CharStats {
    int rxOk = 0;
    int rxTotal = 0;
    int txOk = 0;
    int txTotal = 0;
    std::vector<int> recent; // 1 right, 0 wrong; oldest first, at most 20

    friend bool operator==(const CharStats&, const CharStats&) = default;
};

struct ItemStats {
    int rx = 0;
    int tx = 0;
    int rxMiss = 0;
    int txMiss = 0;

    friend bool operator==(const ItemStats&, const ItemStats&) = default;
};

inline constexpr ItemStats emptyItemStats{};

struct SessionEntry {
    std::string date; // ISO 8601 UTC with milliseconds and "Z"
    std::string kind; // "trilha", "koch", "transmissao" or "qso"
    std::string detail;
    double accuracy = 0;
    double wpm = 0;
    int chars = 0;
    int seconds = 0;
    std::optional<int> rhythm =
        std::nullopt; // the score of the learner's keying rhythm, 0 to 100, if measured
    std::optional<int> qsos = std::nullopt; // the contacts completed, in a QSO simulator session

    friend bool operator==(const SessionEntry&, const SessionEntry&) = default;
};

struct ProgressRecord {
    std::map<std::string, CharStats> chars;                        // by character token
    std::map<std::string, std::map<std::string, ItemStats>> items; // stage id -> item text
    std::vector<SessionEntry> sessions;                            // newest first, at most 500
    double seconds = 0;                                            // every session ever recorded

    friend bool operator==(const ProgressRecord&, const ProgressRecord&) = default;
};

} // namespace ritmora::state

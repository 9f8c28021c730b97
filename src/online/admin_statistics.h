#pragma once
// The service's statistics for the maker's dashboard, as a typed record: what POST /admin/stats
// answers once it has been read and checked (admin_statistics_reader.h). Plain values only; the
// figures shown from it are made by admin_figures.h.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::online {

// A count sent by the service: never negative and at most 2^53, the largest integer every JSON
// reader keeps exactly, so sums of a few thousand counts cannot overflow.
using StatCount = std::int64_t;
inline constexpr StatCount largestStatCount = StatCount(1) << 53;

struct AdminTotals {
    StatCount online = 0;          // installations online now
    StatCount onlineCallsigns = 0; // distinct callsigns online now
    StatCount installs = 0;
    StatCount new7d = 0; // new installations in the last 7 days
    StatCount callsigns = 0;
    StatCount activeToday = 0;
    StatCount active7d = 0;
    StatCount active30d = 0;
    StatCount downloads = 0; // download clicks on the maker's site

    friend bool operator==(const AdminTotals&, const AdminTotals&) = default;
};

// One day of the charts.
struct AdminDay {
    std::string day; // "2026-12-05", as sent
    StatCount active = 0;
    StatCount fresh = 0; // the service's `new`: installations first seen that day
    StatCount downloads = 0;

    friend bool operator==(const AdminDay&, const AdminDay&) = default;
};

// A version or platform name with its count.
struct AdminShare {
    std::string label;
    StatCount count = 0;

    friend bool operator==(const AdminShare&, const AdminShare&) = default;
};

struct AdminPerson {
    std::string callsign;
    bool online = false;
    StatCount installs = 0;
    std::string version; // empty when unknown
    std::string os;      // a platform name; empty when the service sent none
    std::string firstSeen;
    std::string lastSeen;

    friend bool operator==(const AdminPerson&, const AdminPerson&) = default;
};

// One month of the satisfaction answers.
struct NpsMonth {
    std::string month; // "2026-12"
    int nps = 0;       // -100 to 100
    std::optional<double> average;
    StatCount responses = 0;
    StatCount promoters = 0;
    StatCount passives = 0;
    StatCount detractors = 0;

    friend bool operator==(const NpsMonth&, const NpsMonth&) = default;
};

struct NpsAnswer {
    int score = 0;        // 0 to 10
    std::string callsign; // empty when the answer came without one
    std::string createdAt;
    std::string version;
    std::string comment;

    friend bool operator==(const NpsAnswer&, const NpsAnswer&) = default;
};

struct AdminStatistics {
    std::string generatedAt;
    AdminTotals totals;
    std::vector<AdminDay> series; // left to right as received
    std::vector<AdminShare> versions;
    std::vector<AdminShare> systems;
    std::vector<AdminShare> downloads;
    std::vector<AdminPerson> people; // the latest access first, as received
    std::vector<NpsMonth> npsMonths; // oldest first
    std::vector<NpsAnswer> npsLatest;

    friend bool operator==(const AdminStatistics&, const AdminStatistics&) = default;
};

} // namespace ritmora::online

#pragma once
// A complete statistics answer of the service, small enough to read at a glance: every field
// the dashboard reads, each with a value of its documented kind. Tests change one field of it
// to make the case they need.

#include <nlohmann/json.hpp>

namespace ritmora::testing {

inline nlohmann::ordered_json sampleAdminStatistics() {
    using Json = nlohmann::ordered_json;
    return Json{
        {"generatedAt", "2026-12-20T14:59:00Z"},
        {"totals",
         {{"online", 3},
          {"online_callsigns", 1},
          {"installs", 12345},
          {"new_7d", 12},
          {"callsigns", 40},
          {"active_today", 7},
          {"active_7d", 20},
          {"active_30d", 31},
          {"downloads", 90}}},
        {"series",
         Json::array({{{"day", "2026-12-19"}, {"active", 5}, {"new", 1}, {"downloads", 2}},
                      {{"day", "2026-12-20"}, {"active", 7}, {"new", 0}, {"downloads", 3}}})},
        {"versions", Json::array({{{"label", "1.2.0"}, {"count", 4}}})},
        {"systems", Json::array({{{"label", "linux"}, {"count", 4}}})},
        {"downloads", Json::array({{{"label", "windows"}, {"count", 9}}})},
        {"people", Json::array({{{"callsign", "PY2AAA"},
                                 {"online", true},
                                 {"installs", 1},
                                 {"version", "1.2.0"},
                                 {"os", "linux"},
                                 {"first_seen", "2026-12-05T12:00:00Z"},
                                 {"last_seen", "2026-12-20T14:00:00Z"}}})},
        {"nps",
         {{"months", Json::array({{{"month", "2026-12"},
                                   {"nps", 40},
                                   {"average", 8.5},
                                   {"responses", 10},
                                   {"promoters", 5},
                                   {"passives", 4},
                                   {"detractors", 1}}})},
          {"latest", Json::array({{{"score", 9},
                                   {"callsign", "PY2AAA"},
                                   {"created_at", "2026-12-20T14:00:00Z"},
                                   {"version", "1.2.0"},
                                   {"comment", ""}}})}}}};
}

} // namespace ritmora::testing

#pragma once
// The ranking list of the last successful download and when it was fetched. The rows stay
// JSON here: the ranking screen reads their fields.

#include "state/json_value.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace ritmora::state {

// The rows as the service sent them: a JSON value (a list), held out of line so that this
// header needs no JSON. Code that walks the rows includes state/json_fields.h and reads json().
class RankingRows {
public:
    RankingRows();          // an empty list
    RankingRows(Json rows); // as given; implicit, so a RankingCache is made from a JSON list
    RankingRows(const RankingRows& other);
    RankingRows(RankingRows&& other) noexcept;
    RankingRows& operator=(const RankingRows& other);
    RankingRows& operator=(RankingRows&& other) noexcept;
    ~RankingRows();

    const Json& json() const;
    std::size_t size() const; // as Json::size()
    void push_back(Json row);

    friend bool operator==(const RankingRows& a, const RankingRows& b);

private:
    std::unique_ptr<Json> json_; // none for an empty list (also once moved from)
};

struct RankingCache {
    RankingRows rows;              // the rows as the service sent them
    std::optional<std::string> at; // ISO time of the download; none before the first

    friend bool operator==(const RankingCache&, const RankingCache&) = default;
};

Json rankingToJson(const RankingCache& ranking);

// `rows` that is not a list and `at` that is not text take their defaults.
RankingCache rankingFromJson(const Json& stored, const RankingCache& defaults = {});

} // namespace ritmora::state

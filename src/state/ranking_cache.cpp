#include "state/ranking_cache.h"

#include "state/json_fields.h"

#include <utility>

namespace ritmora::state {

namespace {

const Json& emptyList() {
    static const Json empty = Json::array();
    return empty;
}

} // namespace

RankingRows::RankingRows() = default;

RankingRows::RankingRows(Json rows)
    : json_(std::make_unique<Json>(std::move(rows))) {}

RankingRows::RankingRows(const RankingRows& other)
    : json_(other.json_ ? std::make_unique<Json>(*other.json_) : nullptr) {}

RankingRows::RankingRows(RankingRows&& other) noexcept = default;

RankingRows& RankingRows::operator=(const RankingRows& other) {
    if (this != &other)
        json_ = other.json_ ? std::make_unique<Json>(*other.json_) : nullptr;
    return *this;
}

RankingRows& RankingRows::operator=(RankingRows&& other) noexcept = default;

RankingRows::~RankingRows() = default;

const Json& RankingRows::json() const {
    return json_ ? *json_ : emptyList();
}

std::size_t RankingRows::size() const {
    return json().size();
}

void RankingRows::push_back(Json row) {
    if (!json_)
        json_ = std::make_unique<Json>(Json::array());
    json_->push_back(std::move(row));
}

bool operator==(const RankingRows& a, const RankingRows& b) {
    return a.json() == b.json();
}

Json rankingToJson(const RankingCache& r) {
    Json j = Json::object();
    j["rows"] = r.rows.json().is_array() ? r.rows.json() : Json::array();
    j["at"] = r.at ? Json(*r.at) : Json(nullptr);
    return j;
}

RankingCache rankingFromJson(const Json& j, const RankingCache& d) {
    if (!j.is_object())
        return d;
    RankingCache r;
    const Json* rows = fieldOf(j, "rows");
    r.rows = rows && rows->is_array() ? RankingRows(*rows) : d.rows;
    const Json* at = fieldOf(j, "at");
    if (!at)
        r.at = d.at;
    else if (at->is_string())
        r.at = at->get<std::string>();
    return r;
}

} // namespace ritmora::state

#pragma once
// Reads a request body into a typed request, or says in one short sentence why it is none.
// A body comes from anyone: it must be at most `maxBodyBytes`, valid UTF-8 and a JSON object
// nesting at most a few levels, and every field the service keeps must have its type, its
// range and its shape. Fields the service does not know are ignored, so a newer program can
// send more.

#include "rules/requests.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ritmora::service {

inline constexpr std::size_t maxBodyBytes = 8 * 1024;
inline constexpr std::size_t maxCommentCodePoints = 1000;
inline constexpr std::size_t maxNameCodePoints = 40;
inline constexpr std::size_t maxVersionBytes = 32;
inline constexpr int maxStages = 1000;
// The largest count every JSON reader keeps exactly.
inline constexpr std::int64_t maxCount = std::int64_t(1) << 53;

// A refused body: the HTTP status and the sentence for {"error": …}.
struct BodyProblem {
    int status = 400;
    std::string message;
};

template <typename Request>
using Reading = std::variant<Request, BodyProblem>;

Reading<PingRequest> readPing(std::string_view body);
Reading<std::variant<RankingUpload, RankingRemoval>> readRankingPost(std::string_view body);
Reading<SurveyPost> readSurveyPost(std::string_view body);

// The installation identifier of GET /ranking?id=, in lower case; none unless a UUID.
std::optional<std::string> readInstallId(std::string_view text);

} // namespace ritmora::service

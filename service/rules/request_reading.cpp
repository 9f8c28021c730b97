/*
 * Checks request bodies and turns them into typed requests. Each public reader hands readBody a
 * function that picks out its fields; readBody first applies the checks common to every body,
 * cheapest first, and parses only what passes. Field helpers throw a Refusal at the first bad
 * field, and readBody turns it into a 400 answer, so a caller gets either a complete request or a
 * single problem.
 */
#include "rules/request_reading.h"

#include "rules/callsign.h"
#include "rules/utf8.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace ritmora::service {

namespace {

using Json = nlohmann::json;

constexpr int maxDepth = 4;

// Thrown inside this file only, caught by `read`, so each field check is one line.
struct Refusal {
    std::string message;
};

// Being noreturn lets callers use a pointer or optional right after the check, and lets integer
// end without a return.
[[noreturn]] void refuse(std::string message) {
    throw Refusal{std::move(message)};
}

// Counts open brackets without parsing, so deep nesting is refused before the parser builds
// anything. With limit 4, {"a":[[[1]]]} passes and one more array inside is refused. Brackets
// within strings don't count.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit)
                return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

// Treats a null field like a missing one. The pointer refers into body and is valid only as long
// as body is.
const Json* field(const Json& body, const char* name) {
    const auto it = body.find(name);
    return it == body.end() || it->is_null() ? nullptr : &*it;
}

std::string text(const Json& body, const char* name) {
    const Json* value = field(body, name);
    if (!value)
        refuse(std::string(name) + " is missing");
    if (!value->is_string())
        refuse(std::string(name) + " must be text");
    return value->get<std::string>();
}

// Empty text counts as none, so an upload with an empty name and no callsign is refused like one
// with neither.
std::optional<std::string> optionalText(const Json& body, const char* name) {
    const Json* value = field(body, name);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        refuse(std::string(name) + " must be text or null");
    std::string read = value->get<std::string>();
    if (read.empty())
        return std::nullopt;
    return read;
}

// A whole number; a float with no fraction counts, as some writers send 12 as 12.0.
std::int64_t integer(const Json& body, const char* name, std::int64_t lowest,
                     std::int64_t highest) {
    const Json* value = field(body, name);
    if (!value)
        refuse(std::string(name) + " is missing");
    const std::string range = std::string(name) + " must be a whole number from " +
                              std::to_string(lowest) + " to " + std::to_string(highest);
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // too, so this case must come first. Comparing as unsigned refuses a value above the signed
    // range instead of letting it wrap to a negative one; lowest is converted only when positive
    // for the same reason.
    if (value->is_number_unsigned()) {
        const auto n = value->get<std::uint64_t>();
        if (n > std::uint64_t(highest) || (lowest > 0 && n < std::uint64_t(lowest)))
            refuse(range);
        return std::int64_t(n);
    }
    if (value->is_number_integer()) {
        const auto n = value->get<std::int64_t>();
        if (n < lowest || n > highest)
            refuse(range);
        return n;
    }
    if (value->is_number_float()) {
        const double n = value->get<double>();
        // The range is checked before the conversion, since casting a double that does not fit an
        // integer is undefined. 12.0 gives 12, while 12.5 is refused.
        if (!std::isfinite(n) || n != std::floor(n) || n < double(lowest) || n > double(highest))
            refuse(range);
        return std::int64_t(n);
    }
    refuse(range);
}

std::string installId(const Json& body) {
    const auto id = readInstallId(text(body, "installId"));
    if (!id)
        refuse("installId must be a UUID");
    return *id;
}

std::optional<std::string> callsign(const Json& body) {
    const auto typed = optionalText(body, "callsign");
    if (!typed)
        return std::nullopt;
    auto call = normalizedCallsign(*typed);
    if (!call)
        refuse("callsign is not an amateur callsign");
    return call;
}

// The limit counts bytes, which equals characters here because every allowed character is ASCII.
std::string version(const Json& body) {
    std::string read = text(body, "version");
    if (read.empty() || read.size() > maxVersionBytes)
        refuse("version must be 1 to 32 characters");
    for (char c : read) {
        const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                             (c >= 'A' && c <= 'Z') || c == '.' || c == '-' || c == '+' ||
                             c == '_' || c == '~';
        if (!allowed)
            refuse("version holds a character other than letters, digits and . - + _ ~");
    }
    return read;
}

// Parses a body that passed the size and encoding checks, then reads it with `read`.
template <typename Request, typename Read>
Reading<Request> readBody(std::string_view body, Read read) {
    if (body.size() > maxBodyBytes)
        return BodyProblem{413, "the body is larger than 8 KiB"};
    if (!isValidUtf8(body))
        return BodyProblem{400, "the body is not valid UTF-8"};
    // Must precede the parse to limit the depth the parser meets.
    if (nestsDeeperThan(body, maxDepth))
        return BodyProblem{400, "the body nests too deep"};
    // With exceptions off, malformed text yields a discarded value, tested next.
    const Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded())
        return BodyProblem{400, "the body is not JSON"};
    if (!json.is_object())
        return BodyProblem{400, "the body is not a JSON object"};
    // Only Refusal is caught here; any other exception goes on to the caller.
    try {
        return Reading<Request>(read(json));
    } catch (const Refusal& refusal) {
        return BodyProblem{400, refusal.message};
    }
}

RankingUpload readUpload(const Json& body) {
    RankingUpload upload;
    upload.installId = installId(body);
    upload.callsign = callsign(body);
    upload.name = optionalText(body, "name");
    if (upload.name) {
        if (codePointCount(*upload.name) > maxNameCodePoints ||
            hasControlCharacter(*upload.name, false))
            refuse("name must be at most 40 characters without control characters");
    }
    // Tested after both fields are normalized, so that empty texts have already become none.
    if (!upload.callsign && !upload.name)
        refuse("a ranking row needs a callsign or a name");
    upload.score = integer(body, "score", 0, maxCount);
    upload.stages = int(integer(body, "stages", 0, maxStages));
    if (const Json* accuracy = field(body, "accuracy")) {
        if (!accuracy->is_number())
            refuse("accuracy must be a number or null");
        const double n = accuracy->get<double>();
        // Written as a negated range so that a NaN, for which every comparison is false, would be
        // refused as well.
        if (!(n >= 0.0 && n <= 1.0))
            refuse("accuracy must be from 0 to 1");
        upload.accuracy = n;
    }
    upload.seconds = integer(body, "seconds", 0, maxCount);
    upload.version = version(body);
    return upload;
}

} // namespace

// Accepts hexadecimal digits grouped 8-4-4-4-12 and does not look at the UUID's version or variant
// digits. Lowering the case makes both spellings of one identifier compare equal.
std::optional<std::string> readInstallId(std::string_view text) {
    if (text.size() != 36)
        return std::nullopt;
    std::string id(text);
    for (std::size_t i = 0; i < id.size(); ++i) {
        char& c = id[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return std::nullopt;
            continue;
        }
        if (c >= 'A' && c <= 'F')
            c = char(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return std::nullopt;
    }
    return id;
}

Reading<PingRequest> readPing(std::string_view body) {
    return readBody<PingRequest>(body, [](const Json& json) {
        PingRequest ping;
        ping.installId = installId(json);
        ping.callsign = callsign(json);
        ping.version = version(json);
        ping.os = text(json, "os");
        if (ping.os != "macos" && ping.os != "windows" && ping.os != "linux" &&
            ping.os != "other" && ping.os != "web")
            refuse("os must be macos, windows, linux, other or web");
        return ping;
    });
}

// A remove that is missing, null or false means an upload, which must then pass all its own
// checks. With true, only installId is read and the other fields are ignored. The lambda names its
// return type because its two returns differ.
Reading<std::variant<RankingUpload, RankingRemoval>> readRankingPost(std::string_view body) {
    using Post = std::variant<RankingUpload, RankingRemoval>;
    return readBody<Post>(body, [](const Json& json) -> Post {
        if (const Json* remove = field(json, "remove")) {
            if (!remove->is_boolean())
                refuse("remove must be true or false");
            if (remove->get<bool>())
                return RankingRemoval{installId(json)};
        }
        return readUpload(json);
    });
}

Reading<SurveyPost> readSurveyPost(std::string_view body) {
    return readBody<SurveyPost>(body, [](const Json& json) {
        SurveyPost post;
        post.installId = installId(json);
        post.score = int(integer(json, "score", 0, 10));
        // Unlike other texts, a missing or null comment becomes an empty string, so an answer
        // without one is accepted.
        const Json* comment = field(json, "comment");
        if (comment && !comment->is_string())
            refuse("comment must be text");
        post.comment = comment ? comment->get<std::string>() : std::string();
        if (codePointCount(post.comment) > maxCommentCodePoints ||
            hasControlCharacter(post.comment, true))
            refuse("comment must be at most 1000 characters without control characters");
        post.callsign = callsign(json);
        post.version = version(json);
        return post;
    });
}

} // namespace ritmora::service

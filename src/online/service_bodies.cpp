/*
 * Builds the JSON bodies for the online service and turns them into text. Each builder starts from
 * an empty object and assigns its fields one by one; the ordered Json type keeps that insertion
 * order, so moving an assignment changes the bytes that serialise produces. Optional texts pass
 * through textOrNull, so that an empty one goes out as null instead of "".
 */
#include "online/service_bodies.h"

#include "text/unicode_text.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace ritmora::online {

namespace {

Json textOrNull(std::string_view text) {
    return text.empty() ? Json(nullptr) : Json(std::string(text));
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char of a non-ASCII letter can hold.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

} // namespace

std::string firstNameWord(std::string_view name) {
    // Splitting on code points rather than bytes keeps accented letters whole. "  Ana Maria "
    // gives "Ana"; a blank name leaves no points, so the search stops at once and the result is
    // empty.
    const std::u32string points = text::decodeUtf8(text::trimWhiteSpace(name));
    const auto end = std::find_if(points.begin(), points.end(), text::isWhiteSpace);
    return text::encodeUtf8(std::u32string_view(points.data(), std::size_t(end - points.begin())));
}

std::string platformNameOf(std::string_view systemText) {
    // The first match wins, so a text holding both "Mac" and "Linux" gives "macos".
    if (containsIgnoringCase(systemText, "Mac"))
        return "macos";
    if (containsIgnoringCase(systemText, "Windows"))
        return "windows";
    if (containsIgnoringCase(systemText, "Linux"))
        return "linux";
    return "other";
}

Json pingBody(std::string_view installId, std::string_view myCall, std::string_view version,
              std::string_view os) {
    Json body = Json::object();
    body["installId"] = std::string(installId);
    body["callsign"] = textOrNull(myCall);
    body["version"] = std::string(version);
    body["os"] = std::string(os);
    return body;
}

Json rankingUploadBody(std::string_view installId, const state::Settings& settings,
                       const RankingScore& score, std::string_view version) {
    Json body = Json::object();
    body["installId"] = std::string(installId);
    body["callsign"] = textOrNull(settings.myCall);
    // The temporary word lives until this statement ends, and textOrNull copies it before then.
    body["name"] = textOrNull(firstNameWord(settings.name));
    body["score"] = score.score;
    body["stages"] = score.stagesDone;
    // Null keeps "nothing recorded" apart from a real accuracy of 0.
    body["accuracy"] = score.accuracy ? Json(*score.accuracy) : Json(nullptr);
    body["seconds"] = score.seconds;
    body["version"] = std::string(version);
    return body;
}

Json rankingWithdrawalBody(std::string_view installId) {
    Json body = Json::object();
    body["installId"] = std::string(installId);
    body["remove"] = true;
    return body;
}

Json surveyPostBody(std::string_view installId, const SurveyAnswer& answer) {
    Json body = Json::object();
    body["installId"] = std::string(installId);
    body["score"] = answer.score;
    body["comment"] = answer.comment;
    body["callsign"] = answer.callsign ? Json(*answer.callsign) : Json(nullptr);
    body["version"] = answer.version;
    return body;
}

std::string serialise(const Json& body) {
    // An indent of -1 writes one compact line, and non-ASCII letters stay as UTF-8. Invalid UTF-8
    // becomes the replacement character; the default handler would throw.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace ritmora::online

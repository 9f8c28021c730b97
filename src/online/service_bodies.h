#pragma once
// The JSON bodies the program sends to its online service, field by field in the order the
// service reads them. Plain functions over plain values, so each body can be checked byte for
// byte.

#include "online/ranking_score.h"
#include "online/survey_record.h"
#include "state/settings.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace ritmora::online {

using Json = nlohmann::ordered_json;

// The first word of the trimmed name, split at white space; empty when the name is blank.
std::string firstNameWord(std::string_view name);

// "macos", "windows", "linux" or "other": the first of "Mac", "Windows", "Linux" (in this
// order, ignoring case) that the text describing the system contains.
std::string platformNameOf(std::string_view systemText);

// {installId, callsign, version, os}; an empty callsign is null.
Json pingBody(std::string_view installId, std::string_view myCall, std::string_view version,
              std::string_view os);

// {installId, callsign, name, score, stages, accuracy, seconds, version}: the callsign and the
// first name are null when empty, and so is an accuracy with nothing recorded.
Json rankingUploadBody(std::string_view installId, const state::Settings& settings,
                       const RankingScore& score, std::string_view version);

// {installId, remove: true}.
Json rankingWithdrawalBody(std::string_view installId);

// {installId, score, comment, callsign, version} of an answer waiting to be sent.
Json surveyPostBody(std::string_view installId, const SurveyAnswer& answer);

// The serialised form sent over the wire (and compared between uploads).
std::string serialise(const Json& body);

} // namespace ritmora::online

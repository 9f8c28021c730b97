/*
 * Turns the survey record into JSON text and back. Writing is direct, while reading checks the
 * kind and range of each field before it is used and gives up on the whole record at the first
 * failure. A caller therefore gets either a complete record or nothing, never one that is partly
 * filled.
 */
#include "online/survey_record.h"

#include "state/json_reading.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace ritmora::online {

using Json = nlohmann::ordered_json;

std::string writeSurveyRecord(const SurveyRecord& record) {
    Json json{{"month", record.month}, {"day", record.day}, {"done", record.done}};
    // Without a waiting answer the key is left out altogether; the reader treats a missing key and
    // null alike.
    if (record.pending) {
        const SurveyAnswer& a = *record.pending;
        json["pending"] = Json{{"score", a.score},
                               {"comment", a.comment},
                               {"callsign", a.callsign ? Json(*a.callsign) : Json(nullptr)},
                               {"version", a.version}};
    }
    // The comment is free text, so invalid UTF-8 is replaced here instead of making dump throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

bool isMonthKey(const std::string& text) {
    // The length is tested first, which makes the fixed indexes below valid.
    if (text.size() != 7 || text[4] != '-')
        return false;
    for (size_t i = 0; i < 7; ++i)
        if (i != 4 && (text[i] < '0' || text[i] > '9'))
            return false;
    // For "2026-12" this gives 1 x 10 + 2 = 12; "2026-00" and "2026-13" fail the range test.
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    return month >= 1 && month <= 12;
}

std::optional<SurveyAnswer> readAnswer(const Json& json) {
    if (!json.is_object())
        return std::nullopt;
    const auto score = json.find("score");
    const auto comment = json.find("comment");
    const auto callsign = json.find("callsign");
    const auto version = json.find("version");
    // A score stored as 7.0 is refused, since it is a floating-point number in JSON. The callsign
    // is left out of this test because it may be missing.
    if (score == json.end() || !score->is_number_integer() || comment == json.end() ||
        !comment->is_string() || version == json.end() || !version->is_string())
        return std::nullopt;
    SurveyAnswer answer;
    // Read wide so that a huge stored number cannot wrap into the valid range.
    const auto value = score->get<std::int64_t>();
    // As a 32-bit int, 4294967297 would typically become 1 and pass.
    if (value < 0 || value > 10)
        return std::nullopt;
    answer.score = int(value);
    answer.comment = comment->get<std::string>();
    answer.version = version->get<std::string>();
    // Missing and null both leave the callsign absent, but any other kind than text rejects the
    // answer.
    if (callsign != json.end() && !callsign->is_null()) {
        if (!callsign->is_string())
            return std::nullopt;
        answer.callsign = callsign->get<std::string>();
    }
    return answer;
}

} // namespace

std::optional<SurveyRecord> readSurveyRecord(std::string_view text) {
    const Json json = state::readJsonText(text);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto month = json.find("month");
    const auto day = json.find("day");
    const auto done = json.find("done");
    if (month == json.end() || !month->is_string() || day == json.end() ||
        !day->is_number_integer() || done == json.end() || !done->is_boolean())
        return std::nullopt;
    SurveyRecord record;
    record.month = month->get<std::string>();
    const auto dayValue = day->get<std::int64_t>();
    record.done = done->get<bool>();
    // The day is tested while still 64 bits wide, so the narrowing below cannot change it.
    if (!isMonthKey(record.month) || dayValue < 1 || dayValue > 31)
        return std::nullopt;
    record.day = int(dayValue);
    if (const auto pending = json.find("pending"); pending != json.end() && !pending->is_null()) {
        record.pending = readAnswer(*pending);
        // An unreadable answer discards the month, day and done flag with it, rather than passing
        // for a record with nothing to send.
        if (!record.pending)
            return std::nullopt;
    }
    return record;
}

} // namespace ritmora::online

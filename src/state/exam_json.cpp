/*
 * Turns the exam record into a JSON tree and back, one pair of helpers for an attempt and one for
 * a certificate. Reading falls back at two levels: top-level fields take the caller's defaults,
 * while fields inside an attempt or a certificate take empty text, zero or false.
 */
#include "state/exam_json.h"

namespace ritmora::state {
namespace {

Json attemptToJson(const ExamAttempt& a) {
    Json j = Json::object();
    j["date"] = a.date;
    // A whole score such as 85.0 is stored as 85; one that is not finite becomes null and reads
    // back as 0.
    j["tx"] = jsonNumber(a.tx);
    j["rx"] = jsonNumber(a.rx);
    j["passed"] = a.passed;
    return j;
}

ExamAttempt attemptFromJson(const Json& j) {
    return {readString(j, "date", ""), readNumber(j, "tx", 0), readNumber(j, "rx", 0),
            readBool(j, "passed", false)};
}

Json certificateToJson(const Certificate& c) {
    Json j = Json::object();
    j["id"] = c.id;
    j["name"] = c.name;
    j["call"] = c.call;
    j["date"] = c.date;
    j["tx"] = jsonNumber(c.tx);
    j["rx"] = jsonNumber(c.rx);
    j["version"] = c.version;
    return j;
}

Certificate certificateFromJson(const Json& j) {
    Certificate c;
    c.id = readString(j, "id", "");
    c.name = readString(j, "name", "");
    c.call = readString(j, "call", "");
    c.date = readString(j, "date", "");
    c.tx = readNumber(j, "tx", 0);
    c.rx = readNumber(j, "rx", 0);
    c.version = readString(j, "version", "");
    return c;
}

} // namespace

Json examToJson(const ExamRecord& e) {
    Json j = Json::object();
    Json attempts = Json::array();
    for (const ExamAttempt& a : e.attempts)
        attempts.push_back(attemptToJson(a));
    j["attempts"] = std::move(attempts);
    // Null is written rather than leaving the field out, because a missing field would read as the
    // default certificate.
    j["certificate"] = e.certificate ? certificateToJson(*e.certificate) : Json(nullptr);
    return j;
}

ExamRecord examFromJson(const Json& j, const ExamRecord& d) {
    if (!j.is_object())
        return d;
    ExamRecord e;
    // An empty array counts as present: it gives no attempts, not the default ones.
    if (const Json* attempts = fieldOf(j, "attempts"); attempts && attempts->is_array()) {
        for (const Json& a : *attempts)
            if (a.is_object())
                e.attempts.push_back(attemptFromJson(a));
    } else {
        e.attempts = d.attempts;
    }
    if (const Json* cert = fieldOf(j, "certificate")) {
        if (cert->is_object())
            e.certificate = certificateFromJson(*cert);
    } else {
        e.certificate = d.certificate;
    }
    return e;
}

} // namespace ritmora::state

/*
 * Keeps one survey record in the persistent store and drives the monthly question from it.
 * Starting the schedule, answering and dismissing each bring the record to the current month,
 * store it and then act on it. An answer is saved as pending before it is sent, and
 * flushSurveyAnswer works from the stored copy, so a failed send is tried again at the next start.
 */
#include "online/client/survey_service.h"

#include "online/service_bodies.h"
#include "online/survey_schedule.h"
#include "state/install_id.h"
#include "state/store_keys.h"
#include "text/unicode_text.h"

#include <nlohmann/json.hpp>

namespace ritmora::online {

SurveyService::SurveyService(OnlineContext context, QObject* parent)
    : QObject(parent)
    , context_(std::move(context)) {}

LocalDate SurveyService::today() const {
    return localDateAt(context_.now(), context_.offsetAt);
}

std::optional<SurveyRecord> SurveyService::storedRecord() const {
    const std::optional<std::string> text = context_.persistent().get(state::keys::survey);
    return text ? readSurveyRecord(*text) : std::nullopt;
}

// Computes without saving, so callers must store the result for it to last. It also covers a
// program left running past the end of a month.
SurveyRecord SurveyService::recordForThisMonth() const {
    return scheduleSurvey(today(), storedRecord(), context_.random);
}

void SurveyService::store(const SurveyRecord& record) {
    context_.persistent().set(state::keys::survey, writeSurveyRecord(record));
}

void SurveyService::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    emit visibleChanged();
}

std::function<void()> SurveyService::startSurveySchedule() {
    const SurveyRecord record = recordForThisMonth();
    // Stored before the flush, which reads the record back from the store.
    store(record);
    flushSurveyAnswer();
    // Shared rather than unique ownership, because std::function needs a copyable closure.
    std::shared_ptr<timing::Wait> check(context_.timers->after(surveyCheckDelayMs, [this, record] {
        if (!context_.stores().settings.get()->onboarded)
            return;
        // Read again, since the question may have been answered or dismissed during the delay.
        const SurveyRecord now = storedRecord().value_or(record);
        if (isSurveyDue(now, today()))
            setVisible(true);
    }));
    return [this, check]() mutable {
        check.reset();
        setVisible(false);
    };
}

void SurveyService::submitSurvey(int score, const std::string& comment) {
    SurveyRecord record = recordForThisMonth();
    record.done = true;
    const std::string& call = context_.stores().settings.get()->myCall;
    record.pending =
        SurveyAnswer{score, text::trimWhiteSpace(comment),
                     call.empty() ? std::nullopt : std::optional(call), context_.version};
    store(record);
    setVisible(false);
    flushSurveyAnswer();
}

void SurveyService::dismissSurvey() {
    SurveyRecord record = recordForThisMonth();
    // The pending field is not touched here, so an earlier unsent answer still goes out.
    record.done = true;
    store(record);
    setVisible(false);
}

void SurveyService::flushSurveyAnswer() {
    const std::optional<SurveyRecord> record = storedRecord();
    if (!record || !record->pending || !isInstalledApp())
        return;
    const SurveyAnswer sent = *record->pending;
    context_.client.postJson(QStringLiteral("/nps"),
                             surveyPostBody(state::installId(context_.persistent()), sent), this,
                             [this, sent](const ServiceReply& reply) {
                                 if (!reply.ok())
                                     return;
                                 // Read again: only the answer that was sent is settled, never a
                                 // newer one given while it travelled.
                                 std::optional<SurveyRecord> now = storedRecord();
                                 // If a score of 9 is in flight when a 4 is submitted, the reply
                                 // for the 9 finds the 4 pending and leaves it for its own reply
                                 // to settle.
                                 if (!now || now->pending != sent)
                                     return;
                                 now->pending.reset();
                                 store(*now);
                             });
}

} // namespace ritmora::online

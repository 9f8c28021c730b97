#pragma once
// The monthly satisfaction question: when it is asked (a day drawn in each local month, checked
// once, three minutes after the start), what answering and dismissing store, and the sending
// of an answer, which stays pending in the survey record, across months, until the service
// accepts it. Interface thread only.

#include "online/client/online_context.h"
#include "online/survey_record.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace ritmora::online {

inline constexpr int surveyCheckDelayMs = 180000;

class SurveyService : public QObject {
    Q_OBJECT

public:
    explicit SurveyService(OnlineContext context, QObject* parent = nullptr);

    // Whether the question is shown now; never persisted.
    bool visible() const { return visible_; }

    // Brings the record to this month, tries a pending answer, and checks three minutes later
    // whether the question is due. Returns the stop operation.
    std::function<void()> startSurveySchedule();
    // Settles the month with this answer (replacing an older pending one), hides the
    // question and tries to send it.
    void submitSurvey(int score, const std::string& comment);
    // Settles the month without an answer; an older pending answer stays pending.
    void dismissSurvey();
    // Sends the pending answer, if any; the record loses it once the service accepts it.
    void flushSurveyAnswer();

    // Shows the question now, as the schedule's check does when it is due.
    void ask() { setVisible(true); }

    // The stored record; none when absent or unreadable.
    std::optional<SurveyRecord> storedRecord() const;

signals:
    void visibleChanged();

private:
    LocalDate today() const;
    SurveyRecord recordForThisMonth() const;
    void store(const SurveyRecord& record);
    void setVisible(bool visible);

    OnlineContext context_;
    bool visible_ = false;
};

} // namespace ritmora::online

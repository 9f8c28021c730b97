/*
 * Connects QML to the context, ranking and survey objects passed to the constructor, which must
 * outlive this one because only their addresses are kept.
 */
#include "online/qml/online_services.h"

namespace ritmora::online {

OnlineServices::OnlineServices(ritmora::online::OnlineContext& context,
                               ritmora::online::RankingService& ranking,
                               ritmora::online::SurveyService& survey, QObject* parent)
    : QObject(parent)
    , context_(&context)
    , ranking_(&ranking)
    , survey_(&survey) {
    // Relays signal to signal, so `surveyVisible` bindings read the service again.
    connect(survey_, &ritmora::online::SurveyService::visibleChanged, this,
            &OnlineServices::surveyVisibleChanged);
}

void OnlineServices::submitSurvey(int score, const QString& comment) {
    survey_->submitSurvey(score, comment.toStdString());
}

void OnlineServices::dismissSurvey() {
    survey_->dismissSurvey();
}

} // namespace ritmora::online

#pragma once
// The online services as QML sees them: made once by the composition root over its ranking
// and survey services, and handed to the frame as a typed property. The survey question's
// visibility lives here, so the frame's overlay shows it. Interface thread only.

#include "online/client/ranking_service.h"
#include "online/client/survey_service.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::online {

class OnlineServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application over its online services")
    Q_PROPERTY(bool surveyVisible READ surveyVisible NOTIFY surveyVisibleChanged)

public:
    OnlineServices(ritmora::online::OnlineContext& context,
                   ritmora::online::RankingService& ranking, ritmora::online::SurveyService& survey,
                   QObject* parent = nullptr);

    ritmora::online::OnlineContext& context() const { return *context_; }
    ritmora::online::RankingService& ranking() const { return *ranking_; }
    ritmora::online::SurveyService& survey() const { return *survey_; }
    bool surveyVisible() const { return survey_->visible(); }

    Q_INVOKABLE void submitSurvey(int score, const QString& comment);
    Q_INVOKABLE void dismissSurvey();

signals:
    void surveyVisibleChanged();

private:
    ritmora::online::OnlineContext* context_;
    ritmora::online::RankingService* ranking_;
    ritmora::online::SurveyService* survey_;
};

} // namespace ritmora::online

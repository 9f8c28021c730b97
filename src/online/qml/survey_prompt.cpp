/*
 * Runs one answer to the satisfaction question, from picking a score to handing it over. A valid
 * score brings up the follow-up prompt and lets `submit` through; `submit` switches to the thanks
 * view and passes the answer to the online services when the wait ends. `dismiss` lets go of that
 * wait and tells the services instead.
 */
#include "online/qml/survey_prompt.h"

#include "online/qml/nps_category_kind.h"
#include "online/service_bodies.h"

namespace ritmora::online {

SurveyPrompt::SurveyPrompt(QObject* parent)
    : QObject(parent) {}

void SurveyPrompt::setScore(int score) {
    // -1 is refused as well, so a choice can be changed but not taken back, and `submitted_`
    // freezes it during the wait.
    if (score < 0 || score > 10 || score == score_ || submitted_)
        return;
    score_ = score;
    emit scoreChanged();
}

QString SurveyPrompt::firstName() const {
    return learner_ ? QString::fromStdString(
                          online::firstNameWord(learner_->settings()->settings().name))
                    : QString();
}

QString SurveyPrompt::question() const {
    const QString name = firstName();
    return QStringLiteral("De 0 a 10, quanto você recomendaria o Ritmora a um colega radioamador") +
           (name.isEmpty() ? QString() : ", " + name) + "?";
}

QString SurveyPrompt::thanks() const {
    const QString name = firstName();
    return QStringLiteral("Obrigado") + (name.isEmpty() ? QString() : ", " + name) + "!";
}

int SurveyPrompt::categoryOf(int score) const {
    if (score < 0 || score > 10)
        return -1;
    return nps_category_kind::of(npsCategory(score));
}

QString SurveyPrompt::followUp() const {
    if (score_ < 0)
        return {};
    switch (online::npsCategory(score_)) {
    case online::NpsCategory::detractor:
        return QStringLiteral("O que mais atrapalhou? Conte e eu corrijo.");
    case online::NpsCategory::passive:
        return QStringLiteral("O que faltou para ser nota 10?");
    case online::NpsCategory::promoter:
        return QStringLiteral("Que bom! O que você mais gostou?");
    }
    return {};
}

void SurveyPrompt::submit() {
    if (score_ < 0 || submitted_)
        return;
    // Nothing sets this back, so one prompt object submits once at most.
    submitted_ = true;
    emit submittedChanged();
    // Score and comment are read when the wait ends, not when it starts.
    closing_ = timers_->after(thanksMs, [this] {
        if (online_)
            online_->submitSurvey(score_, comment_);
    });
}

void SurveyPrompt::dismiss() {
    closing_.reset();
    if (online_)
        online_->dismissSurvey();
}

} // namespace ritmora::online

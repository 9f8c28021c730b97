/*
 * Derives what the application frame shows from the learner's settings, progress, exam, ranking
 * and route. Each change in those records runs refresh, which works out the new values, fills the
 * sidebar, compares with what was shown and then signals the groups that moved. User actions go
 * the other way: a chosen row or the about link navigates the route store, and the tools toggle
 * records a choice and refreshes directly.
 */
#include "shell/qml/frame_view_model.h"

#include "build_settings.h"
#include "course/curriculum.h"
#include "course/qml/learner_trail.h"
#include "shell/brand_line.h"
#include "shell/frame_values.h"
#include "shell/tools_group.h"
#include "state/json_fields.h"

namespace ritmora::shell {

FrameViewModel::FrameViewModel(QObject* parent)
    : QObject(parent)
    , sidebar_(this) {}

void FrameViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    follow();
    emit learnerChanged();
}

// Moves the subscriptions to the current learner. The old connections go first, or changes in the
// previous learner's records would still cause refreshes.
void FrameViewModel::follow() {
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    // The onboarding memory belongs to one learner. Kept across a switch, an onboarded learner
    // followed by a new one would look like a welcome opened again.
    onboarded_.reset();
    seenAgain_ = false;
    if (!learner_) {
        stages_.reset();
        sidebar_.setRows({});
        return;
    }
    connections_.push_back(connect(learner_->settings(), &state::LearnerSettings::changed, this,
                                   [this] { refresh(); }));
    for (state::StoreObserver* record : {static_cast<state::StoreObserver*>(learner_->progress()),
                                         static_cast<state::StoreObserver*>(learner_->exam()),
                                         static_cast<state::StoreObserver*>(learner_->ranking())})
        connections_.push_back(
            connect(record, &state::StoreObserver::changed, this, [this] { refresh(); }));
    connections_.push_back(connect(learner_->route(), &state::RouteState::changed, this, [this] {
        // Refreshing before the signal lets a handler of navigated read the content of the new
        // route.
        refresh();
        emit navigated();
    }));
    refresh();
}

const std::vector<course::Stage>& FrameViewModel::stages() const {
    // A static empty list gives the returned reference something lasting to point at while there
    // is no trail.
    static const std::vector<course::Stage> none;
    return stages_ ? *stages_ : none;
}

void FrameViewModel::refresh() {
    // toggleTools can arrive here with no learner set.
    if (!learner_)
        return;
    const state::Settings& settings = learner_->settings()->settings();
    const auto progress = learner_->progress()->record();
    const auto exam = learner_->exam()->record();
    const auto ranking = learner_->ranking()->record();
    const auto route = learner_->route()->store().get();
    const course::Stage& bonus = course::bonusStage();
    // The trail shown so far stays whole until the new content is compared with the old.
    std::shared_ptr<const std::vector<course::Stage>> stages =
        course::LearnerTrail::of(*learner_).shared();

    const bool administrator = isAdministrator(settings.myCall, build::administratorCallsign);
    const bool unlocked = shell::examUnlocked(settings, *stages, *progress);
    const bool certificate = exam->certificate.has_value();
    Content content = chooseContent(settings.onboarded, *route, *stages, bonus, administrator);
    // The group's state depends on the user's choice and on the screen, so it needs the content
    // chosen above.
    const bool toolsOpen = shell::toolsGroupOpen(toolsChoice_, content.screen);
    const std::vector<online::RankingRow>& rankingRows = ranking->rows;
    const QString line = QString::fromStdString(shell::brandLine(settings.myCall, settings.name));
    const QString hint = QString::fromStdString(shell::rankingHint(rankingRows));

    sidebar_.setRows(
        sidebarRows({*stages, bonus, *progress, rankingRows, *route, settings.unlockAll, unlocked,
                     certificate, administrator, toolsOpen}));

    // True once onboarding goes from finished back to unfinished, and it then stays true until
    // follow runs. On the first refresh onboarded_ is empty and counts as false, so a new
    // learner's first welcome does not set it.
    const bool seenAgain = seenAgain_ || (onboarded_.value_or(false) && !settings.onboarded);
    onboarded_ = settings.onboarded;
    // Stages are compared by address, so the same stage in a rebuilt list counts as moved and QML
    // reads it again.
    const bool contentMoved = !(content == content_) || seenAgain != seenAgain_;
    seenAgain_ = seenAgain;
    content_ = std::move(content);
    // content_ holds pointers into this list, or to the bonus stage, so the two must be replaced
    // together; stageId and nextStageId follow those pointers later.
    stages_ = std::move(stages);
    const bool valuesMoved = line != brandLine_ || hint != rankingHint_ ||
                             administrator != administrator_ || unlocked != examUnlocked_ ||
                             certificate != hasCertificate_ || toolsOpen != toolsOpen_;
    brandLine_ = line;
    rankingHint_ = hint;
    administrator_ = administrator;
    examUnlocked_ = unlocked;
    hasCertificate_ = certificate;
    toolsOpen_ = toolsOpen;
    // Signals come after all the fields are stored, so a handler of either one never sees a mix of
    // old and new values.
    if (contentMoved)
        emit contentChanged();
    if (valuesMoved)
        emit valuesChanged();
}

FrameViewModel::Page FrameViewModel::page() const {
    switch (content_.screen) {
    case Screen::Trilha:
        return TrailMapPage;
    case Screen::Etapa:
        // One route screen maps to two pages: the stage's kind decides, and without a stage the
        // regular page is used.
        return content_.stage && content_.stage->kind == StageScreenKind::Personal
                   ? PersonalStagePage
                   : StagePage;
    case Screen::Ranking:
        return RankingPage;
    case Screen::Livre:
        return FreePracticePage;
    case Screen::Koch:
        return KochPage;
    case Screen::Transmissao:
        return SendingPracticePage;
    case Screen::Qso:
        return QsoPage;
    case Screen::Referencia:
        return ReferencePage;
    case Screen::Progresso:
        return ProgressPage;
    case Screen::Ajustes:
        return SettingsPage;
    case Screen::Prova:
        return ExamPage;
    case Screen::Certificado:
        return CertificatePage;
    case Screen::Sobre:
        return AboutPage;
    case Screen::Admin:
        return AdminPage;
    }
    return TrailMapPage;
}

QString FrameViewModel::screen() const {
    // The length is passed along, so the conversion does not rely on a terminating zero.
    return QString::fromUtf8(screenId(content_.screen).data(),
                             qsizetype(screenId(content_.screen).size()));
}

QString FrameViewModel::stageId() const {
    return content_.stage ? QString::fromStdString(content_.stage->stage->id) : QString();
}

int FrameViewModel::stageNumber() const {
    return content_.stage ? content_.stage->number : 0;
}

QString FrameViewModel::nextStageId() const {
    // Empty after the last stage and for the bonus stage, which have no next one.
    return content_.stage && content_.stage->next ? QString::fromStdString(content_.stage->next->id)
                                                  : QString();
}

QString FrameViewModel::versionLabel() const {
    return QString::fromUtf8(build::versionLabel);
}

QString FrameViewModel::publisherName() const {
    return QString::fromUtf8(build::publisher);
}

void FrameViewModel::activate(int row) {
    const std::vector<SidebarRow>& rows = sidebar_.rows();
    // The sign is tested before the cast, since -1 as std::size_t would become a huge index.
    if (!learner_ || row < 0 || std::size_t(row) >= rows.size())
        return;
    const SidebarRow& chosen = rows[std::size_t(row)];
    if (chosen.kind == SidebarRowKind::ToolsToggle) {
        // Toggling refills the sidebar's rows, which chosen refers into, so nothing reads it
        // afterwards.
        toggleTools();
        return;
    }
    if (chosen.kind == SidebarRowKind::Entry && chosen.target)
        learner_->route()->store().navigate(*chosen.target);
}

void FrameViewModel::toggleTools() {
    // The choice is made from the state shown, not from the last choice, because the group's state
    // also depends on the screen.
    toolsChoice_ = toolsToggleChoice(toolsOpen_);
    refresh();
}

void FrameViewModel::openAbout() {
    if (learner_)
        learner_->route()->store().navigate(state::Route{"sobre", std::nullopt});
}

} // namespace ritmora::shell

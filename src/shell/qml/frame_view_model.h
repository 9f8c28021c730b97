#pragma once
// The application frame's view model (`FrameViewModel` in QML): from the learner's records it
// derives which frame shows (the welcome or the main frame), which screen fills the content
// area, the sidebar's rows and the brand line, and it runs the sidebar's actions. It follows
// the settings, the progress record, the route, the exam record and the cached ranking, over
// the learner's shared trail. The one
// choice that lives here and nowhere else is the learner's opening or closing of the tools
// group: it starts unset with every frame and is never stored.
//
// Interface thread only.

#include "course/stage.h"
#include "online/ranking_row.h"
#include "shell/content_choice.h"
#include "shell/qml/sidebar_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/json_value.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::shell {

class FrameViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    // The welcome fills the window: no sidebar, no content area.
    Q_PROPERTY(bool onboarding READ onboarding NOTIFY contentChanged)
    // The welcome was finished and then asked for again (from the settings) since this frame
    // was made: it shows as seen again. Stays true for the rest of the run.
    Q_PROPERTY(bool seenAgain READ seenAgain NOTIFY contentChanged)
    // Which screen the content area shows.
    Q_PROPERTY(Page page READ page NOTIFY contentChanged)
    // The screen the route names as the frame honours it ("trilha" for an unknown one), and
    // the stage of an honoured "etapa" route (empty otherwise).
    Q_PROPERTY(QString screen READ screen NOTIFY contentChanged)
    Q_PROPERTY(QString stageId READ stageId NOTIFY contentChanged)
    // For a stage: its place in the trail from 1 (0 for the bonus stage) and the id of the
    // stage after it (empty after the last one and for the bonus stage).
    Q_PROPERTY(int stageNumber READ stageNumber NOTIFY contentChanged)
    Q_PROPERTY(QString nextStageId READ nextStageId NOTIFY contentChanged)
    Q_PROPERTY(QString brandLine READ brandLine NOTIFY valuesChanged)
    Q_PROPERTY(QString rankingHint READ rankingHint NOTIFY valuesChanged)
    Q_PROPERTY(bool administrator READ administrator NOTIFY valuesChanged)
    Q_PROPERTY(bool examUnlocked READ examUnlocked NOTIFY valuesChanged)
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY valuesChanged)
    Q_PROPERTY(bool toolsGroupOpen READ toolsGroupOpen NOTIFY valuesChanged)
    Q_PROPERTY(ritmora::shell::SidebarModel* sidebar READ sidebar CONSTANT)
    Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
    Q_PROPERTY(QString publisherName READ publisherName CONSTANT)

public:
    // The screens the content area can show, one per screen id; a stage shows the stage screen
    // or, for the callsign and name stages, the personal stage screen.
    enum Page {
        TrailMapPage,
        StagePage,
        PersonalStagePage,
        RankingPage,
        FreePracticePage,
        KochPage,
        SendingPracticePage,
        QsoPage,
        ReferencePage,
        ProgressPage,
        SettingsPage,
        ExamPage,
        CertificatePage,
        AboutPage,
        AdminPage,
    };
    Q_ENUM(Page)

    explicit FrameViewModel(QObject* parent = nullptr);

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);

    bool onboarding() const { return content_.onboarding; }
    bool seenAgain() const { return seenAgain_; }
    Page page() const;
    QString screen() const;
    QString stageId() const;
    int stageNumber() const;
    QString nextStageId() const;
    QString brandLine() const { return brandLine_; }
    QString rankingHint() const { return rankingHint_; }
    bool administrator() const { return administrator_; }
    bool examUnlocked() const { return examUnlocked_; }
    bool hasCertificate() const { return hasCertificate_; }
    bool toolsGroupOpen() const { return toolsOpen_; }
    SidebarModel* sidebar() { return &sidebar_; }
    QString versionLabel() const;
    QString publisherName() const;

    // What the content area shows; its stages point into `stages()`.
    const Content& content() const { return content_; }
    // The trail the frame last derived from, without the bonus stage.
    const std::vector<course::Stage>& stages() const;

    // The sidebar row's action: an entry goes to its route (a locked stage goes nowhere), the
    // toggle opens or closes the tools group, a heading does nothing.
    Q_INVOKABLE void activate(int row);
    // The learner's choice for the tools group: the opposite of what is shown now, kept until
    // the frame goes.
    Q_INVOKABLE void toggleTools();
    // The version button: the about screen (during the welcome too, which stays).
    Q_INVOKABLE void openAbout();

signals:
    void learnerChanged();
    void contentChanged();
    void valuesChanged();
    // After every navigation, also to the route already shown: the content area scrolls back
    // to its top.
    void navigated();

private:
    void follow();
    void refresh();

    QPointer<state::LearnerStateBridge> learner_;
    std::vector<QMetaObject::Connection> connections_;
    // Held while the content and the sidebar point into it, whatever the trail becomes.
    std::shared_ptr<const std::vector<course::Stage>> stages_;
    std::optional<bool> toolsChoice_;
    Content content_;
    // Whether the learner had finished the welcome at the last look at the settings.
    std::optional<bool> onboarded_;
    bool seenAgain_ = false;
    QString brandLine_;
    QString rankingHint_;
    bool administrator_ = false;
    bool examUnlocked_ = false;
    bool hasCertificate_ = false;
    bool toolsOpen_ = false;
    SidebarModel sidebar_;
};

} // namespace ritmora::shell

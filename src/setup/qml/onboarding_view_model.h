#pragma once
// The welcome's working values and rules (`OnboardingViewModel` in QML): the step, what the
// learner has typed, whether they may go on, the preview, the notes, the paddle test, and what
// finishing writes. Nothing reaches the settings before "Continuar". The draft opens from the
// stored callsign and name once the screen has set its properties. Interface thread only.

#include "audio/keying/qml/paddle_hub.h"
#include "setup/callsign_field.h"
#include "setup/onboarding.h"
#include "setup/paddle_test_step.h"
#include "setup/qml/preview_tiles_model.h"
#include "state/bridge/learner_state_bridge.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::setup {

class OnboardingViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)
    // The pads of the paddle test follow these paddles while the second step shows.
    Q_PROPERTY(
        ritmora::audio::PaddleHub* paddles READ paddles WRITE setPaddles NOTIFY paddlesChanged)
    // The welcome was brought back from the settings after it had been finished once.
    Q_PROPERTY(bool seenAgain READ seenAgain WRITE setSeenAgain NOTIFY seenAgainChanged)

    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    // Kept as the callsign field keeps it: upper case, A to Z, 0 to 9 and "/", at most 12.
    Q_PROPERTY(QString callsign READ callsign WRITE setCallsign NOTIFY draftChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
    Q_PROPERTY(bool noCallsign READ noCallsign WRITE setNoCallsign NOTIFY draftChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY draftChanged)
    Q_PROPERTY(QString previewText READ previewText NOTIFY draftChanged)
    Q_PROPERTY(QString note READ note NOTIFY draftChanged)
    Q_PROPERTY(QString lead READ lead NOTIFY draftChanged)
    Q_PROPERTY(ritmora::setup::PreviewTilesModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(int callsignMaxLength READ callsignMaxLength CONSTANT)

    Q_PROPERTY(bool dotSeen READ dotSeen NOTIFY paddleTestChanged)
    Q_PROPERTY(bool dashSeen READ dashSeen NOTIFY paddleTestChanged)
    Q_PROPERTY(bool showSkipTest READ showSkipTest NOTIFY paddleTestChanged)
    Q_PROPERTY(bool canStartLetters READ canStartLetters NOTIFY paddleTestChanged)

public:
    explicit OnboardingViewModel(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);
    audio::PaddleHub* paddles() const { return paddles_; }
    void setPaddles(audio::PaddleHub* paddles);
    bool seenAgain() const { return seenAgain_; }
    void setSeenAgain(bool seenAgain);

    int step() const { return step_; }
    QString callsign() const { return QString::fromStdString(draft_.callsign); }
    void setCallsign(const QString& typed);
    QString name() const { return QString::fromStdString(draft_.name); }
    void setName(const QString& typed);
    bool noCallsign() const { return draft_.noCallsign; }
    void setNoCallsign(bool on);
    bool canContinue() const { return setup::canContinue(draft_); }
    QString previewText() const { return QString::fromStdString(setup::previewText(draft_)); }
    QString note() const { return QString::fromStdString(setup::onboardingNote(draft_)); }
    QString lead() const {
        return QString::fromStdString(setup::onboardingLead(draft_.noCallsign));
    }
    PreviewTilesModel* tiles() { return &tiles_; }
    int callsignMaxLength() const { return int(setup::welcomeCallsignMaxLength); }

    bool dotSeen() const { return test_.dotSeen; }
    bool dashSeen() const { return test_.dashSeen; }
    bool showSkipTest() const { return setup::showSkipTest(test_); }
    bool canStartLetters() const { return setup::canStartLetters(test_); }

    const setup::OnboardingDraft& draft() const { return draft_; }

    // Where the cursor of the callsign field belongs once `typed` is filtered: after the kept
    // characters that stood before it.
    Q_INVOKABLE int filteredCursor(const QString& typed, int cursor) const;

    // "Continuar" (or Enter in a field): saves the callsign and name and shows the paddle test.
    // False, with nothing saved, when the learner cannot continue yet.
    Q_INVOKABLE bool continueToPaddleTest();
    // "Voltar": the first step again, with what was typed.
    Q_INVOKABLE void back();
    // "Pular teste" and "Começar pelas letras": saves with the welcome marked done, in one
    // settings update, and opens the first stage.
    Q_INVOKABLE void finish();

signals:
    void learnerChanged();
    void paddlesChanged();
    void seenAgainChanged();
    void stepChanged();
    void draftChanged();
    void paddleTestChanged();

private:
    // The draft from the stored settings, while the learner has not changed it.
    void open();
    void changeDraft(setup::OnboardingDraft draft);
    void notePaddles();
    void save(bool finish);

    QPointer<state::LearnerStateBridge> learner_;
    QPointer<audio::PaddleHub> paddles_;
    QMetaObject::Connection paddleConnection_;
    bool seenAgain_ = false;
    bool complete_ = false;
    bool edited_ = false;
    int step_ = 1;
    setup::OnboardingDraft draft_;
    setup::PaddleTest test_;
    PreviewTilesModel tiles_;
};

} // namespace ritmora::setup

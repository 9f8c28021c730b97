/*
 * Keeps one draft that all the welcome's text, tiles and permissions are derived from. The draft
 * is seeded by open() and afterwards replaced through changeDraft(), which keeps the tiles in step
 * with it. Continuing saves the draft and moves to step 2, where paddle signals begin to count;
 * finishing saves it again with the completed mark and then navigates.
 */
#include "setup/qml/onboarding_view_model.h"

#include "setup/callsign_field.h"
#include "state/settings_store.h"

namespace ritmora::setup {

OnboardingViewModel::OnboardingViewModel(QObject* parent)
    : QObject(parent)
    // A child, so QML never takes it for its own.
    , tiles_(this) {}

void OnboardingViewModel::componentComplete() {
    complete_ = true;
    open();
}

void OnboardingViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    emit learnerChanged();
    open();
}

void OnboardingViewModel::setPaddles(audio::PaddleHub* paddles) {
    if (paddles_ == paddles)
        return;
    // Drops the old hub's connection first, so its presses can no longer reach the test.
    QObject::disconnect(paddleConnection_);
    paddles_ = paddles;
    if (paddles_)
        paddleConnection_ = connect(paddles_, &audio::PaddleHub::paddleStateChanged, this,
                                    &OnboardingViewModel::notePaddles);
    emit paddlesChanged();
}

void OnboardingViewModel::setSeenAgain(bool seenAgain) {
    if (seenAgain_ == seenAgain)
        return;
    seenAgain_ = seenAgain;
    emit seenAgainChanged();
    open();
}

// componentComplete() covers the properties set during creation; the setters call this again for a
// learner or seenAgain that arrives later.
void OnboardingViewModel::open() {
    // Before the screen has set every property, and once the learner has typed, the draft
    // stays as it is.
    if (!complete_ || edited_ || !learner_)
        return;
    changeDraft(setup::openOnboarding(learner_->settings()->settings(), seenAgain_));
}

void OnboardingViewModel::changeDraft(setup::OnboardingDraft draft) {
    if (draft == draft_)
        return;
    draft_ = std::move(draft);
    // The tiles are updated before the signal, so whoever handles draftChanged finds them matching
    // the new draft.
    tiles_.setTokens(setup::previewTokens(draft_));
    emit draftChanged();
}

void OnboardingViewModel::setCallsign(const QString& typed) {
    // Set even when filtering leaves the draft unchanged, so a later open() cannot replace what
    // the learner is working on.
    edited_ = true;
    setup::OnboardingDraft draft = draft_;
    draft.callsign =
        setup::filterCallsignInput(typed.toStdString(), setup::welcomeCallsignMaxLength);
    changeDraft(std::move(draft));
}

void OnboardingViewModel::setName(const QString& typed) {
    edited_ = true;
    setup::OnboardingDraft draft = draft_;
    draft.name = typed.toStdString();
    changeDraft(std::move(draft));
}

void OnboardingViewModel::setNoCallsign(bool on) {
    edited_ = true;
    setup::OnboardingDraft draft = draft_;
    draft.noCallsign = on;
    changeDraft(std::move(draft));
}

// The filtered length of the text before the cursor is the new position. With "py-2abc" and the
// cursor at 4, "py-2" is kept as "PY2", so the cursor goes to 3.
int OnboardingViewModel::filteredCursor(const QString& typed, int cursor) const {
    const QString before = typed.left(cursor);
    return int(
        setup::filterCallsignInput(before.toStdString(), setup::welcomeCallsignMaxLength).size());
}

bool OnboardingViewModel::continueToPaddleTest() {
    if (!canContinue() || !learner_)
        return false;
    save(false);
    // Continuing again from step 2 saves once more but emits no step change.
    if (step_ != 2) {
        step_ = 2;
        emit stepChanged();
    }
    return true;
}

// Neither the draft nor the paddle test is reset, so pads already seen still count on returning to
// step 2.
void OnboardingViewModel::back() {
    if (step_ == 1)
        return;
    step_ = 1;
    emit stepChanged();
}

void OnboardingViewModel::finish() {
    if (!learner_)
        return;
    save(true);
    learner_->route()->store().navigate(setup::onboardingFinishRoute());
}

void OnboardingViewModel::save(bool finish) {
    state::updateSettings(learner_->settings()->store(), [&](state::Settings& settings) {
        setup::saveOnboarding(settings, draft_, finish);
    });
}

void OnboardingViewModel::notePaddles() {
    // Presses made during the first step do not count towards the test.
    if (step_ != 2 || !paddles_)
        return;
    const setup::PaddleTest noted = setup::notePaddles(test_, paddles_->dot(), paddles_->dash());
    // Releases and repeated presses leave the flags as they were and are not signalled.
    if (noted == test_)
        return;
    test_ = noted;
    emit paddleTestChanged();
}

} // namespace ritmora::setup

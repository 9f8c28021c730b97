/*
 * Holds the typed callsign and name apart from the stored settings and writes them only when saved
 * or committed. open() copies stored values into the typed ones once the component is complete,
 * when the learner changes and each time the screen becomes active. Other readings, such as the
 * volume and the effective speed range, come straight from the settings and are announced by
 * settingsChanged. Writes go through state::updateSettings, and the settings' changed signal
 * brings the result back to the view.
 */
#include "setup/qml/settings_view_model.h"

#include "setup/callsign_field.h"
#include "state/settings_store.h"

namespace ritmora::setup {

SettingsViewModel::SettingsViewModel(QObject* parent)
    : QObject(parent) {}

void SettingsViewModel::componentComplete() {
    complete_ = true;
    open();
}

void SettingsViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // Otherwise the previous learner's updates would still refresh this screen.
    QObject::disconnect(settingsConnection_);
    learner_ = learner;
    if (learner_)
        settingsConnection_ =
            connect(learner_->settings(), &state::LearnerSettings::changed, this, [this] {
                emit settingsChanged();
                // The save button compares with what is stored.
                emit typedCallsignChanged();
            });
    emit learnerChanged();
    emit settingsChanged();
    open();
}

void SettingsViewModel::setActive(bool active) {
    // The flag starts as true, so a first setActive(true) does nothing; the initial read comes
    // from componentComplete() instead.
    if (active_ == active)
        return;
    active_ = active;
    if (active_) {
        open();
    } else {
        // The pointer is null when no player was set or when the player has since been destroyed.
        if (player_)
            player_->stop();
        cancelReset();
    }
    emit activeChanged();
}

void SettingsViewModel::setPlayer(audio::TextPlayer* player) {
    if (player_ == player)
        return;
    player_ = player;
    emit playerChanged();
}

// Overwrites whatever was typed, which is how an unsaved callsign disappears when the screen is
// shown again.
void SettingsViewModel::open() {
    if (!complete_ || !learner_)
        return;
    setTypedCallsign(QString::fromStdString(settings()->myCall));
    setTypedName(QString::fromStdString(settings()->name));
}

// Null without a learner, so callers must check before reading through it.
const state::Settings* SettingsViewModel::settings() const {
    return learner_ ? &learner_->settings()->settings() : nullptr;
}

void SettingsViewModel::setTypedCallsign(const QString& typed) {
    const QString kept = QString::fromStdString(setup::filterCallsignInput(typed.toStdString()));
    // The filtered text is compared, so typing only a refused character changes nothing and emits
    // nothing.
    if (kept == typedCallsign_)
        return;
    typedCallsign_ = kept;
    emit typedCallsignChanged();
}

// Decides both the button's label and whether saveCallsign() acts, so the two cannot disagree.
// Without a learner the answer is None.
setup::CallsignSave SettingsViewModel::callsignSave() const {
    if (!settings())
        return setup::CallsignSave::None;
    return setup::callsignSave(typedCallsign_.toStdString(), settings()->myCall);
}

QString SettingsViewModel::callsignSaveLabel() const {
    return QString::fromStdString(setup::callsignSaveLabel(callsignSave()));
}

void SettingsViewModel::setTypedName(const QString& typed) {
    if (typed == typedName_)
        return;
    typedName_ = typed;
    emit typedNameChanged();
}

int SettingsViewModel::volumePercent() const {
    return settings() ? setup::volumePercent(settings()->volume) : 0;
}

void SettingsViewModel::setVolumePercent(int percent) {
    // Compared as percentages, so a slider handing back the value it was given does not rewrite
    // the stored volume.
    if (!learner_ || percent == volumePercent())
        return;
    state::updateSettings(learner_->settings()->store(), [&](state::Settings& s) {
        s.volume = setup::volumeFromPercent(percent);
    });
}

state::SliderRangeRow SettingsViewModel::effectiveRange() const {
    // Supplies the default character speed to end the range at while there is no learner.
    const state::Settings fallback;
    return state::SliderRangeRow(
        state::effectiveWpmRange(settings() ? settings()->listenWpm : fallback.listenWpm));
}

// An unknown name gives a default-constructed range, not an error.
state::SliderRangeRow SettingsViewModel::rangeOf(const QString& name) const {
    return state::SliderRangeRow(
        state::sliderRangeOf(name.toStdString()).value_or(state::SliderRange{}));
}

QString SettingsViewModel::charGapText(double units) const {
    return QString::fromStdString(setup::formatCharGapUnits(units));
}

QString SettingsViewModel::wordGapText(double units) const {
    return QString::fromStdString(setup::formatWordGapUnits(units));
}

int SettingsViewModel::filteredCursor(const QString& typed, int cursor) const {
    // Only the text before the cursor is filtered; the number of characters kept from it is the
    // new position.
    return int(setup::filterCallsignInput(typed.left(cursor).toStdString()).size());
}

void SettingsViewModel::saveCallsign() {
    // This also guards the learner_ access below, because callsignSave() returns None when there
    // is no learner.
    if (callsignSave() == setup::CallsignSave::None)
        return;
    const std::string call = typedCallsign_.toStdString();
    state::updateSettings(learner_->settings()->store(),
                          [&](state::Settings& s) { s.myCall = call; });
}

void SettingsViewModel::commitName() {
    if (!learner_)
        return;
    const std::string name = setup::nameToStore(typedName_.toStdString());
    // The field takes the stored form even if no write follows: with "Ana" stored, " Ana " is
    // shown as "Ana" again and the settings are left alone.
    setTypedName(QString::fromStdString(name));
    if (name == settings()->name)
        return;
    state::updateSettings(learner_->settings()->store(),
                          [&](state::Settings& s) { s.name = name; });
}

// Only the completed mark is cleared; the callsign and name stay for the welcome to open with.
void SettingsViewModel::reviewWelcome() {
    if (!learner_)
        return;
    state::updateSettings(learner_->settings()->store(),
                          [](state::Settings& s) { s.onboarded = false; });
}

// Only raises the question; nothing is erased here.
void SettingsViewModel::askReset() {
    if (confirmingReset_)
        return;
    confirmingReset_ = true;
    emit confirmingResetChanged();
}

// Also called whenever the screen is hidden, so it has to do nothing quietly when no question is
// pending.
void SettingsViewModel::cancelReset() {
    if (!confirmingReset_)
        return;
    confirmingReset_ = false;
    emit confirmingResetChanged();
}

} // namespace ritmora::setup

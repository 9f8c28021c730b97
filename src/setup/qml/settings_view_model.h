#pragma once
// The settings screen's rules beyond writing a value (`SettingsViewModel` in QML): the typed
// callsign and its save button, the name stored when its field is left, the volume as a whole
// percentage, the sliders' ranges (the effective speed's ending at the character speed), the
// gap figures and the confirmation before starting over. The typed values live only while the
// screen is on view: each time it shows they are read again from the stored settings, so an
// unsaved callsign is dropped by leaving. Interface thread only.

#include "audio/facade/text_player.h"
#include "setup/settings_screen.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/bridge/slider_range_row.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::setup {

class SettingsViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner WRITE setLearner NOTIFY
                   learnerChanged REQUIRED)

    // Kept as the settings' callsign field keeps it: upper case, A to Z, 0 to 9 and "/".
    Q_PROPERTY(
        QString typedCallsign READ typedCallsign WRITE setTypedCallsign NOTIFY typedCallsignChanged)
    // "Salvar", "Ficar sem indicativo", or empty when there is nothing to save.
    Q_PROPERTY(QString callsignSaveLabel READ callsignSaveLabel NOTIFY typedCallsignChanged)
    Q_PROPERTY(QString typedName READ typedName WRITE setTypedName NOTIFY typedNameChanged)

    Q_PROPERTY(int volumePercent READ volumePercent WRITE setVolumePercent NOTIFY settingsChanged)
    Q_PROPERTY(ritmora::state::SliderRangeRow volumeRange READ volumeRange CONSTANT)
    Q_PROPERTY(
        ritmora::state::SliderRangeRow effectiveRange READ effectiveRange NOTIFY settingsChanged)

    Q_PROPERTY(QString callsignHint READ callsignHint CONSTANT)
    Q_PROPERTY(QString nameHint READ nameHint CONSTANT)

    // "Recomeçar do zero" was pressed and waits for "Sim, apagar tudo" or "Cancelar".
    Q_PROPERTY(bool confirmingReset READ confirmingReset NOTIFY confirmingResetChanged)

    // Whether the screen is on view. Showing reads the fields from the stored settings again;
    // hiding stops the sound test and drops a pending confirmation to start over.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The screen's sound test ("Testar som").
    Q_PROPERTY(ritmora::audio::TextPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    explicit SettingsViewModel(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    state::LearnerStateBridge* learner() const { return learner_; }
    void setLearner(state::LearnerStateBridge* learner);

    QString typedCallsign() const { return typedCallsign_; }
    void setTypedCallsign(const QString& typed);
    QString callsignSaveLabel() const;
    QString typedName() const { return typedName_; }
    void setTypedName(const QString& typed);

    int volumePercent() const;
    void setVolumePercent(int percent);
    state::SliderRangeRow volumeRange() const {
        return state::SliderRangeRow(state::volumePercentRange());
    }
    state::SliderRangeRow effectiveRange() const;

    QString callsignHint() const { return QString::fromStdString(setup::callsignFieldHint()); }
    QString nameHint() const { return QString::fromStdString(setup::nameFieldHint()); }

    bool confirmingReset() const { return confirmingReset_; }

    bool active() const { return active_; }
    void setActive(bool active);
    audio::TextPlayer* player() const { return player_; }
    void setPlayer(audio::TextPlayer* player);

    // The range of the numeric setting stored as `name` ("keyerWpm", "toneHz" ...).
    Q_INVOKABLE ritmora::state::SliderRangeRow rangeOf(const QString& name) const;
    // "2,25" and "7,5": the gap figures as the sliders show them.
    Q_INVOKABLE QString charGapText(double units) const;
    Q_INVOKABLE QString wordGapText(double units) const;
    // Where the cursor of the callsign field belongs once `typed` is filtered.
    Q_INVOKABLE int filteredCursor(const QString& typed, int cursor) const;

    // The save button beside "Indicativo": stores the typed callsign, when it is offered.
    Q_INVOKABLE void saveCallsign();
    // The name field was left: stores the typed name without its outer blanks.
    Q_INVOKABLE void commitName();
    // "Rever boas-vindas": the welcome comes back with the current callsign and name.
    Q_INVOKABLE void reviewWelcome();
    Q_INVOKABLE void askReset();
    Q_INVOKABLE void cancelReset();

signals:
    void learnerChanged();
    void typedCallsignChanged();
    void typedNameChanged();
    void settingsChanged();
    void confirmingResetChanged();
    void activeChanged();
    void playerChanged();

private:
    const state::Settings* settings() const;
    setup::CallsignSave callsignSave() const;
    void open();

    QPointer<state::LearnerStateBridge> learner_;
    QMetaObject::Connection settingsConnection_;
    bool complete_ = false;
    QString typedCallsign_;
    QString typedName_;
    bool confirmingReset_ = false;
    bool active_ = true;
    QPointer<audio::TextPlayer> player_;
};

} // namespace ritmora::setup

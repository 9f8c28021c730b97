/*
 * Presents the stored band settings as whole numbers, switches and ready-made texts, keeping no
 * copy of the values here. Getters read through settings(), and setters compare with their getter
 * and then write through write(). A setter emits nothing itself: the notification comes from the
 * settings' own changed signal, which setLearner() forwards. The conversions, ranges and wording
 * are left to the setup and state functions.
 */
#include "setup/qml/band_conditions_view_model.h"

#include "setup/band_panel.h"
#include "state/settings_ranges.h"
#include "state/settings_store.h"

#include <cmath>

namespace ritmora::setup {

namespace {

// Read while no learner is set, so the getters need no null check of their own.
const state::Settings defaults;

// A field without a known range gives a default-constructed one instead of failing.
SliderRangeRow rangeOf(std::string_view field) {
    return SliderRangeRow(state::sliderRangeOf(field).value_or(state::SliderRange{}));
}

} // namespace

BandConditionsViewModel::BandConditionsViewModel(QObject* parent)
    : QObject(parent) {}

void BandConditionsViewModel::setLearner(LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // Without this the previous learner's settings would go on signalling changes for values no
    // longer shown here.
    QObject::disconnect(settingsConnection_);
    learner_ = learner;
    if (learner_)
        settingsConnection_ = connect(learner_->settings(), &LearnerSettings::changed, this,
                                      &BandConditionsViewModel::changed);
    emit learnerChanged();
    // Switching learner changes the values without any settings update, so it has to be announced
    // separately.
    emit changed();
}

const state::Settings& BandConditionsViewModel::settings() const {
    return learner_ ? learner_->settings()->settings() : defaults;
}

// With no learner the edit is dropped, and the getters go on showing the defaults.
void BandConditionsViewModel::write(const std::function<void(state::Settings&)>& patch) {
    if (learner_)
        state::updateSettings(learner_->settings()->store(), patch);
}

bool BandConditionsViewModel::on() const {
    return settings().bandOn;
}

void BandConditionsViewModel::setOn(bool on) {
    if (on != this->on())
        write([on](state::Settings& s) { s.bandOn = on; });
}

int BandConditionsViewModel::snrDb() const {
    return int(std::lround(settings().bandSnrDb));
}

// The comparison uses the rounded value: a stored 11.6 reads as 12, so setting 12 writes nothing
// and 11.6 stays.
void BandConditionsViewModel::setSnrDb(int snrDb) {
    if (snrDb != this->snrDb())
        write([snrDb](state::Settings& s) { s.bandSnrDb = snrDb; });
}

int BandConditionsViewModel::qsbPercent() const {
    // The qualifier is needed: a bare qsbPercent would find this member, which hides the free
    // conversion.
    return setup::qsbPercent(settings().bandQsbDepth);
}

void BandConditionsViewModel::setQsbPercent(int percent) {
    if (percent != qsbPercent())
        write([percent](state::Settings& s) {
            s.bandQsbDepth = setup::qsbDepthFromPercent(percent);
        });
}

int BandConditionsViewModel::qsbPeriod() const {
    return int(std::lround(settings().bandQsbPeriod));
}

void BandConditionsViewModel::setQsbPeriod(int seconds) {
    if (seconds != qsbPeriod())
        write([seconds](state::Settings& s) { s.bandQsbPeriod = seconds; });
}

bool BandConditionsViewModel::qrm() const {
    return settings().bandQrm;
}

void BandConditionsViewModel::setQrm(bool qrm) {
    if (qrm != this->qrm())
        write([qrm](state::Settings& s) { s.bandQrm = qrm; });
}

bool BandConditionsViewModel::chirp() const {
    return settings().bandChirp;
}

void BandConditionsViewModel::setChirp(bool chirp) {
    if (chirp != this->chirp())
        write([chirp](state::Settings& s) { s.bandChirp = chirp; });
}

SliderRangeRow BandConditionsViewModel::snrRange() const {
    return rangeOf("bandSnrDb");
}

// The stored range is in depth units, so both ends and the step are converted to match the
// percentage the slider works with.
SliderRangeRow BandConditionsViewModel::qsbRange() const {
    SliderRangeRow depth = rangeOf("bandQsbDepth");
    depth.from = setup::qsbPercent(depth.from);
    depth.to = setup::qsbPercent(depth.to);
    depth.step = setup::qsbPercent(depth.step);
    return depth;
}

SliderRangeRow BandConditionsViewModel::periodRange() const {
    return rangeOf("bandQsbPeriod");
}

QString BandConditionsViewModel::snrHint() const {
    return QString::fromStdString(setup::snrDifficulty(snrDb()) + " Medido em 500 Hz de banda.");
}

QString BandConditionsViewModel::summary() const {
    return QString::fromStdString(setup::bandSummary(settings()));
}

// Halves round away from zero, so 7.5 is shown as 8 and -7.5 as -8.
QString BandConditionsViewModel::snrText(double snrDb) const {
    return QString::fromStdString(setup::formatSnrDb(int(std::lround(snrDb))));
}

} // namespace ritmora::setup

/*
 * Stands between the QML panel and the learner's settings, keeping no copy of the conditions.
 * Getters read through settings(), and setters compare with the shown value and then patch the
 * store through write(). The setters for the conditions emit nothing themselves: the panel
 * refreshes when the settings object's changed signal is forwarded. Only the expanded flag lives
 * here and has its own signal. Without a learner, reads give default settings and writes are
 * dropped.
 */
#include "drill_widgets/qml/band_conditions_view_model.h"

#include "drill_widgets/band_panel.h"
#include "state/settings_ranges.h"
#include "state/settings_store.h"

#include <cmath>

namespace ritmora::drill_widgets {

namespace {

// Returned by reference from settings() when there is no learner, so it must outlive each call.
const state::Settings defaults;

// A field with no slider range yields a default-built range instead of failing.
state::SliderRangeRow rangeOf(std::string_view field) {
    return state::SliderRangeRow(state::sliderRangeOf(field).value_or(state::SliderRange{}));
}

} // namespace

BandConditionsViewModel::BandConditionsViewModel(QObject* parent)
    : QObject(parent) {}

void BandConditionsViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // The old learner's settings must be cut off first, or their changes would go on refreshing
    // this panel.
    QObject::disconnect(settingsConnection_);
    learner_ = learner;
    if (learner_)
        settingsConnection_ = connect(learner_->settings(), &state::LearnerSettings::changed, this,
                                      &BandConditionsViewModel::changed);
    emit learnerChanged();
    // Every condition may differ under the new learner, so the values are announced as well as the
    // learner itself.
    emit changed();
}

// learner_ is a QPointer, so a destroyed bridge reads as null and the defaults take over.
const state::Settings& BandConditionsViewModel::settings() const {
    return learner_ ? learner_->settings()->settings() : defaults;
}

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
    // Runs even when the conditions were already on, so asking for them again reopens a closed
    // panel. Turning them off leaves the panel as it is.
    if (on)
        setExpanded(true);
}

void BandConditionsViewModel::setExpanded(bool expanded) {
    if (expanded == expanded_)
        return;
    expanded_ = expanded;
    emit expandedChanged();
}

int BandConditionsViewModel::snrDb() const {
    return int(std::lround(settings().bandSnrDb));
}

// The comparison uses the rounded ratio: with 9.6 stored the slider shows 10, and setting 10
// writes nothing, so the stored fraction survives until the learner picks another value.
void BandConditionsViewModel::setSnrDb(int snrDb) {
    if (snrDb != this->snrDb())
        write([snrDb](state::Settings& s) { s.bandSnrDb = snrDb; });
}

int BandConditionsViewModel::qsbPercent() const {
    return drill_widgets::qsbPercent(settings().bandQsbDepth);
}

// Compared as whole percentages, so a slider echoing its own position causes no write. Choosing 40
// stores 0.4, which reads back as 40.
void BandConditionsViewModel::setQsbPercent(int percent) {
    if (percent != qsbPercent())
        write([percent](state::Settings& s) {
            s.bandQsbDepth = drill_widgets::qsbDepthFromPercent(percent);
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

state::SliderRangeRow BandConditionsViewModel::snrRange() const {
    return rangeOf("bandSnrDb");
}

// The field table holds the depth as a fraction while the slider works in percent, so both ends
// and the step are scaled alike: a step of 0.05 would become 5.
state::SliderRangeRow BandConditionsViewModel::qsbRange() const {
    state::SliderRangeRow depth = rangeOf("bandQsbDepth");
    depth.from = drill_widgets::qsbPercent(depth.from);
    depth.to = drill_widgets::qsbPercent(depth.to);
    depth.step = drill_widgets::qsbPercent(depth.step);
    return depth;
}

state::SliderRangeRow BandConditionsViewModel::periodRange() const {
    return rangeOf("bandQsbPeriod");
}

QString BandConditionsViewModel::snrHint() const {
    return QString::fromStdString(drill_widgets::snrDifficulty(snrDb()) +
                                  " Medido em 500 Hz de banda.");
}

QString BandConditionsViewModel::summary() const {
    return QString::fromStdString(drill_widgets::bandSummary(settings()));
}

// Takes a double because a slider's value is one, and rounds it as snrDb() does, so the label and
// the stored choice agree.
QString BandConditionsViewModel::snrText(double snrDb) const {
    return QString::fromStdString(drill_widgets::formatSnrDb(int(std::lround(snrDb))));
}

} // namespace ritmora::drill_widgets

/*
 * Collects the learner's finished tones during a run, analyses their rhythm and words the result
 * in Portuguese for the panel and for a screen reader. Each timeline change leads through
 * KeyingRhythm::collect to the KeyedToneCollector; if that took new tones, analyze works over the
 * whole run again and emits changed. The text getters build their strings from analysis_ on each
 * read. Clearing and resuming rely on the collector's marker, lastStart_, which is moved past the
 * tones that must not count.
 */
#include "practice/qml/keying_rhythm.h"

#include <algorithm>
#include <cmath>

namespace ritmora::practice {

// Remembers a start time rather than an index, so the place holds when the timeline drops old
// tones. With the marker at 200 and tones starting at 100, 200, 300 and 400, the last still
// sounding, it takes 300 and stops; 400 is taken by a later call. This needs the tones in order of
// start.
void KeyedToneCollector::collect(const audio::KeyingTimeline& timeline) {
    for (const audio::ToneInterval& tone : timeline.tones()) {
        if (lastStart_ && tone.start <= *lastStart_)
            continue;
        // Only the last tone can still sound: it is taken once it ends.
        if (!tone.end)
            break;
        // The marker moves for played tones too, so they are passed over once and for all.
        lastStart_ = tone.start;
        if (tone.keyed)
            tones_.push_back(KeyedTone{tone.start, *tone.end});
    }
}

void KeyedToneCollector::clear(const audio::KeyingTimeline* timeline) {
    tones_.clear();
    skip(timeline);
}

void KeyedToneCollector::skip(const audio::KeyingTimeline* timeline) {
    // Marking the newest tone also shuts out one that is still sounding: when it ends, its start
    // is not later than the marker.
    if (timeline && !timeline->tones().empty())
        lastStart_ = timeline->tones().back().start;
}

QString unitsText(double units) {
    // Rounds 2.84 to 28 tenths and gives "2,8". QString::number writes a point whatever the
    // locale, so the replacement is reliable.
    return QString::number(std::round(units * 10) / 10, 'f', 1).replace('.', ',');
}

namespace {

QString countText(int n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

QString unitWord(double units) {
    // The singular is chosen on the same rounded tenths that are displayed: 0.96 and 1.04 both
    // read "1,0 unidade", while 1.06 reads "1,1 unidades".
    return unitsText(units) + (std::round(units * 10) == 10 ? QStringLiteral(" unidade")
                                                            : QStringLiteral(" unidades"));
}

} // namespace

KeyingRhythm::KeyingRhythm(QObject* parent)
    : QObject(parent) {}

void KeyingRhythm::follow(audio::KeyingTimelineModel* timeline) {
    if (timeline_ == timeline)
        return;
    disconnect(connection_);
    timeline_ = timeline;
    // Tones from before the run began are not the learner's for this run.
    collector_.clear(timeline_ ? &timeline_->timeline() : nullptr);
    sessionStart_ = 0;
    listen();
    analyze();
}

// Disconnects first, so repeated calls leave at most one connection, and none while paused or
// without a timeline.
void KeyingRhythm::listen() {
    disconnect(connection_);
    if (timeline_ && !paused_)
        connection_ =
            connect(timeline_, &audio::KeyingTimelineModel::changed, this, &KeyingRhythm::collect);
}

void KeyingRhythm::pause() {
    if (paused_)
        return;
    // What ended before the screen went is the learner's; take it first.
    if (timeline_)
        collect();
    paused_ = true;
    listen();
}

void KeyingRhythm::resume() {
    if (!paused_)
        return;
    paused_ = false;
    // Must come before listen(), or the next change would bring in tones keyed on other screens.
    // The tones taken before the pause stay, so the run goes on.
    collector_.skip(timeline_ ? &timeline_->timeline() : nullptr);
    listen();
}

void KeyingRhythm::clear() {
    collector_.clear(timeline_ ? &timeline_->timeline() : nullptr);
    // This is an index into the collected tones, which are now gone.
    sessionStart_ = 0;
    analyze();
}

std::optional<int> KeyingRhythm::takeSessionScore() {
    const auto& tones = collector_.tones();
    const std::vector<KeyedTone> session(
        tones.begin() + long(std::min(sessionStart_, tones.size())), tones.end());
    // Moves on even when no score results, so tones too few to measure are not carried into the
    // next session. With 65 tones and a start of 40, the session is the last 25 and the next one
    // starts at 65. The panel's analysis still covers the whole run.
    sessionStart_ = tones.size();
    if (auto rhythm = analyzeSendingRhythm(session))
        return rhythm->score;
    return std::nullopt;
}

void KeyingRhythm::collect() {
    const std::size_t before = collector_.tones().size();
    // timeline_ is set whenever this runs: pause() checks it, and otherwise the call comes from
    // the timeline's own signal.
    collector_.collect(timeline_->timeline());
    if (collector_.tones().size() != before)
        analyze();
}

void KeyingRhythm::analyze() {
    // None while hidden; shown, the part that strays most, if any.
    const auto topic = [this]() -> std::optional<std::optional<RhythmPart>> {
        if (!analysis_)
            return std::nullopt;
        return analysis_->worst;
    };
    // Copied now because the next statement overwrites analysis_.
    const auto before = topic();
    analysis_ = analyzeSendingRhythm(collector_.tones());
    emit changed();
    // Comes after changed, so whoever speaks the advice on this signal reads the new text.
    if (topic() != before)
        emit adviceTopicChanged();
}

QString KeyingRhythm::ratio() const {
    // A ratio of zero means no dah was measured yet.
    if (!analysis_ || analysis_->dahToDit <= 0)
        return QStringLiteral("—");
    return QStringLiteral("1:") + unitsText(analysis_->dahToDit);
}

QString KeyingRhythm::marks() const {
    if (!analysis_)
        return {};
    QString text = QStringLiteral("ponto ") + QString::number(std::lround(analysis_->ditMs)) +
                   QStringLiteral(" ms");
    if (analysis_->dahMs > 0)
        text += QStringLiteral(" · traço ") + QString::number(std::lround(analysis_->dahMs)) +
                QStringLiteral(" ms");
    return text;
}

QList<RhythmGapRow> KeyingRhythm::gaps() const {
    QList<RhythmGapRow> rows;
    if (!analysis_)
        return rows;
    const struct {
        const char* name;
        const RhythmMeasure& measure;
    } kinds[] = {{"Entre elementos", analysis_->elementGaps},
                 {"Entre letras", analysis_->characterGaps},
                 {"Entre palavras", analysis_->wordGaps}};
    for (const auto& [name, measure] : kinds) {
        QList<int> counts;
        for (int c : measure.histogram.counts)
            counts.append(c);
        const QString title = QString::fromUtf8(name);
        QString spoken = title + QStringLiteral(": ");
        if (measure.count == 0) {
            spoken += QStringLiteral("nenhuma pausa medida, ideal ") + unitWord(measure.idealUnits);
        } else {
            spoken += countText(measure.count, "pausa", "pausas") + QStringLiteral(", média ") +
                      unitWord(measure.meanUnits) + QStringLiteral(", ideal ") +
                      unitWord(measure.idealUnits);
            // The most frequent half unit, in words.
            int top = 0;
            // The strict comparison keeps the lower bin on a tie.
            for (int i = 1; i < RhythmHistogram::binCount; ++i)
                if (measure.histogram.counts[std::size_t(i)] >
                    measure.histogram.counts[std::size_t(top)])
                    top = i;
            const double from = top * RhythmHistogram::binUnits;
            // The last bin has no upper limit, hence "ou mais". With bins of half a unit, bin 5
            // reads "entre 2,5 e 3,0 unidades".
            spoken += top == RhythmHistogram::binCount - 1
                          ? QStringLiteral("; a maioria com ") + unitsText(from) +
                                QStringLiteral(" unidades ou mais")
                          : QStringLiteral("; a maioria entre ") + unitsText(from) +
                                QStringLiteral(" e ") + unitWord(from + RhythmHistogram::binUnits);
        }
        RhythmGapRow row;
        row.name = title;
        row.ideal = measure.idealUnits;
        // With no gaps there is no mean, so a dash stands in place of a misleading "0,0".
        row.mean = measure.count > 0 ? unitsText(measure.meanUnits) : QStringLiteral("—");
        row.count = measure.count;
        row.counts = counts;
        row.spoken = spoken + QLatin1Char('.');
        rows.append(row);
    }
    return rows;
}

QString KeyingRhythm::advice() const {
    return analysis_ ? QString::fromStdString(analysis_->advice) : QString();
}

QString KeyingRhythm::spoken() const {
    if (!analysis_)
        return {};
    QString text = QStringLiteral("Nota de ritmo ") + QString::number(analysis_->score) +
                   QStringLiteral(" de 100. ");
    text += analysis_->dahToDit > 0
                ? QStringLiteral("Traço para ponto ") + ratio() + QStringLiteral(", ideal 1:3. ")
                : QStringLiteral("Ainda sem traços. ");
    // Each row's sentence already ends in a full stop, so a space is enough between them.
    for (const RhythmGapRow& row : gaps())
        text += row.spoken + QLatin1Char(' ');
    return text + advice();
}

} // namespace ritmora::practice

#pragma once
// The rhythm of the learner's own keying during one practice run, for the "Ritmo do seu
// manipulado" panel of the free practice and the sending practice. The keyed tones are taken
// from the interface-wide keying timeline as each one ends, so a run can last longer than the
// timeline's window; the tones of played text are left out. Cleared by the screen ("Limpar", a
// new run). Interface thread only.

#include "audio/decoder/qml/keying_timeline_model.h"
#include "practice/sending_rhythm.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace ritmora::practice {

// The keyed tones of one run, collected from the timeline as they end.
class KeyedToneCollector {
public:
    // Takes the keyed tones that ended since the last look, in order.
    void collect(const audio::KeyingTimeline& timeline);
    // Forgets every tone taken; the tones already on `timeline` (the one sounding too) stay out.
    void clear(const audio::KeyingTimeline* timeline);
    // Keeps the tones taken; those now on `timeline` (keyed elsewhere) stay out.
    void skip(const audio::KeyingTimeline* timeline);
    const std::vector<KeyedTone>& tones() const { return tones_; }

private:
    std::vector<KeyedTone> tones_;
    std::optional<double> lastStart_; // the start of the newest tone looked at
};

// One kind of gap as the panel shows it (value type `rhythmGap`).
class RhythmGapRow {
    Q_GADGET
    QML_VALUE_TYPE(rhythmGap)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // In units; the mean as shown ("3,0", "—" with no gap measured).
    Q_PROPERTY(double ideal MEMBER ideal CONSTANT)
    Q_PROPERTY(QString mean MEMBER mean CONSTANT)
    Q_PROPERTY(int count MEMBER count CONSTANT)
    // The gaps per half unit, from 0 to the last bin (which holds the longer ones).
    Q_PROPERTY(QList<int> counts MEMBER counts CONSTANT)
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)

public:
    QString name;
    double ideal = 0;
    QString mean;
    int count = 0;
    QList<int> counts;
    QString spoken;

    friend bool operator==(const RhythmGapRow&, const RhythmGapRow&) = default;
};

class KeyingRhythm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each practice view model keeps its own")
    // Once there is enough keying to measure.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    // "1:2,8", and the dit and dah in milliseconds ("ponto 80 ms · traço 240 ms").
    Q_PROPERTY(QString ratio READ ratio NOTIFY changed)
    Q_PROPERTY(QString marks READ marks NOTIFY changed)
    // The three gaps: between elements, characters and words.
    Q_PROPERTY(QList<ritmora::practice::RhythmGapRow> gaps READ gaps NOTIFY changed)
    // One line of advice; its figures follow every tone, and `adviceTopicChanged` tells when
    // what it is about changes (shown, hidden, or another part strays most): the moment to
    // speak it.
    Q_PROPERTY(QString advice READ advice NOTIFY changed)
    // The whole panel in words, for a screen reader.
    Q_PROPERTY(QString spoken READ spoken NOTIFY changed)

public:
    explicit KeyingRhythm(QObject* parent = nullptr);

    // The timeline the keyed tones come from; none stops collecting.
    void follow(audio::KeyingTimelineModel* timeline);
    audio::KeyingTimelineModel* timeline() const { return timeline_; }
    // A new run: what was collected is forgotten.
    Q_INVOKABLE void clear();
    // The screen went out of view: nothing is collected until `resume`, and the tones keyed
    // meanwhile (on other screens) stay out of the run.
    void pause();
    void resume();
    // The score of the tones keyed since the previous call (or the run began), for a session
    // record; none when they are too few to measure.
    std::optional<int> takeSessionScore();

    const std::vector<KeyedTone>& tones() const { return collector_.tones(); }
    const std::optional<SendingRhythm>& analysis() const { return analysis_; }

    bool shown() const { return analysis_.has_value(); }
    int score() const { return analysis_ ? analysis_->score : 0; }
    QString ratio() const;
    QString marks() const;
    QList<RhythmGapRow> gaps() const;
    QString advice() const;
    QString spoken() const;

signals:
    void changed();
    void adviceTopicChanged();

private:
    void collect();
    void analyze();

    void listen();

    QPointer<audio::KeyingTimelineModel> timeline_;
    QMetaObject::Connection connection_;
    bool paused_ = false;
    KeyedToneCollector collector_;
    std::optional<SendingRhythm> analysis_;
    std::size_t sessionStart_ = 0; // the first tone of the session not yet recorded
};

// A length in units as the panel shows it: one decimal, a comma ("1,2").
QString unitsText(double units);

} // namespace ritmora::practice

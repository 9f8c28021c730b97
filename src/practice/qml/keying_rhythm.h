#pragma once
// The rhythm of the learner's own keying during one practice run, for the "Ritmo do seu
// manipulado" panel of the free practice and the sending practice. The keyed tones are taken
// from the interface-wide keying timeline as each one ends, so a run can last longer than the
// timeline's window; the tones of played text are left out. Cleared by the screen ("Limpar", a
// new run). Interface thread only.

#include "audio/decoder/viewmodel/keying_timeline_model.h"
#include "practice/sending_rhythm.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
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
    const std::vector<KeyedTone>& tones() const { return tones_; }

private:
    std::vector<KeyedTone> tones_;
    std::optional<double> lastStart_; // the start of the newest tone looked at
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
    // The three gaps, each {name, ideal, mean, count, counts (per half unit), spoken}.
    Q_PROPERTY(QVariantList gaps READ gaps NOTIFY changed)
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
    // The score of the tones keyed since the previous call (or the run began), for a session
    // record; none when they are too few to measure.
    std::optional<int> takeSessionScore();

    const std::vector<KeyedTone>& tones() const { return collector_.tones(); }
    const std::optional<SendingRhythm>& analysis() const { return analysis_; }

    bool shown() const { return analysis_.has_value(); }
    int score() const { return analysis_ ? analysis_->score : 0; }
    QString ratio() const;
    QString marks() const;
    QVariantList gaps() const;
    QString advice() const;
    QString spoken() const;

signals:
    void changed();
    void adviceTopicChanged();

private:
    void collect();
    void analyze();

    QPointer<audio::KeyingTimelineModel> timeline_;
    QMetaObject::Connection connection_;
    KeyedToneCollector collector_;
    std::optional<SendingRhythm> analysis_;
    std::size_t sessionStart_ = 0; // the first tone of the session not yet recorded
};

// A length in units as the panel shows it: one decimal, a comma ("1,2").
QString unitsText(double units);

} // namespace ritmora::practice

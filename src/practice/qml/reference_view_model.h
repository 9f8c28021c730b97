#pragma once
// The code chart's state: the chosen category, its cards, and which card is sounding. Pressing
// a card plays its character at the listening speeds; pressing another while one sounds starts
// the new one at once. Records nothing. Hidden (`active` false), its sound stops at once and a
// press plays nothing until it shows again. Interface thread only.

#include "audio/facade/audio_engine.h"
#include "audio/facade/text_player.h"
#include "controls/segment_option.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::practice {

// One card as QML reads it (value type `referenceCard`).
class ReferenceCard {
    Q_GADGET
    QML_VALUE_TYPE(referenceCard)
    // The table key ("A", "<SK>"), what the card shows ("SK"), the pattern and its text form,
    // the name under it, and what a screen reader says for the whole card.
    Q_PROPERTY(QString character MEMBER character CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    Q_PROPERTY(QString displayPattern MEMBER displayPattern CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)

public:
    QString character;
    QString label;
    QString pattern;
    QString displayPattern;
    QString name;
    QString spoken;

    friend bool operator==(const ReferenceCard&, const ReferenceCard&) = default;
};

class ReferenceViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        ritmora::audio::AudioEngine* audio READ audio WRITE setAudio NOTIFY audioChanged REQUIRED)
    // Whether the screen is on view.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // {value, label} of the four categories, for the segmented choice.
    Q_PROPERTY(QList<ritmora::controls::SegmentOption> categories READ categories CONSTANT)
    Q_PROPERTY(QString category READ category NOTIFY categoryChanged)
    Q_PROPERTY(QList<ritmora::practice::ReferenceCard> cards READ cards NOTIFY categoryChanged)
    // The table key of the card sounding now, empty when none.
    Q_PROPERTY(QString playing READ playing NOTIFY playingChanged)

public:
    explicit ReferenceViewModel(QObject* parent = nullptr);

    audio::AudioEngine* audio() const { return player_.engine(); }
    void setAudio(audio::AudioEngine* engine);
    bool active() const { return active_; }
    void setActive(bool active);

    QList<controls::SegmentOption> categories() const;
    QString category() const { return category_; }
    QList<ReferenceCard> cards() const { return cards_; }
    QString playing() const { return playing_; }

    // Shows the category with that id; an unknown id changes nothing (false).
    Q_INVOKABLE bool choose(const QString& id);
    // Plays the character of a card of the chosen category; false for any other text, and
    // while the screen is hidden.
    Q_INVOKABLE bool play(const QString& character);
    // Stops the sound.
    Q_INVOKABLE void stop();

signals:
    void audioChanged();
    void activeChanged();
    void categoryChanged();
    void playingChanged();

private:
    void setPlaying(const QString& character);

    audio::TextPlayer player_;
    bool active_ = true;
    audio::SoundHold soundHold_; // while shown: it plays
    QString category_;
    QList<ReferenceCard> cards_;
    QString playing_;
};

} // namespace ritmora::practice

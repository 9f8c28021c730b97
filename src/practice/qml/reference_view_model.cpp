/*
 * Offers the reference characters by category and plays one at a time. choose() rebuilds the cards
 * of the selected category, and play() accepts a character only from those cards. playing_ marks
 * the card being heard: play() sets it, and it clears when the player reports its end or stop() is
 * called. Hiding the screen stops the sound and refuses new plays.
 */
#include "practice/qml/reference_view_model.h"

#include "morse/morse_table.h"
#include "morse/tokens.h"
#include "practice/reference_tables.h"

#include <algorithm>

namespace ritmora::practice {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

ReferenceCard cardOf(std::string_view character) {
    ReferenceCard card;
    card.character = qs(character);
    card.label = qs(morse::displayToken(character));
    // A character without a pattern keeps its card, with both pattern fields empty and nothing
    // after the name in the spoken text.
    const auto pattern = morse::patternOf(character);
    card.pattern = pattern ? qs(*pattern) : QString();
    card.displayPattern = pattern ? qs(morse::displayPattern(*pattern)) : QString();
    card.name = qs(referenceName(character));
    card.spoken = card.label + QStringLiteral(", ") + card.name + QStringLiteral(", ") +
                  (pattern ? qs(morse::spokenPattern(*pattern)) : QString());
    return card;
}

} // namespace

ReferenceViewModel::ReferenceViewModel(QObject* parent)
    : QObject(parent) {
    connect(&player_, &audio::TextPlayer::engineChanged, this, &ReferenceViewModel::audioChanged);
    connect(&player_, &audio::TextPlayer::playingChanged, this, [this] {
        if (!player_.playing())
            setPlaying({});
    });
    // Selects the first category at once, so there are cards from the start; the list must not be
    // empty.
    choose(qs(referenceCategories().front().id));
}

void ReferenceViewModel::setAudio(audio::AudioEngine* engine) {
    player_.setEngine(engine);
    // The hold has to follow the new engine, with the current visibility.
    soundHold_.follow(engine, active_);
}

void ReferenceViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    soundHold_.follow(player_.engine(), active_);
    if (!active_)
        stop();
    emit activeChanged();
}

QList<controls::SegmentOption> ReferenceViewModel::categories() const {
    QList<controls::SegmentOption> list;
    for (const ReferenceCategory& category : referenceCategories())
        list.append({qs(category.id), qs(category.label)});
    return list;
}

bool ReferenceViewModel::choose(const QString& id) {
    const auto& all = referenceCategories();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const ReferenceCategory& c) { return qs(c.id) == id; });
    // An unknown id leaves the selection and its cards untouched; choosing the current one
    // succeeds without rebuilding or a signal.
    if (found == all.end())
        return false;
    if (category_ == id)
        return true;
    category_ = id;
    cards_.clear();
    for (std::string_view character : found->characters)
        cards_.append(cardOf(character));
    emit categoryChanged();
    return true;
}

bool ReferenceViewModel::play(const QString& character) {
    if (!active_)
        return false;
    const bool shown = std::any_of(cards_.cbegin(), cards_.cend(), [&](const ReferenceCard& c) {
        return c.character == character;
    });
    if (!shown)
        return false;
    // The player's newer play replaces the older one at once; only the newest play's end
    // clears the mark (a play that cannot start ends at once, clearing it again).
    setPlaying(character);
    player_.play(character);
    return true;
}

void ReferenceViewModel::stop() {
    if (!playing_.isEmpty())
        player_.stop();
    // Clears the mark directly too, without depending on the player's signal; if that already
    // cleared it, this emits nothing.
    setPlaying({});
}

void ReferenceViewModel::setPlaying(const QString& character) {
    if (playing_ == character)
        return;
    playing_ = character;
    emit playingChanged();
}

} // namespace ritmora::practice

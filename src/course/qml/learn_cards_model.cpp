/*
 * Walks a learner through a list of cards and decides which one follows. Every change of card goes
 * through showAt, which moves index_, announces it and arms one delayed play request; show adds
 * the clamping and skips the card already shown. Mastery is kept as a set of item texts beside the
 * cards and is emptied when a different list arrives.
 */
#include "course/qml/learn_cards_model.h"

#include <algorithm>

namespace ritmora::course {

namespace {

constexpr int playAfterMs = 350;

} // namespace

LearnCardsModel::LearnCardsModel(QObject* parent)
    : QObject(parent) {}

LearnCardsModel::~LearnCardsModel() = default;

void LearnCardsModel::setCards(const QList<StageCardRow>& cards) {
    if (cards == cards_)
        return;
    cards_ = cards;
    mastered_.clear();
    emit cardsChanged();
    emit masteredChanged();
    // Calls showAt because show(0) would do nothing when index_ is already 0, leaving the new
    // first card silent.
    showAt(0);
}

void LearnCardsModel::setAutoAdvance(bool on) {
    if (on == autoAdvance_)
        return;
    autoAdvance_ = on;
    emit autoAdvanceChanged();
}

QString LearnCardsModel::textAt(int index) const {
    if (index < 0 || index >= count())
        return {};
    return cards_.at(index).text;
}

StageCardRow LearnCardsModel::current() const {
    // Between cardsChanged and showAt(0) a shorter list can leave index_ past its end; a reader
    // then gets an empty row.
    return index_ < count() ? cards_.at(index_) : StageCardRow();
}

QList<bool> LearnCardsModel::masteredFlags() const {
    QList<bool> flags;
    for (int i = 0; i < count(); ++i)
        flags.append(mastered_.contains(textAt(i)));
    return flags;
}

QString LearnCardsModel::counter() const {
    return QStringLiteral("%1 / %2").arg(index_ + 1).arg(count());
}

void LearnCardsModel::show(int index) {
    if (count() == 0)
        return;
    index = std::clamp(index, 0, count() - 1);
    if (index != index_)
        showAt(index);
}

void LearnCardsModel::showAt(int index) {
    index_ = index;
    playWait_.reset();
    emit indexChanged();
    if (count() == 0)
        return;
    const QString text = textAt(index_);
    playWait_ = timers_->after(playAfterMs, [this, text] { emit playRequested(text); });
}

void LearnCardsModel::forward() {
    if (count() == 0)
        return;
    if (last())
        emit finished();
    else
        show(index_ + 1);
}

void LearnCardsModel::replay() {
    if (count() == 0)
        return;
    playWait_.reset();
    emit playRequested(textAt(index_));
}

void LearnCardsModel::masterCurrent() {
    if (count() == 0)
        return;
    mastered_.insert(textAt(index_));
    emit masteredChanged();
    const QString mirror = cards_.at(index_).mirror;
    if (!mirror.isEmpty() && !mastered_.contains(mirror)) {
        for (int i = 0; i < count(); ++i)
            if (textAt(i) == mirror) {
                showAt(i);
                return;
            }
    }
    // k stops short of count(), so the shown card is not visited again: with 4 cards at index 2
    // the search tries 3, 0 and 1.
    for (int k = 1; k < count(); ++k) {
        const int i = (index_ + k) % count();
        if (!mastered_.contains(textAt(i))) {
            showAt(i);
            return;
        }
    }
    // With autoAdvance_ off the strip of cards simply stays on the one just mastered.
    if (autoAdvance_)
        emit finished();
}

} // namespace ritmora::course

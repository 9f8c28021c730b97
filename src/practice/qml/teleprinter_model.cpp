/*
 * Presents a flat decoded output as a list of words, each itself a list of characters. sync
 * compares the new output with the copy kept from the last call, then removes the tail that
 * differs with pop and adds the new one with push. Word spaces are kept in that copy but get no
 * row; they only decide where the next word starts. No word in the list is ever empty: push fills
 * a word before inserting it, and pop removes it with its last character.
 */
#include "practice/qml/teleprinter_model.h"

#include "morse/tokens.h"
#include "practice/free_practice_texts.h"

#include <algorithm>

namespace ritmora::practice {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

int TeleprinterWord::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant TeleprinterWord::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(entries_.size()))
        return {};
    const auto& [entry, position] = entries_[std::size_t(index.row())];
    switch (role) {
    case LabelRole:
        return qs(morse::displayToken(entry.ch));
    case PatternRole:
        return qs(entry.pattern);
    case TypedRole:
        return entry.typed;
    case UnreadableRole:
        return entry.ch == "*";
    case PositionRole:
        // Counts word spaces too: in "A B" the B is row 0 of its word but position 2.
        return position;
    case TooltipRole:
        return qs(teleprinterTooltip(entry.pattern, entry.typed));
    case SpokenRole:
        return qs(teleprinterSpoken(entry.ch, entry.pattern, entry.typed));
    default:
        return {};
    }
}

QHash<int, QByteArray> TeleprinterWord::roleNames() const {
    return {{LabelRole, "label"},           {PatternRole, "pattern"},   {TypedRole, "typed"},
            {UnreadableRole, "unreadable"}, {PositionRole, "position"}, {TooltipRole, "tooltip"},
            {SpokenRole, "spoken"}};
}

void TeleprinterWord::append(const audio::DecodedEntry& entry, int position) {
    const int row = int(entries_.size());
    beginInsertRows({}, row, row);
    entries_.push_back({entry, position});
    endInsertRows();
    emit textChanged();
}

// The word must not be empty; pop keeps to this by dropping a word as soon as it has no
// characters.
void TeleprinterWord::removeLast() {
    const int row = int(entries_.size()) - 1;
    beginRemoveRows({}, row, row);
    entries_.pop_back();
    endRemoveRows();
    emit textChanged();
}

QString TeleprinterWord::text() const {
    QString word;
    for (const Row& row : entries_)
        word += qs(morse::displayToken(row.entry.ch));
    return word;
}

TeleprinterModel::TeleprinterModel(QObject* parent)
    : QAbstractListModel(parent) {}

TeleprinterModel::~TeleprinterModel() = default;

int TeleprinterModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(words_.size());
}

QVariant TeleprinterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(words_.size()) ||
        role != EntriesRole)
        return {};
    // A plain pointer, valid only while the word has its row; the model keeps ownership.
    return QVariant::fromValue(words_[std::size_t(index.row())].get());
}

QHash<int, QByteArray> TeleprinterModel::roleNames() const {
    return {{EntriesRole, "entries"}};
}

bool TeleprinterModel::sync(const std::vector<audio::DecodedEntry>& output) {
    // The output changes only at its end, so the part both agree on is found from the end
    // of the shorter one: one comparison for a keyed entry or an erased one.
    std::size_t kept = std::min(entries_.size(), output.size());
    // With "CQ" shown and "CQ" plus a space coming in, kept starts at 2, the Q matches and the
    // loop ends at once. Equal entries further forward are not compared, so a change in the middle
    // behind a matching end would be missed.
    while (kept > 0 && entries_[kept - 1] != output[kept - 1])
        --kept;
    if (kept == entries_.size() && kept == output.size())
        return false;
    // Nothing shown survives, so one reset replaces a removal for each entry. entries_ is then
    // empty, the pop loop is skipped, and whatever the output holds is pushed as new rows.
    if (kept == 0 && !entries_.empty()) {
        // The words go only once the delegates showing them have gone.
        beginResetModel();
        entries_.clear();
        const auto gone = std::move(words_);
        words_.clear();
        endResetModel();
    }
    while (entries_.size() > kept)
        pop();
    for (std::size_t i = kept; i < output.size(); ++i)
        push(output[i]);
    return true;
}

void TeleprinterModel::push(const audio::DecodedEntry& entry) {
    const int position = int(entries_.size());
    // Worked out before the entry is stored, while back() is still the previous one. If words_ is
    // not empty, neither is entries_, so back() has an entry to return.
    const bool startsWord = entry.ch != " " && (words_.empty() || entries_.back().ch == " ");
    entries_.push_back(entry);
    if (entry.ch == " ")
        return;
    if (startsWord) {
        const int row = int(words_.size());
        // The word is held by the unique_ptr as well as parented to the model. words_ is destroyed
        // before the QObject base, and each word leaves its parent as it goes, so none is deleted
        // twice.
        auto word = std::make_unique<TeleprinterWord>(this);
        word->append(entry, position);
        beginInsertRows({}, row, row);
        words_.push_back(std::move(word));
        endInsertRows();
        return;
    }
    words_.back()->append(entry, position);
}

void TeleprinterModel::pop() {
    const audio::DecodedEntry last = std::move(entries_.back());
    entries_.pop_back();
    // Erasing a space changes no row, and the next character then joins the last word again: "CQ",
    // space, erase, "D" gives "CQD".
    if (last.ch == " ")
        return;
    words_.back()->removeLast();
    if (words_.back()->isEmpty()) {
        const int row = int(words_.size()) - 1;
        beginRemoveRows({}, row, row);
        // Held until the block ends, so the word outlives endRemoveRows and the delegates that
        // still read it.
        const std::unique_ptr<TeleprinterWord> gone = std::move(words_.back());
        words_.pop_back();
        endRemoveRows();
    }
}

} // namespace ritmora::practice

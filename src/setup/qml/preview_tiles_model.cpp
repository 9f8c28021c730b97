/*
 * Serves the preview tokens as a flat list, working out the pattern and spoken text on demand from
 * each token. Only the tokens are stored, so setTokens() is the single place where rows change. It
 * first replaces differing rows in place, then adds or removes the tail, and last reports a
 * changed count.
 */
#include "setup/qml/preview_tiles_model.h"

#include "morse/morse_table.h"
#include "morse/tokens.h"

#include <QString>
#include <algorithm>

namespace ritmora::setup {

namespace {
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

int PreviewTilesModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a row of this list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant PreviewTilesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const morse::Token& token = tokens_[std::size_t(index.row())];
    const std::string pattern = morse::patternOf(token).value_or("");
    switch (role) {
    case TokenRole:
        return qs(morse::displayToken(token));
    case PatternRole:
        return qs(pattern);
    case SpokenRole:
        // Trimming removes the blank after the colon when no spoken pattern follows it.
        return qs(morse::displayToken(token) + ": " + morse::spokenPattern(pattern)).trimmed();
    default:
        return {};
    }
}

QHash<int, QByteArray> PreviewTilesModel::roleNames() const {
    return {{TokenRole, "token"}, {PatternRole, "pattern"}, {SpokenRole, "spoken"}};
}

void PreviewTilesModel::setTokens(std::vector<morse::Token> tokens) {
    const int before = count();
    // Stays valid through the loop, because each replacement removes one row and inserts one.
    // Going from A B C to A D gives 2: row 1 turns from B to D, then row 2 is removed.
    const int shared = int(std::min(tokens_.size(), tokens.size()));
    // A changed character is a new tile in its place, so its view animates it afresh.
    for (int row = 0; row < shared; ++row) {
        const auto at = std::size_t(row);
        if (tokens_[at] == tokens[at])
            continue;
        beginRemoveRows({}, row, row);
        tokens_.erase(tokens_.begin() + row);
        endRemoveRows();
        beginInsertRows({}, row, row);
        tokens_.insert(tokens_.begin() + row, tokens[at]);
        endInsertRows();
    }
    if (int(tokens.size()) > shared) {
        // The last row is inclusive: growing from 2 tokens to 4 announces rows 2 to 3.
        beginInsertRows({}, shared, int(tokens.size()) - 1);
        tokens_.insert(tokens_.end(), tokens.begin() + shared, tokens.end());
        endInsertRows();
    } else if (int(tokens_.size()) > shared) {
        beginRemoveRows({}, shared, int(tokens_.size()) - 1);
        tokens_.resize(std::size_t(shared));
        endRemoveRows();
    }
    // Compared only at the end, since the count dips by one during each replacement.
    if (count() != before)
        emit countChanged();
}

} // namespace ritmora::setup

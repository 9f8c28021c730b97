#pragma once
// The welcome's preview, one tile per token of the previewed text: its character, its pattern
// and how a screen reader reads it. A tile is replaced only where its character changed or
// where the text grew or shrank, so a view keeps the tiles that stayed and animates the new
// ones (a delegate is made for each replaced row). Interface thread only.

#include "morse/tokens.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace ritmora::setup {

class PreviewTilesModel : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreviewTiles)
    QML_UNCREATABLE("made by the welcome's view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        TokenRole = Qt::UserRole + 1, // the character as shown
        PatternRole,                  // ".-."
        SpokenRole,                   // "R: ponto traço ponto"
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(tokens_.size()); }
    const std::vector<morse::Token>& tokens() const { return tokens_; }

    // Shows `tokens`, replacing only the rows that differ from what is shown.
    void setTokens(std::vector<morse::Token> tokens);

signals:
    void countChanged();

private:
    std::vector<morse::Token> tokens_;
};

} // namespace ritmora::setup

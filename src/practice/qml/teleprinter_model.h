#pragma once
// The teleprinter's rows: the decoded output as words (a list model of words, each word a list
// model of its entries), kept in step with the session by `sync`. Only the end of the output
// ever changes (a character or a word space appended, the last entry erased, everything
// cleared), so each change inserts or removes one row and the delegates already shown stay:
// an entry keyed with hundreds on the teleprinter costs what it costs on an empty one.
// Interface thread only.

#include "audio/decoder/decoded_entry.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace ritmora::practice {

// The characters of one word, each a button that plays it.
class TeleprinterWord : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the teleprinter makes its words")
    // The word as read: its characters, brackets removed ("CQ", "SK"), for a screen reader
    // that would otherwise hear the characters run into the next word.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    enum Role {
        LabelRole = Qt::UserRole + 1, // the character, brackets removed
        PatternRole,                  // its elements (".-")
        TypedRole,                    // typed rather than keyed
        UnreadableRole,               // a pattern not in the table ("*")
        PositionRole,                 // its index in the whole output
        TooltipRole,
        SpokenRole, // the whole entry for a screen reader
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const audio::DecodedEntry& entry, int position);
    void removeLast();
    bool isEmpty() const { return entries_.empty(); }
    QString text() const;

signals:
    void textChanged();

private:
    struct Row {
        audio::DecodedEntry entry;
        int position;
    };
    std::vector<Row> entries_;
};

class TeleprinterModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("free practice keeps its own")

public:
    enum Role { EntriesRole = Qt::UserRole + 1 }; // the word's TeleprinterWord
    Q_ENUM(Role)

    explicit TeleprinterModel(QObject* parent = nullptr);
    ~TeleprinterModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows in step with the session's output; whether any entry came or went.
    bool sync(const std::vector<audio::DecodedEntry>& output);
    // Entries shown and word spaces, as in the output.
    int entryCount() const { return int(entries_.size()); }
    const TeleprinterWord* word(int row) const { return words_[std::size_t(row)].get(); }

private:
    void push(const audio::DecodedEntry& entry);
    void pop();

    std::vector<audio::DecodedEntry> entries_; // the output as last synced
    std::vector<std::unique_ptr<TeleprinterWord>> words_;
};

} // namespace ritmora::practice

#pragma once
// One suggested word of free practice as QML reads it (value type `suggestionBadge`): the
// word and the patterns of its characters.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::practice {

class SuggestionBadge {
    Q_GADGET
    QML_VALUE_TYPE(suggestionBadge)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT)

public:
    QString text;
    QString tooltip;

    friend bool operator==(const SuggestionBadge&, const SuggestionBadge&) = default;
};

} // namespace ritmora::practice

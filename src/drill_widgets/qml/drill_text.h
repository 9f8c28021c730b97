#pragma once
// Text helpers of the drills as QML sees them: a text's tokens and its shown form.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <string>
#include <string_view>

namespace ritmora::drill_widgets {

// The text as the learner sees it: prosigns without their angle brackets.
std::string shownText(std::string_view text);
QString shownText(const QString& text);

class DrillText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The tokens of the text without its word spaces.
    Q_INVOKABLE QStringList tokens(const QString& text) const;
    Q_INVOKABLE QString shown(const QString& text) const { return shownText(text); }
};

} // namespace ritmora::drill_widgets

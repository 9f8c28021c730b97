/*
 * Prepares Morse text for QML, using the tokenizer for the list of tokens and a plain character
 * filter for the shown form.
 */
#include "drill_widgets/qml/drill_text.h"

#include "morse/tokens.h"

namespace ritmora::drill_widgets {

// Drops each angle bracket wherever it stands, so "<KN>" becomes "KN". Working bytewise keeps
// UTF-8 intact, as multibyte characters contain no ASCII bytes.
std::string shownText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text)
        if (c != '<' && c != '>')
            shown += c;
    return shown;
}

QString shownText(const QString& text) {
    return QString::fromStdString(shownText(text.toStdString()));
}

QStringList DrillText::tokens(const QString& text) const {
    QStringList list;
    for (const morse::Token& token : morse::tokenize(text.toStdString()))
        if (token != morse::wordBreak)
            list << QString::fromStdString(token);
    return list;
}

} // namespace ritmora::drill_widgets

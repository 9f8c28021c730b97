/*
 * Converts a Morse token and the closing step from the course's standard strings to the Qt values
 * QML reads.
 */
#include "course/qml/trail_rows.h"

#include "morse/morse_table.h"
#include "morse/tokens.h"

namespace ritmora::course {

// A token without a known pattern gets an empty one, and its spoken name is built from that.
SignTokenRow::SignTokenRow(const morse::Token& token)
    : character(QString::fromStdString(morse::displayToken(token)))
    , pattern(QString::fromStdString(morse::patternOf(token).value_or(""))) {
    // The spoken pattern ends in a blank after its last element.
    accessibleName = character + QStringLiteral(": ") +
                     QString::fromStdString(morse::spokenPattern(pattern.toStdString())).trimmed();
}

TrailClosingRow::TrailClosingRow(const TrailClosing& closing)
    : eyebrow(QString::fromStdString(closing.eyebrow))
    , title(QString::fromStdString(closing.title))
    , text(QString::fromStdString(closing.text)) {
    // Only the labels are copied; the routes stay in the map under the same index.
    for (const TrailButton& button : closing.buttons)
        buttons.append(QString::fromStdString(button.label));
}

} // namespace ritmora::course

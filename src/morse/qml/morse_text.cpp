/*
 * Carries QML strings to the code table's functions and back, converting through UTF-8 in both
 * directions.
 */
#include "morse_text.h"

#include "morse/morse_table.h"
#include "morse/tokens.h"

namespace ritmora::morse {

namespace {
std::string utf8(const QString& s) {
    return s.toStdString();
}
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

// The full qualification is needed here and in the methods below: inside the class the bare name
// finds the method itself, which takes a QString.
QString MorseText::patternOf(const QString& token) const {
    return qs(ritmora::morse::patternOf(utf8(token)).value_or(""));
}

QString MorseText::displayPattern(const QString& pattern) const {
    return qs(ritmora::morse::displayPattern(utf8(pattern)));
}

QString MorseText::displayToken(const QString& token) const {
    return qs(ritmora::morse::displayToken(utf8(token)));
}

QString MorseText::spokenPattern(const QString& pattern) const {
    return qs(ritmora::morse::spokenPattern(utf8(pattern)));
}

QString MorseText::phoneticWord(const QString& letter) const {
    return qs(ritmora::morse::phoneticWord(utf8(letter)));
}

} // namespace ritmora::morse

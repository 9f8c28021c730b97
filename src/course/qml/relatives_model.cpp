/*
 * Turns the optional mirror and reverse of a character into rows for QML; a relative that is
 * absent adds no row, so the list holds zero, one or two.
 */
#include "course/qml/relatives_model.h"

#include "course/letter_relatives.h"

namespace ritmora::course {

QList<LetterRelativeRow> RelativesModel::of(const QString& letter) const {
    const LetterRelatives relatives = letterRelatives(letter.toStdString());
    QList<LetterRelativeRow> rows;
    const auto add = [&rows](const char* kind, const std::optional<std::string>& character) {
        if (character)
            rows.append(
                {.kind = QString::fromUtf8(kind), .character = QString::fromStdString(*character)});
    };
    add("Espelho", relatives.mirror);
    add("De trás para frente", relatives.reverse);
    return rows;
}

} // namespace ritmora::course

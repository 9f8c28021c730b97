/*
 * Turns the relatives found for one letter into rows for QML, reading them afresh on each call. A
 * relative that doesn't exist adds no row, so the list holds at most two.
 */
#include "course/qml/relatives_model.h"

#include "course/letter_relatives.h"

#include <QVariantMap>

namespace ritmora::course {

QVariantList RelativesModel::of(const QString& letter) const {
    const LetterRelatives relatives = letterRelatives(letter.toStdString());
    QVariantList rows;
    const auto add = [&rows](const char* kind, const std::optional<std::string>& character) {
        if (character)
            rows.append(
                QVariantMap{{QStringLiteral("kind"), QString::fromUtf8(kind)},
                            {QStringLiteral("character"), QString::fromStdString(*character)}});
    };
    add("Espelho", relatives.mirror);
    add("De trás para frente", relatives.reverse);
    return rows;
}

} // namespace ritmora::course

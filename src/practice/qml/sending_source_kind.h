#pragma once
// The sending practice's text sources, as QML names them (`SendingSourceKind.Livre`).

#include "practice/sending_text.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::practice::sending_source_kind {
Q_NAMESPACE
QML_NAMED_ELEMENT(SendingSourceKind)

// In the order of SendingSource, so the two convert by value.
enum Value { Radio, Indicativos, Qso, Portugues, Ingles, Koch, Letras, Numeros, Livre };
Q_ENUM_NS(Value)

static_assert(int(Livre) == int(SendingSource::Livre) && sendingSources.size() == Livre + 1);

inline Value of(SendingSource source) {
    return static_cast<Value>(source);
}

} // namespace ritmora::practice::sending_source_kind

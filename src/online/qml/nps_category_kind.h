#pragma once
// The satisfaction categories of a score, as QML names them (`NpsCategoryKind.Promoter`): they
// colour the score buttons, the admin's bars and the badges of the answers.

#include "online/nps_category.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ritmora::online::nps_category_kind {
Q_NAMESPACE
QML_NAMED_ELEMENT(NpsCategoryKind)

// In the order of NpsCategory, so the two convert by value.
enum Value { Promoter, Passive, Detractor };
Q_ENUM_NS(Value)

static_assert(int(Detractor) == int(NpsCategory::detractor));

inline Value of(NpsCategory category) {
    return static_cast<Value>(category);
}

} // namespace ritmora::online::nps_category_kind

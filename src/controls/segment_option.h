#pragma once
// An option of a SegmentedChoice as QML reads it (`segmentOption`): the value it chooses and
// the label it shows. View models hand lists of them to the control; a QML file that writes
// its options itself makes each with `SegmentOptions.of(value, label)`.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ritmora::controls {

class SegmentOption {
    Q_GADGET
    QML_VALUE_TYPE(segmentOption)
    // What activating the option reports: a string or an enumeration's value.
    Q_PROPERTY(QVariant value MEMBER value CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)

public:
    QVariant value;
    QString label;

    friend bool operator==(const SegmentOption&, const SegmentOption&) = default;
};

class SegmentOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static ritmora::controls::SegmentOption of(const QVariant& value,
                                                           const QString& label) {
        return {value, label};
    }
};

} // namespace ritmora::controls

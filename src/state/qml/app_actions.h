#pragma once
// Stand-in for the frame's `AppActions` until the frame lands: the program-wide actions a
// screen may ask for. The settings screen takes one as its required property `actions`; the
// frame's own type replaces this one. Interface thread only.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppActions : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // Wipes the learner's data and restarts the interface as for a new learner. Here it only
    // says it was asked.
    Q_INVOKABLE void resetAllData() { emit resetAllDataRequested(); }

signals:
    void resetAllDataRequested();
};

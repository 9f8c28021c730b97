#pragma once
// The trail map's parts as QML reads them, as value types: a step's card (`trailStep`, also
// the row of the stage list), a character of the learner's sign (`signToken`) and the closing
// step (`trailClosing`).

#include "course/trail_map.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ritmora::course {

class TrailStepRow {
    Q_GADGET
    QML_VALUE_TYPE(trailStep)
    // A TrailStepState and a TrailNode.
    Q_PROPERTY(int state MEMBER state CONSTANT)
    Q_PROPERTY(int node MEMBER node CONSTANT)
    Q_PROPERTY(QString nodeText MEMBER nodeText CONSTANT)
    Q_PROPERTY(int hue MEMBER hue CONSTANT)
    Q_PROPERTY(QString eyebrow MEMBER eyebrow CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString blurb MEMBER blurb CONSTANT)
    // The bar's unrounded fill, 0 to 1; the step has no bar without it.
    Q_PROPERTY(bool hasProgress MEMBER hasProgress CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString action MEMBER action CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
    Q_PROPERTY(QString accessibleDescription MEMBER accessibleDescription CONSTANT)

public:
    TrailStepRow() = default;
    explicit TrailStepRow(const TrailStep& step)
        : state(int(step.state))
        , node(int(step.node))
        , nodeText(QString::fromStdString(step.nodeText))
        , hue(step.hue)
        , eyebrow(QString::fromStdString(step.eyebrow))
        , title(QString::fromStdString(step.title))
        , subtitle(QString::fromStdString(step.subtitle))
        , blurb(QString::fromStdString(step.blurb))
        , hasProgress(step.progress.has_value())
        , progress(step.progress.value_or(0))
        , status(QString::fromStdString(step.status))
        , action(QString::fromStdString(step.action))
        , enabled(step.enabled)
        , accessibleName(QString::fromStdString(spokenName(step)))
        , accessibleDescription(QString::fromStdString(spokenDescription(step))) {}

    int state = 0;
    int node = 0;
    QString nodeText;
    int hue = 0;
    QString eyebrow;
    QString title;
    QString subtitle;
    QString blurb;
    bool hasProgress = false;
    double progress = 0;
    QString status;
    QString action;
    bool enabled = false;
    QString accessibleName;
    QString accessibleDescription;

    friend bool operator==(const TrailStepRow&, const TrailStepRow&) = default;
};

class SignTokenRow {
    Q_GADGET
    QML_VALUE_TYPE(signToken)
    // As shown: a prosign without its brackets.
    Q_PROPERTY(QString character MEMBER character CONSTANT)
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    // "P: ponto traço traço ponto"
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)

public:
    SignTokenRow() = default;
    explicit SignTokenRow(const morse::Token& token);

    QString character;
    QString pattern;
    QString accessibleName;

    friend bool operator==(const SignTokenRow&, const SignTokenRow&) = default;
};

class TrailClosingRow {
    Q_GADGET
    QML_VALUE_TYPE(trailClosing)
    Q_PROPERTY(QString eyebrow MEMBER eyebrow CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // The labels of its buttons, in order; TrailMapViewModel::openClosing takes their index.
    Q_PROPERTY(QStringList buttons MEMBER buttons CONSTANT)

public:
    TrailClosingRow() = default;
    explicit TrailClosingRow(const TrailClosing& closing);

    QString eyebrow;
    QString title;
    QString text;
    QStringList buttons;

    friend bool operator==(const TrailClosingRow&, const TrailClosingRow&) = default;
};

} // namespace ritmora::course

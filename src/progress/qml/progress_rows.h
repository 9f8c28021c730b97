#pragma once
// The progress report's rows as QML reads them, as value types: a stage's ring
// (`progressRing`), a character's mastery tile (`masteryTile`) and a session of the history
// (`historyRow`).

#include "progress/progress_report.h"
#include "progress/qml/accuracy_grade.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ritmora::progress {

class StageRingRow {
    Q_GADGET
    QML_VALUE_TYPE(progressRing)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(double value MEMBER value CONSTANT)
    Q_PROPERTY(int percent MEMBER percent CONSTANT)
    Q_PROPERTY(int hue MEMBER hue CONSTANT)

public:
    StageRingRow() = default;
    explicit StageRingRow(const StageRing& ring)
        : title(QString::fromStdString(ring.title))
        , value(ring.value)
        , percent(ring.percent)
        , hue(ring.hue) {}

    QString title;
    double value = 0;
    int percent = 0;
    int hue = 0;
};

class MasteryTileRow {
    Q_GADGET
    QML_VALUE_TYPE(masteryTile)
    Q_PROPERTY(QString character MEMBER character CONSTANT)
    Q_PROPERTY(bool coloured MEMBER coloured CONSTANT)
    Q_PROPERTY(double mastery MEMBER mastery CONSTANT)
    Q_PROPERTY(int hue MEMBER hue CONSTANT)
    Q_PROPERTY(QString rx MEMBER rx CONSTANT)
    Q_PROPERTY(QString tx MEMBER tx CONSTANT)
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)

public:
    MasteryTileRow() = default;
    explicit MasteryTileRow(const MasteryTile& tile)
        : character(QString::fromStdString(tile.character))
        , coloured(tile.coloured)
        , mastery(tile.mastery)
        , hue(tile.hue)
        , rx(QString::fromStdString(tile.rx))
        , tx(QString::fromStdString(tile.tx))
        , spoken(QString::fromStdString(tile.spoken)) {}

    QString character;
    bool coloured = false;
    double mastery = 0;
    int hue = 0;
    QString rx;
    QString tx;
    QString spoken;
};

class HistoryRowItem {
    Q_GADGET
    QML_VALUE_TYPE(historyRow)
    Q_PROPERTY(QString when MEMBER when CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString accuracy MEMBER accuracy CONSTANT)
    // An AccuracyGrade, the badge's colour; an int for QML (Qt 6.4's compiled bindings fail on
    // a value type's enum member).
    Q_PROPERTY(int grade READ gradeValue CONSTANT)
    Q_PROPERTY(QString speed MEMBER speed CONSTANT)
    Q_PROPERTY(QString duration MEMBER duration CONSTANT)
    // "Ritmo 87", or empty when the session did not measure the keying rhythm.
    Q_PROPERTY(QString rhythm MEMBER rhythm CONSTANT)

public:
    HistoryRowItem() = default;
    HistoryRowItem(const HistoryRow& row, QString shownDate)
        : when(std::move(shownDate))
        , kind(QString::fromStdString(row.kind))
        , detail(QString::fromStdString(row.detail))
        , accuracy(QString::fromStdString(row.accuracy))
        , grade(accuracy_grade::toQml(row.grade))
        , speed(QString::fromStdString(row.speed))
        , duration(QString::fromStdString(row.duration))
        , rhythm(QString::fromStdString(row.rhythm)) {}

    QString when;
    QString kind;
    QString detail;
    QString accuracy;
    accuracy_grade::Value grade = accuracy_grade::Mid;
    QString speed;
    QString duration;
    QString rhythm;

    int gradeValue() const { return grade; }
};

} // namespace ritmora::progress

#pragma once
// The stage screen's rows as QML reads them, as value types: a block of the header
// (`stageBlock`), an item chip beside the phase switch (`stageChip`), a learning card with its
// characters (`stageCard` of `stageCardToken`) and a target of the dock's reset
// (`stageDockTarget`). Built from the stage and the records by the functions at the end.

#include "controls/segment_option.h"
#include "course/qml/stage_phase_kind.h"
#include "course/stage.h"
#include "state/progress_record.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <cstddef>
#include <vector>

namespace ritmora::course {

class StageBlockRow {
    Q_GADGET
    QML_VALUE_TYPE(stageBlock)
    // "Lição n" (or "Bloco n") while open and not complete, else "".
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    // The block's items; on the bonus stage its lesson title.
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    // The lesson title, "" without lessons.
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT)
    // 0 to 1.
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    Q_PROPERTY(bool open MEMBER open CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    // "Lição 2, Dois sinais, concluída": number, lesson and state, for assistive technology.
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // The block's items, said after its name.
    Q_PROPERTY(QString description MEMBER description CONSTANT)

public:
    QString label;
    QString caption;
    QString tooltip;
    double progress = 0;
    bool done = false;
    bool open = false;
    bool selected = false;
    QString name;
    QString description;

    friend bool operator==(const StageBlockRow&, const StageBlockRow&) = default;
};

class StageChipRow {
    Q_GADGET
    QML_VALUE_TYPE(stageChip)
    // As shown: a prosign without its brackets.
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // 0 to 1.
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    // "SK: ouvir 3/2, transmitir 0/2"
    Q_PROPERTY(QString tooltip MEMBER tooltip CONSTANT)

public:
    QString text;
    double progress = 0;
    bool done = false;
    QString tooltip;

    friend bool operator==(const StageChipRow&, const StageChipRow&) = default;
};

class StageCardToken {
    Q_GADGET
    QML_VALUE_TYPE(stageCardToken)
    // As shown: a prosign without its brackets.
    Q_PROPERTY(QString shown MEMBER shown CONSTANT)
    // ".-"
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    // The pattern as drawn under the glyph.
    Q_PROPERTY(QString display MEMBER display CONSTANT)
    // "ponto traço", for assistive technology.
    Q_PROPERTY(QString spoken MEMBER spoken CONSTANT)

public:
    QString shown;
    QString pattern;
    QString display;
    QString spoken;

    friend bool operator==(const StageCardToken&, const StageCardToken&) = default;
};

class StageCardRow {
    Q_GADGET
    QML_VALUE_TYPE(stageCard)
    // The item as the curriculum writes it ("<SK>"), and as shown ("SK").
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString shown MEMBER shown CONSTANT)
    Q_PROPERTY(QString meaning MEMBER meaning CONSTANT)
    Q_PROPERTY(QString hint MEMBER hint CONSTANT)
    Q_PROPERTY(QString shortMeaning MEMBER shortMeaning CONSTANT)
    // The pattern of an item of one character, else "".
    Q_PROPERTY(QString pattern MEMBER pattern CONSTANT)
    Q_PROPERTY(QList<ritmora::course::StageCardToken> tokens MEMBER tokens CONSTANT)
    // The text of the item's mirror when that is in the same block, else "".
    Q_PROPERTY(QString mirror MEMBER mirror CONSTANT)
    // The second of a pair in the lesson, when it is the mirror or the reverse of the first.
    Q_PROPERTY(bool linked MEMBER linked CONSTANT)

public:
    QString text;
    QString shown;
    QString meaning;
    QString hint;
    QString shortMeaning;
    QString pattern;
    QList<StageCardToken> tokens;
    QString mirror;
    bool linked = false;

    friend bool operator==(const StageCardRow&, const StageCardRow&) = default;
};

class StageDockTarget {
    Q_GADGET
    QML_VALUE_TYPE(stageDockTarget)
    // "a lição 2 · Dois sinais", "a etapa inteira"
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    // The items it clears, unless it is the whole stage.
    Q_PROPERTY(QStringList texts MEMBER texts CONSTANT)
    Q_PROPERTY(bool wholeStage MEMBER wholeStage CONSTANT)

public:
    QString label;
    QStringList texts;
    bool wholeStage = false;

    friend bool operator==(const StageDockTarget&, const StageDockTarget&) = default;
};

// An item text as shown: prosigns without their brackets.
QString shownItem(const std::string& text);

// The block `index` of the stage as its button shows it.
StageBlockRow blockRow(const Stage& stage, std::size_t index, const state::ProgressRecord& progress,
                       bool unlockAll, bool selected);
StageChipRow chipRow(const Stage& stage, const StageItem& item,
                     const state::ProgressRecord& progress);
// Conhecer, Ouvir and Transmitir, then the practice under its label when it is offered.
QList<controls::SegmentOption> phaseOptions(const QString& practiceLabel, bool practiceOffered);
// One card per item of the block, in its order.
QList<StageCardRow> cardRows(const std::vector<StageItem>& items);
// The selected block, then the whole stage.
QList<StageDockTarget> dockTargets(const Stage& stage, int block);

} // namespace ritmora::course

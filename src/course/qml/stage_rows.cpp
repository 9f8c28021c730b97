/*
 * Turns stages, items and progress records into the plain rows that QML draws: blocks, item chips,
 * phase options, learning cards and dock targets. The functions share no state and work each row
 * out afresh from their arguments. Raw item texts serve for lookups and matching, while shownItem
 * supplies the form on display. The two must not be swapped: LearnCardsModel finds a mirror by
 * comparing raw texts.
 */
#include "course/qml/stage_rows.h"

#include "course/letter_relatives.h"
#include "course/progression.h"
#include "course/stage_texts.h"
#include "morse/morse_table.h"
#include "morse/tokens.h"
#include "state/progress_queries.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ritmora::course {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

QString shownItem(const std::string& text) {
    QString out = qs(text);
    out.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    return out;
}

// index must be below stage.blocks.size(), and a stage with lessons needs one at that index, since
// neither lookup is checked.
StageBlockRow blockRow(const Stage& stage, std::size_t index, const state::ProgressRecord& progress,
                       bool unlockAll, bool selected) {
    const double p = blockProgress(stage, stage.blocks[index], progress);
    const bool done = p >= 1;
    const bool open = isBlockOpen(stage, index, progress, unlockAll);
    QStringList texts;
    for (const StageItem& item : stage.blocks[index])
        texts.append(shownItem(item.text));
    const QString items = texts.join(QLatin1Char(' '));
    const QString lesson = stage.lessons ? qs((*stage.lessons)[index].title) : QString();
    const QString number = QStringLiteral("%1 %2").arg(qs(blockWord(stage))).arg(index + 1);
    const QString caption = stage.bonus ? lesson : items;
    // done is tested first, so a finished block reads "concluída" whether or not it is open. An
    // open, unfinished one has no state word, and the name leaves it out.
    const QString state = done   ? QStringLiteral("concluída")
                          : open ? QString()
                                 : QStringLiteral("bloqueada");
    QStringList name{number};
    if (!lesson.isEmpty())
        name.append(lesson);
    if (!state.isEmpty())
        name.append(state);

    StageBlockRow row;
    // Only an open, unfinished block gets its number as label. row.name keeps the number
    // regardless: a locked second block reads as the block word and 2, the lesson title if there
    // is one, then "bloqueada".
    row.label = done || !open ? QString() : number;
    row.caption = caption;
    row.tooltip = lesson;
    row.progress = p;
    row.done = done;
    row.open = open;
    row.selected = selected;
    row.name = name.join(QStringLiteral(", "));
    // A bonus block is captioned with its lesson and others with their items, so the item texts
    // land here in both cases.
    row.description = stage.bonus ? items : caption;
    return row;
}

StageChipRow chipRow(const Stage& stage, const StageItem& item,
                     const state::ProgressRecord& progress) {
    // Looked up by the raw text, not by the stripped one made below for display.
    const state::ItemStats stats = state::itemStats(progress, stage.id, item.text);
    const double p = itemProgress(stats, stage.goal);
    const QString shown = shownItem(item.text);
    return {shown, p, p >= 1,
            qs(itemChipTooltip(shown.toStdString(), stats.rx, stats.tx, stage.goal))};
}

QList<controls::SegmentOption> phaseOptions(const QString& practiceLabel, bool practiceOffered) {
    QList<controls::SegmentOption> options{
        {int(stage_phase::Conhecer), QStringLiteral("1 · Conhecer")},
        {int(stage_phase::Ouvir), QStringLiteral("2 · Ouvir")},
        {int(stage_phase::Transmitir), QStringLiteral("3 · Transmitir")},
    };
    // The optional phase comes last, so leaving it out moves no other option.
    if (practiceOffered)
        options.append({int(stage_phase::Palavras), QStringLiteral("4 · %1").arg(practiceLabel)});
    return options;
}

QList<StageCardRow> cardRows(const std::vector<StageItem>& items) {
    // Lets a mirror through only when its text is among these items, so mastery is not led to an
    // absent card. It also tests that the optional is set, which makes the dereference for
    // row.mirror valid.
    const auto inBlock = [&items](const std::optional<std::string>& text) {
        return text && std::any_of(items.begin(), items.end(),
                                   [&](const StageItem& item) { return item.text == *text; });
    };
    QList<StageCardRow> rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const StageItem& item = items[i];
        StageCardRow row;
        for (const morse::Token& token : morse::tokenize(item.text)) {
            if (token == morse::wordBreak)
                continue;
            // A token without a known pattern keeps its place in the row, with an empty pattern.
            const std::string pattern = morse::patternOf(token).value_or("");
            row.tokens.append({qs(morse::displayToken(token)), qs(pattern),
                               qs(morse::displayPattern(pattern)),
                               qs(morse::spokenPattern(pattern))});
        }
        const LetterRelatives relatives = letterRelatives(item.text);
        // Cards pair up as 0 and 1, 2 and 3: card 1 is linked when it is the mirror or reverse of
        // card 0, while card 2 is not compared with card 1.
        if (i % 2 == 1) {
            const LetterRelatives first = letterRelatives(items[i - 1].text);
            row.linked = first.mirror == item.text || first.reverse == item.text;
        }
        row.text = qs(item.text);
        row.shown = shownItem(item.text);
        row.meaning = qs(item.meaning);
        row.hint = qs(item.hint.value_or(""));
        row.shortMeaning = qs(item.shortMeaning.value_or(""));
        // Left empty for an item of several tokens, whose patterns stand in row.tokens.
        row.pattern = row.tokens.size() == 1 ? row.tokens.front().pattern : QString();
        row.mirror = inBlock(relatives.mirror) ? qs(*relatives.mirror) : QString();
        rows.append(row);
    }
    return rows;
}

QList<StageDockTarget> dockTargets(const Stage& stage, int block) {
    // A block out of range still gives this first target, with no texts. The second target has
    // none either, so the flag, not the empty list, marks the whole stage.
    StageDockTarget lesson{qs(dockBlockLabel(stage, block)), {}, false};
    if (block >= 0 && std::size_t(block) < stage.blocks.size())
        for (const StageItem& item : stage.blocks[std::size_t(block)])
            lesson.texts.append(qs(item.text));
    return {lesson, {QStringLiteral("a etapa inteira"), {}, true}};
}

} // namespace ritmora::course

/*
 * Converts exam data into the rows and texts the exam screens show: past attempts, the passage's
 * letters, the state of the three playings and the scored marks. Each function builds its result
 * from its arguments and keeps nothing between calls, so the rows are a snapshot and must be built
 * again when the record or the schedule changes.
 */
#include "exam/qml/exam_rows.h"

#include "exam/exam_format.h"
#include "exam/exam_text.h"
#include "exam/qml/reception_schedule.h"
#include "text/whole_percent.h"

#include <QDateTime>
#include <algorithm>

namespace ritmora::exam {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// "05/03/2025 14:30" on the local clock; the stored text as it is when it is no date.
QString shortDateTime(const std::string& iso) {
    const QDateTime when = QDateTime::fromString(qs(iso), Qt::ISODateWithMs);
    if (!when.isValid())
        return qs(iso);
    return when.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString markTip(const course::AlignedEntry& entry) {
    switch (entry.mark) {
    case course::AlignMark::Ok:
        return QStringLiteral("certo");
    case course::AlignMark::Wrong:
        return QStringLiteral("esperado ") + qs(entry.expected.value_or(""));
    case course::AlignMark::Missing:
        return QStringLiteral("faltou");
    case course::AlignMark::Extra:
        return QStringLiteral("a mais");
    }
    return {};
}

} // namespace

QList<ExamAttemptRow> attemptRows(const state::ExamRecord& record, int limit) {
    QList<ExamAttemptRow> rows;
    for (const state::ExamAttempt& attempt : record.attempts) {
        // Keeps the first `limit` attempts in the record's own order. A limit of 0 gives no rows;
        // a negative one never equals the size, so it cuts nothing off.
        if (rows.size() == limit)
            break;
        rows.append({shortDateTime(attempt.date), qs(text::formatWholePercent(attempt.tx)),
                     qs(text::formatWholePercent(attempt.rx)), attempt.passed});
    }
    return rows;
}

QList<ExamWordRow> passageWords(const std::string& passage) {
    QList<ExamWordRow> words;
    // Runs on across words and skips the spaces, so it equals the letter's position in examLetters
    // and in the sending marks: in "CQ DX PT" the D is 2.
    int index = 0;
    const std::string normal = normalizeExamText(passage);
    std::size_t from = 0;
    while (from < normal.size()) {
        std::size_t to = normal.find(' ', from);
        if (to == std::string::npos)
            to = normal.size();
        ExamWordRow word;
        for (std::size_t i = from; i < to; ++i)
            word.letters.append({QString(QChar(normal[i])), index++});
        words.append(word);
        // Steps over the single space. After the last word this is one past the size, which ends
        // the loop; an empty text never enters it.
        from = to + 1;
    }
    return words;
}

QList<ExamPassRow> passRows(const ReceptionSchedule& schedule) {
    using Phase = ReceptionSchedule::Phase;
    QList<ExamPassRow> rows;
    for (int i = 0; i < int(examSpeeds.size()); ++i) {
        ExamPassRow row;
        row.label = QStringLiteral("%1ª passagem").arg(i + 1);
        row.speed = QStringLiteral("%1 PPM").arg(examSpeeds[std::size_t(i)]);
        row.status = QStringLiteral("aguardando");
        // In phase Done every playing is finished whatever passIndex says, which is why `current`
        // also excludes finished ones.
        const bool done = i < schedule.passIndex() || schedule.phase() == Phase::Done;
        const bool current = i == schedule.passIndex() && !done;
        if (done) {
            row.progress = 1;
            row.status = QStringLiteral("concluída");
        } else if (current && schedule.phase() == Phase::Playing) {
            const int tokens = schedule.tokenCount();
            // The mark index counts from 0, so one is added: index 9 of 40 tokens gives 10 / 40 =
            // 0.25, and the last token fills the bar. No tokens gives 0 instead of a division by
            // zero.
            row.progress =
                tokens > 0 ? std::clamp(double(schedule.markIndex() + 1) / tokens, 0.0, 1.0) : 0;
            row.status = QStringLiteral("transmitindo");
            row.playing = true;
        } else if (current && schedule.phase() == Phase::Pause) {
            row.status = QStringLiteral("pausa");
        }
        rows.append(row);
    }
    return rows;
}

ExamPartView partView(const QString& label, const ExamPartResult& part) {
    ExamPartView view;
    view.label = label;
    view.correct = part.correct;
    view.total = part.total;
    view.accuracy = part.accuracy;
    view.inserted = part.inserted;
    // Worked out from credited, not correct: 18 correct with 2 extra of 20 counts as 16 of 20. The
    // pass flag is copied from the part, so the whole-number percentage never decides it.
    view.percent = qs(text::formatWholePercent(part.credited, part.total));
    view.passed = part.passed;
    // The extras are named where they are taken off, so the percentage adds up.
    view.badge =
        part.inserted > 0
            ? QStringLiteral("%1 de %2 − %3 a mais · %4")
                  .arg(part.correct)
                  .arg(part.total)
                  .arg(part.inserted)
                  .arg(view.percent)
            : QStringLiteral("%1 de %2 · %3").arg(part.correct).arg(part.total).arg(view.percent);
    for (const course::AlignedEntry& entry : part.marks) {
        const std::string expected = entry.expected.value_or("");
        // A missing letter has nothing received, so the expected one is shown in its place. An
        // extra has no expected letter, so that text stays empty.
        const std::string shown =
            entry.mark == course::AlignMark::Missing ? expected : entry.actual.value_or(expected);
        view.marks.append({qs(shown), qs(expected),
                           drill_widgets::copy_mark::fromAlignMark(entry.mark), markTip(entry)});
    }
    return view;
}

} // namespace ritmora::exam

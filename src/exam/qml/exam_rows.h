#pragma once
// The exam screen's rows as QML reads them, as value types: an attempt of the introduction's
// table (`examAttemptRow`), a word of the passage to send with its counted characters
// (`examWordRow` of `examLetterCell`), a playing of the copying part (`examPassRow`), and a
// scored part with its cells (`examPart` of `examMarkCell`). Built from the records by the
// functions at the end.

#include "drill_widgets/qml/copy_mark.h"
#include "exam/exam_scoring.h"
#include "state/exam_record.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <string>

namespace ritmora::exam {

class ReceptionSchedule;

class ExamAttemptRow {
    Q_GADGET
    QML_VALUE_TYPE(examAttemptRow)
    // "05/03/2025 14:30" on the local clock.
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    // The two accuracies, "87%".
    Q_PROPERTY(QString tx MEMBER tx CONSTANT)
    Q_PROPERTY(QString rx MEMBER rx CONSTANT)
    Q_PROPERTY(bool passed MEMBER passed CONSTANT)

public:
    QString date;
    QString tx;
    QString rx;
    bool passed = false;
};

class ExamLetterCell {
    Q_GADGET
    QML_VALUE_TYPE(examLetterCell)
    Q_PROPERTY(QString letter MEMBER letter CONSTANT)
    // Its place among the counted characters of the passage.
    Q_PROPERTY(int index MEMBER index CONSTANT)

public:
    QString letter;
    int index = 0;
};

class ExamWordRow {
    Q_GADGET
    QML_VALUE_TYPE(examWordRow)
    Q_PROPERTY(QList<ritmora::exam::ExamLetterCell> letters MEMBER letters CONSTANT)

public:
    QList<ExamLetterCell> letters;
};

class ExamPassRow {
    Q_GADGET
    QML_VALUE_TYPE(examPassRow)
    // "1ª passagem"
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    // "15 PPM"
    Q_PROPERTY(QString speed MEMBER speed CONSTANT)
    // 0 to 1.
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    // "concluída", "transmitindo", "pausa" or "aguardando".
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(bool playing MEMBER playing CONSTANT)

public:
    QString label;
    QString speed;
    double progress = 0;
    QString status;
    bool playing = false;
};

class ExamMarkCell {
    Q_GADGET
    QML_VALUE_TYPE(examMarkCell)
    // What the cell shows: the expected character of a missing one, else what was received.
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString expected MEMBER expected CONSTANT)
    // A CopyMark; an int for QML (Qt 6.4's compiled bindings fail on a value type's enum member).
    Q_PROPERTY(int mark READ markValue CONSTANT)
    // "certo", "esperado X", "faltou" or "a mais".
    Q_PROPERTY(QString tip MEMBER tip CONSTANT)

public:
    QString text;
    QString expected;
    drill_widgets::copy_mark::Value mark = drill_widgets::copy_mark::Ok;
    QString tip;

    int markValue() const { return mark; }
};

class ExamPartView {
    Q_GADGET
    QML_VALUE_TYPE(examPart)
    // "Transmissão" or "Recepção".
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(int correct MEMBER correct CONSTANT)
    Q_PROPERTY(int total MEMBER total CONSTANT)
    // Characters copied that the passage does not have; each takes back a correct one.
    Q_PROPERTY(int inserted MEMBER inserted CONSTANT)
    Q_PROPERTY(double accuracy MEMBER accuracy CONSTANT)
    // "87%" of what the part earned; empty before the part is scored.
    Q_PROPERTY(QString percent MEMBER percent CONSTANT)
    Q_PROPERTY(bool passed MEMBER passed CONSTANT)
    // "{correct} de {total} · {percent}", or "{correct} de {total} − {inserted} a mais ·
    // {percent}" when characters were inserted.
    Q_PROPERTY(QString badge MEMBER badge CONSTANT)
    Q_PROPERTY(QList<ritmora::exam::ExamMarkCell> marks MEMBER marks CONSTANT)

public:
    QString label;
    int correct = 0;
    int total = 0;
    int inserted = 0;
    double accuracy = 0;
    QString percent;
    bool passed = false;
    QString badge;
    QList<ExamMarkCell> marks;
};

// The first `limit` attempts, newest first.
QList<ExamAttemptRow> attemptRows(const state::ExamRecord& record, int limit);
// The words of the normalised passage; the cells are numbered across the words.
QList<ExamWordRow> passageWords(const std::string& passage);
// One row per playing of the copying part, as the schedule stands.
QList<ExamPassRow> passRows(const ReceptionSchedule& schedule);
ExamPartView partView(const QString& label, const ExamPartResult& part);

} // namespace ritmora::exam

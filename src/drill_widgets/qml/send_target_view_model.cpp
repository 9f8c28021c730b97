/*
 * Runs the send target from decoded character to delivered result. The listener passes each
 * character to accept(), which lets the SendAttempt judge it, announces the change and, once the
 * attempt is complete, starts a timed pause. finish() ends that pause by clearing the attempt and
 * handing over its result. The pause_ handle marks a result still to come, so setText() and
 * setActive(false) drop it along with the attempt. cells() and spokenVerdict() are worked out
 * afresh from the attempt on each read.
 */
#include "drill_widgets/qml/send_target_view_model.h"

#include "drill_widgets/qml/drill_text.h"
#include "morse/morse_table.h"

namespace ritmora::drill_widgets {

namespace {

QStringList listOf(const std::vector<morse::Token>& tokens) {
    QStringList list;
    for (const morse::Token& token : tokens)
        list << QString::fromStdString(token);
    return list;
}

// What the learner sent, as shown: an unreadable pattern as "?".
QString shownSent(const morse::Token& token) {
    return token == "*" ? QStringLiteral("?") : QString::fromStdString(shownText(token));
}

// Joins without separators, so the tokens of "CQ DE" are read as "CQDE".
QString joined(const std::vector<morse::Token>& tokens) {
    QString text;
    for (const morse::Token& token : tokens)
        text += shownSent(token);
    return text;
}

} // namespace

// The callbacks use this object's other members. listener_ is declared last, so it is destroyed
// first, while those members still exist.
SendTargetViewModel::SendTargetViewModel(QObject* parent)
    : QObject(parent)
    , listener_(
          [this](const audio::DecodedEntry& entry) { accept(QString::fromStdString(entry.ch)); },
          [this] { emit pendingChanged(); }) {}

SendTargetViewModel::~SendTargetViewModel() = default;

void SendTargetViewModel::setActive(bool active) {
    if (active == listener_.open())
        return;
    listener_.setOpen(active);
    if (active)
        return;
    // Leaving forgets the attempt: no result arrives for a screen that is not on view.
    pause_.reset();
    // Noted before the reset, so that changed is emitted only if something on view disappears.
    const bool hadSent = !attempt_.sent().empty() || attempt_.locked();
    attempt_.reset();
    if (hadSent)
        emit changed();
}

// Setting the same text again is ignored: it keeps the attempt in progress and any pending result.
void SendTargetViewModel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    pause_.reset();
    attempt_ = SendAttempt(text.toStdString());
    emit textChanged();
    emit changed();
}

QList<SendCellRow> SendTargetViewModel::cells() const {
    QList<SendCellRow> rows;
    const auto& sent = attempt_.sent();
    std::size_t position = 0;
    // The text is tokenized again because the attempt's expected tokens have no word spaces, which
    // the row of cells needs as gaps. position counts only real tokens, so it stays in step with
    // sent. For "CQ DE" with C and K sent, C is right, Q is wrong showing "K", the gap is skipped,
    // D is current and E keeps its default of waiting.
    for (const morse::Token& token : morse::tokenize(text_.toStdString())) {
        SendCellRow row;
        if (token == morse::wordBreak) {
            row.space = true;
            row.accessibleName = QStringLiteral("espaço");
            rows.append(row);
            continue;
        }
        row.text = QString::fromStdString(shownText(token));
        // A token without a pattern shows an empty one.
        row.pattern = QString::fromStdString(morse::patternOf(token).value_or(""));
        QString spoken = row.text;
        if (position < sent.size()) {
            const bool right = sent[position] == token;
            row.state = right ? send_cell_state::Right : send_cell_state::Wrong;
            if (!right) {
                row.sent = shownSent(sent[position]);
                spoken += QStringLiteral(", errado: você enviou ") + row.sent;
            } else {
                spoken += QStringLiteral(", certo");
            }
        } else if (position == sent.size() && !attempt_.locked()) {
            row.state = send_cell_state::Current;
            spoken += QStringLiteral(", o próximo a enviar");
        }
        row.accessibleName = spoken;
        rows.append(row);
        ++position;
    }
    return rows;
}

QString SendTargetViewModel::spokenVerdict() const {
    const QString expected = joined(attempt_.expected());
    switch (attempt_.verdict()) {
    case SendVerdict::Right:
        return QStringLiteral("Certo! Você enviou %1.").arg(expected);
    case SendVerdict::Wrong:
        // The two-argument arg fills both places in one pass, so nothing in the sent text can be
        // taken for a place marker.
        return QStringLiteral("Errado. Você enviou %1; o certo é %2.")
            .arg(joined(attempt_.sent()), expected);
    case SendVerdict::None:
        break;
    }
    return {};
}

QStringList SendTargetViewModel::expected() const {
    return listOf(attempt_.expected());
}

// Raw tokens, unlike the spoken text: prosigns keep their brackets and an unreadable pattern stays
// "*".
QStringList SendTargetViewModel::sent() const {
    return listOf(attempt_.sent());
}

void SendTargetViewModel::accept(const QString& character) {
    // The attempt returns false for an ignored character, an erased one and an ordinary one alike,
    // so the size tells whether anything changed.
    const std::size_t before = attempt_.sent().size();
    const bool judgedNow = attempt_.accept(character.toStdString());
    if (!judgedNow && attempt_.sent().size() == before)
        return;
    // Goes out before judged, so the cells already show the last character when the verdict is
    // announced.
    emit changed();
    if (!judgedNow)
        return;
    const bool ok = attempt_.verdict() == SendVerdict::Right;
    emit judged(ok);
    pause_ = timers_->after(ok ? rightPauseMs : wrongPauseMs, [this] { finish(); });
}

void SendTargetViewModel::erase() {
    const std::size_t before = attempt_.sent().size();
    attempt_.erase();
    if (attempt_.sent().size() != before)
        emit changed();
}

void SendTargetViewModel::finish() {
    // Cleared first, so resultPending() is already false when the signals below go out.
    pause_.reset();
    // Copied before the reset wipes it. result is emitted last, so a handler that sets the next
    // text finds the attempt already unlocked.
    const drill_widgets::SendResult judged = attempt_.result();
    attempt_.reset();
    emit changed();
    emit result(judged);
}

} // namespace ritmora::drill_widgets

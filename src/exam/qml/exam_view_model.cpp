/*
 * Runs one exam through its phases: introduction, sending, copying by ear and result. Each draw
 * fixes a pair of passages; sending gathers elements from the keyer or the keyboard into
 * characters until the expected count is reached or the learner finishes early. Copying then plays
 * the second passage once per entry of examSpeeds, and handing in scores both parts and records
 * the attempt. Playback callbacks can arrive late, so each carries the run_ value it started with
 * and is ignored once stopReception() has moved that counter on.
 */
#include "exam/qml/exam_view_model.h"

#include "audio/keying/qml/key_event_codes.h"
#include "build_settings.h"
#include "exam/certificate_number.h"
#include "exam/exam_format.h"
#include "exam/exam_text.h"
#include "exam/format_percent.h"
#include "morse/morse_table.h"
#include "morse/segments.h"
#include "morse/tokens.h"
#include "state/exam_store.h"
#include "state/settings_store.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <chrono>

namespace ritmora::exam {

namespace {

constexpr int attemptsShown = 8;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString isoUtc(std::chrono::system_clock::time_point when) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    // UTC with milliseconds, the same format shortDateTime() parses back; the epoch itself gives
    // "1970-01-01T00:00:00.000Z".
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

// "05/03/2025 14:30" on the local clock; the stored text as it is when it is no date.
QString shortDateTime(const std::string& iso) {
    const QDateTime when = QDateTime::fromString(qs(iso), Qt::ISODateWithMs);
    if (!when.isValid())
        return qs(iso);
    return when.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// The direct-entry key of the sending part: "." and "-" add an element, " " closes.
std::optional<char> directEntryOf(std::string_view code) {
    if (code == "Period" || code == "NumpadDecimal")
        return '.';
    if (code == "Minus" || code == "NumpadSubtract")
        return '-';
    if (code == "Space")
        return ' ';
    return std::nullopt;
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

QVariantMap partView(const ExamPartResult& part) {
    QVariantList marks;
    for (const course::AlignedEntry& entry : part.marks) {
        const std::string expected = entry.expected.value_or("");
        // A missing character has nothing of the learner's to show, so the expected one stands in
        // for it. Otherwise the learner's own character is shown: K expected and R given shows
        // "R", with K kept under "expected".
        const std::string shown =
            entry.mark == course::AlignMark::Missing ? expected : entry.actual.value_or(expected);
        marks.append(QVariantMap{{"text", qs(shown)},
                                 {"expected", qs(expected)},
                                 {"mark", qs(std::string(course::markName(entry.mark)))},
                                 {"tip", markTip(entry)}});
    }
    // The chained arg calls below insert this text last, so a percent sign inside it is not taken
    // for another placeholder.
    const QString percent = qs(formatPercent(part.correct, part.total));
    return {
        {"correct", part.correct},
        {"total", part.total},
        {"accuracy", part.accuracy},
        {"percent", percent},
        {"passed", part.passed},
        {"badge", QStringLiteral("%1 de %2 · %3").arg(part.correct).arg(part.total).arg(percent)},
        {"marks", marks}};
}

} // namespace

ExamViewModel::ExamViewModel(QObject* parent)
    : QObject(parent) {
    // Fills pair_, expected_ and tokenCount_ from the start, so the getters have passages to work
    // on before the exam begins.
    drawPassages();
}

ExamViewModel::~ExamViewModel() {
    // Going away mid-exam is leaving it: nothing recorded, the sound stopped.
    handOver_.reset();
    leaveTransmit();
    stopReception();
}

void ExamViewModel::setLearner(LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    if (learner_)
        disconnect(learner_->exam(), nullptr, this, nullptr);
    learner_ = learner;
    if (learner_)
        connect(learner_->exam(), &StoreObserver::changed, this, &ExamViewModel::recordChanged);
    emit learnerChanged();
    emit recordChanged();
}

void ExamViewModel::setAudio(audio::AudioEngine* audio) {
    if (audio_ == audio)
        return;
    // Both calls must come before audio_ changes: stopReception() stops whatever engine audio_
    // points to, which has to be the one that was playing.
    leaveTransmit();
    stopReception();
    audio_ = audio;
    emit audioChanged();
}

void ExamViewModel::setWindow(QObject* object) {
    // An object that is not a QWindow casts to null, which takes the filter off the previous
    // window and installs none.
    auto* window = qobject_cast<QWindow*>(object);
    if (window_ == window)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
    emit windowChanged();
}

void ExamViewModel::setRandomSource(text::RandomSource random) {
    random_ = std::move(random);
    drawPassages();
}

void ExamViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    // Leaving abandons an exam in progress; a finished one stays on its result, so the learner
    // who looked elsewhere comes back to it.
    if (!active_ && phase_ != IntroPhase && phase_ != ResultPhase) {
        // resetExam() keeps the current passages, so the separate draw is what gives the next
        // attempt a new pair.
        resetExam();
        drawPassages();
    }
    emit activeChanged();
}

void ExamViewModel::setPhase(Phase phase) {
    if (phase_ == phase)
        return;
    phase_ = phase;
    emit phaseChanged();
}

void ExamViewModel::drawPassages() {
    // The derived values must follow the pair: the size of expected_ decides when sending is
    // complete, and tokenCount_ is the divisor of the playback progress.
    pair_ = pickExamPassages(random_);
    expected_ = examLetters(pair_.tx);
    tokenCount_ = int(morse::tokenize(pair_.rx).size());
    emit passagesChanged();
    emit sendingChanged();
    emit receivingChanged();
}

void ExamViewModel::resetExam() {
    // Timers, keyer and playback are stopped before any state is cleared, so none of them acts on
    // a half-reset exam. stopReception() also reads rxPhase_ to decide whether sound is running,
    // so it must come before rxPhase_ goes back to RxReady, and it sets cancelled_, which is
    // cleared again further down.
    handOver_.reset();
    leaveTransmit();
    stopReception();
    patterns_.clear();
    decoded_.clear();
    pattern_.clear();
    txFinished_ = false;
    rxPhase_ = RxReady;
    passIndex_ = -1;
    markIndex_ = -1;
    cancelled_ = false;
    rxCopy_.clear();
    txScore_.reset();
    rxScore_.reset();
    setPhase(IntroPhase);
    emit sendingChanged();
    emit receivingChanged();
    emit rxCopyChanged();
    emit resultChanged();
}

// --- The introduction ----------------------------------------------------------------------

bool ExamViewModel::hasCertificate() const {
    return learner_ && learner_->exam()->hasCertificate();
}

QVariantList ExamViewModel::attempts() const {
    QVariantList rows;
    if (!learner_)
        return rows;
    const auto record = learner_->exam()->record();
    for (const state::ExamAttempt& attempt : record->attempts) {
        // Takes the attempts in the order the record holds them and stops after the first eight.
        if (rows.size() == attemptsShown)
            break;
        rows.append(QVariantMap{{"date", shortDateTime(attempt.date)},
                                {"tx", qs(formatPercent(attempt.tx))},
                                {"rx", qs(formatPercent(attempt.rx))},
                                {"passed", attempt.passed}});
    }
    return rows;
}

void ExamViewModel::start() {
    if (phase_ != IntroPhase)
        return;
    // The phase comes first because addElement() and closeCharacter() ignore everything outside
    // TransmitPhase.
    setPhase(TransmitPhase);
    enterTransmit();
}

void ExamViewModel::unlockExam() {
    if (learner_)
        state::updateSettings(learner_->settings()->store(),
                              [](state::Settings& s) { s.examOpen = true; });
}

void ExamViewModel::navigate(const QString& screen) {
    if (learner_)
        learner_->route()->navigate(screen);
}

// --- Sending -------------------------------------------------------------------------------

QVariantList ExamViewModel::txWords() const {
    QVariantList words;
    // Counts letters across all the words and skips the spaces, so a cell can be matched with the
    // character sent at that position: "CQ DX" gives C 0, Q 1, D 2 and X 3.
    int index = 0;
    const std::string normal = normalizeExamText(pair_.tx);
    std::size_t from = 0;
    while (from < normal.size()) {
        std::size_t to = normal.find(' ', from);
        if (to == std::string::npos)
            to = normal.size();
        QVariantList cells;
        for (std::size_t i = from; i < to; ++i)
            cells.append(QVariantMap{{"letter", QString(QChar(normal[i]))}, {"index", index++}});
        words.append(QVariant(cells));
        // Steps over the space. After the last word, to equals the size, so from passes the end
        // and the loop stops.
        from = to + 1;
    }
    return words;
}

QStringList ExamViewModel::txPatterns() const {
    QStringList list;
    for (const std::string& pattern : patterns_)
        list.append(qs(pattern));
    return list;
}

QString ExamViewModel::txCurrentLetter() const {
    // Every closed character, right or wrong, moves on by one letter, so the number decoded is
    // also the index of the next letter. Empty once all have been sent.
    return decoded_.size() < expected_.size() ? qs(expected_[decoded_.size()]) : QString();
}

void ExamViewModel::enterTransmit() {
    // Without an engine there is no keyer to listen to, but the keyboard path through
    // eventFilter() still works.
    if (!audio_)
        return;
    audio_->resetKeyer();
    // The callback captures this, so the returned stop function has to be called before the object
    // goes; the destructor does so through leaveTransmit().
    stopKeyer_ = audio_->onKeyer([this](const audio::KeyerEvent& event) {
        if (event.type == audio::KeyerEventType::Element)
            addElement(event.element == morse::Element::Dit ? QStringLiteral(".")
                                                            : QStringLiteral("-"));
        else if (event.type == audio::KeyerEventType::Char)
            closeCharacter();
    });
}

void ExamViewModel::leaveTransmit() {
    if (stopKeyer_) {
        stopKeyer_();
        // Clearing it makes a second call harmless, which matters because finishing, resetting and
        // destruction all come through here.
        stopKeyer_ = nullptr;
    }
}

void ExamViewModel::addElement(const QString& element) {
    // Shared by the keyer and the keyboard. Once txFinished_ is set, elements are dropped even
    // though the phase has not changed yet.
    if (phase_ != TransmitPhase || txFinished_ || (element != "." && element != "-"))
        return;
    pattern_ += element.toStdString();
    emit sendingChanged();
}

void ExamViewModel::closeCharacter() {
    if (phase_ != TransmitPhase || txFinished_ || pattern_.empty())
        return;
    // No correction here: an error sign is one more (wrong) character.
    decoded_.push_back(morse::charForPattern(pattern_).value_or("*"));
    // The pattern is moved only after it was decoded above; clear() then gives the moved-from
    // string a known empty state. Both lists grow together, so entry i of one belongs to entry i
    // of the other.
    patterns_.push_back(std::move(pattern_));
    pattern_.clear();
    // Only the count matters, not correctness: with five expected letters, the fifth closed
    // character ends the part. Input is refused at once, while the phase changes only after
    // handOverMs, which leaves the last character in view.
    if (decoded_.size() >= expected_.size()) {
        txFinished_ = true;
        leaveTransmit();
        handOver_ = timers_->after(handOverMs, [this] { handOverTransmission(); });
    }
    emit sendingChanged();
}

void ExamViewModel::finishTransmission() {
    if (phase_ != TransmitPhase)
        return;
    txFinished_ = true;
    // An element sequence that was never closed is discarded rather than decoded; characters
    // already closed stay and are scored. This also works during the automatic hand-over delay,
    // since handOverTransmission() drops the pending timer.
    pattern_.clear();
    emit sendingChanged();
    handOverTransmission();
}

void ExamViewModel::handOverTransmission() {
    handOver_.reset();
    leaveTransmit();
    if (phase_ != TransmitPhase)
        return;
    // Playback does not begin here: rxPhase_ is still RxReady until startReception() is called.
    setPhase(ReceivePhase_);
}

bool ExamViewModel::eventFilter(QObject* watched, QEvent* event) {
    // Keys count only while sending on the active screen; all other events take the normal route.
    if (event->type() != QEvent::KeyPress || phase_ != TransmitPhase || !active_)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // What the paddles took never arrives here: their filter sits on the whole application.
    if (key->isAutoRepeat() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
        audio::isTextEntryTarget(QGuiApplication::focusObject()))
        return QObject::eventFilter(watched, event);
    // Auto-repeat was excluded above so that a held key gives a single element, and modified keys
    // or typing in a text field keep their usual meaning.
    const auto code = audio::keyCodeOf(*key);
    const auto entry = code ? directEntryOf(*code) : std::nullopt;
    if (!entry)
        return QObject::eventFilter(watched, event);
    if (*entry == ' ')
        closeCharacter();
    else
        addElement(QString(QChar(*entry)));
    // Consumed even if the call had no effect, as with a space when no pattern is open, so the key
    // does not also reach a focused control.
    return true;
}

// --- Copying -------------------------------------------------------------------------------

QVariantList ExamViewModel::rxRows() const {
    QVariantList rows;
    for (int i = 0; i < int(examSpeeds.size()); ++i) {
        // passIndex_ stays on the pass just played during the pause after it. With passIndex_ 1 in
        // RxPause, row 0 is done, row 1 shows "pausa" and later rows wait; RxDone marks every row
        // as done.
        const bool done = i < passIndex_ || rxPhase_ == RxDone;
        const bool current = i == passIndex_ && !done;
        double progress = 0;
        QString status = QStringLiteral("aguardando");
        if (done) {
            progress = 1;
            status = QStringLiteral("concluída");
        } else if (current && rxPhase_ == RxPlaying) {
            // markIndex_ is -1 until the first mark, which gives 0; mark 4 of 20 tokens gives
            // 5/20, or 0.25. The cap at 1 is applied when the row is built.
            progress = tokenCount_ > 0 ? std::max(0.0, double(markIndex_ + 1) / tokenCount_) : 0;
            status = QStringLiteral("transmitindo");
        } else if (current && rxPhase_ == RxPause) {
            status = QStringLiteral("pausa");
        }
        rows.append(QVariantMap{{"label", QStringLiteral("%1ª passagem").arg(i + 1)},
                                {"speed", QStringLiteral("%1 PPM").arg(examSpeeds[i])},
                                {"progress", std::min(progress, 1.0)},
                                {"status", status}});
    }
    return rows;
}

void ExamViewModel::setRxCopy(const QString& copy) {
    // Raised to upper case before the comparison, so "cq" arriving while "CQ" is stored changes
    // nothing and emits no signal.
    const QString upper = copy.toUpper();
    if (rxCopy_ == upper)
        return;
    rxCopy_ = upper;
    emit rxCopyChanged();
}

void ExamViewModel::startReception() {
    if (phase_ != ReceivePhase_ || rxPhase_ != RxReady)
        return;
    // An earlier stopReception() may have left this set, and playPass() would then return at once.
    cancelled_ = false;
    playPass(0);
}

void ExamViewModel::playPass(int index) {
    pause_.reset();
    // Checked on every pass, because the pause timer also leads here and the exam may have been
    // left in the meantime.
    if (cancelled_ || phase_ != ReceivePhase_)
        return;
    passIndex_ = index;
    rxPhase_ = RxPlaying;
    markIndex_ = -1;
    emit receivingChanged();
    if (!audio_)
        return;
    const int speed = examSpeeds[std::size_t(index)];
    // Copied into both callbacks. If this pass starts with run_ at 3, stopping makes it 4, and a
    // late mark or end from this pass no longer matches. The QPointer covers the other case, an
    // object already destroyed.
    const int run = run_;
    QPointer<ExamViewModel> self(this);
    audio_->play(
        morse::buildSegments(pair_.rx, speed, speed),
        [self, run](int mark) {
            if (!self || self->run_ != run)
                return;
            self->markIndex_ = mark;
            emit self->receivingChanged();
        },
        [self, run, index](const std::optional<std::string>&) {
            if (!self || self->run_ != run || self->cancelled_)
                return;
            // With three speeds, passes 0 and 1 go on to a pause and pass 2 ends in RxDone.
            if (index + 1 >= int(examSpeeds.size())) {
                self->rxPhase_ = RxDone;
                emit self->receivingChanged();
                return;
            }
            self->rxPhase_ = RxPause;
            emit self->receivingChanged();
            self->pause_ = self->timers_->after(pauseMs, [self, index] {
                if (self)
                    self->playPass(index + 1);
            });
        });
}

void ExamViewModel::stopReception() {
    pause_.reset();
    // Sound is stopped only if a pass or the pause between passes was under way, so leaving the
    // exam from another phase does not cut other audio.
    const bool wasPlaying = rxPhase_ == RxPlaying || rxPhase_ == RxPause;
    cancelled_ = true;
    // Moved on before stop(), so an end callback triggered by the stop itself is already outdated
    // and cannot schedule another pass.
    ++run_;
    if (audio_ && wasPlaying)
        audio_->stop();
}

void ExamViewModel::handIn() {
    if (phase_ != ReceivePhase_)
        return;
    // Allowed before all the passes have played; the copy is scored as it stands.
    stopReception();
    enterResult();
}

// --- The result ----------------------------------------------------------------------------

void ExamViewModel::enterResult() {
    txScore_ = scoreTransmission(pair_.tx, decoded_);
    rxScore_ = scoreReception(pair_.rx, rxCopy_.toStdString());
    // Without a learner the result is still scored and shown, but nothing is recorded. handIn()
    // accepts only the receiving phase and this method leaves it, so one exam adds one attempt.
    if (learner_)
        state::recordExamAttempt(learner_->exam()->store(),
                                 {isoUtc(timers_->wallNow()).toStdString(), txScore_->accuracy,
                                  rxScore_->accuracy, txScore_->passed && rxScore_->passed});
    setPhase(ResultPhase);
    emit resultChanged();
}

bool ExamViewModel::passed() const {
    // Each part must pass by itself, so a strong score in one cannot make up for the other. False
    // until both scores exist.
    return txScore_ && rxScore_ && txScore_->passed && rxScore_->passed;
}

QVariantMap ExamViewModel::txResult() const {
    return txScore_ ? partView(*txScore_) : QVariantMap{};
}

QVariantMap ExamViewModel::rxResult() const {
    return rxScore_ ? partView(*rxScore_) : QVariantMap{};
}

QString ExamViewModel::txPercent() const {
    return txScore_ ? qs(formatPercent(txScore_->correct, txScore_->total)) : QString();
}

QString ExamViewModel::rxPercent() const {
    return rxScore_ ? qs(formatPercent(rxScore_->correct, rxScore_->total)) : QString();
}

QString ExamViewModel::passMarkText() const {
    return qs(formatPercent(examPassMark));
}

QString ExamViewModel::resultTitle() const {
    if (!passed())
        return QStringLiteral("Faltou pouco. Treine e tente de novo.");
    // The comma belongs to the name: "Ana" gives "Parabéns, Ana! Você passou.", and an empty name
    // gives "Parabéns! Você passou."
    const QString name = learner_ ? learner_->settings()->name() : QString();
    return QStringLiteral("Parabéns") + (name.isEmpty() ? QString() : QStringLiteral(", ") + name) +
           QStringLiteral("! Você passou.");
}

QString ExamViewModel::resultLead() const {
    if (passed())
        return QStringLiteral("Você atingiu a nota mínima nas duas partes da prova. Seu "
                              "certificado de conclusão está pronto para ser emitido.");
    return QStringLiteral("É preciso acertar pelo menos %1 em cada parte. Revise os caracteres "
                          "que escaparam abaixo e volte à prova quando quiser.")
        .arg(passMarkText());
}

void ExamViewModel::issueCertificate(const QString& name) {
    const std::string trimmed = name.trimmed().toStdString();
    // passed() also guarantees that both scores are present, which the dereferences below rely on.
    // A name of blanks only is empty after trimming and issues nothing.
    if (!learner_ || !passed() || trimmed.empty())
        return;
    // Taken once, so the certificate number is computed from the very date, name and call sign
    // that are stored beside it.
    const std::string date = isoUtc(timers_->wallNow()).toStdString();
    const std::string call = learner_->settings()->settings().myCall;
    state::saveCertificate(learner_->exam()->store(),
                           {certificateNumber(trimmed, call, date), trimmed, call, date,
                            txScore_->accuracy, rxScore_->accuracy, build::version});
    // A worse exam keeps the stored certificate; the learner sees that one.
    learner_->route()->navigate(QStringLiteral("certificado"));
}

void ExamViewModel::again() {
    resetExam();
    drawPassages();
}

} // namespace ritmora::exam

/*
 * Carries one exam from the introduction through sending and copying to the result. Keyer events
 * and typed keys go into one KeyedTextSession, whose entries collect in sent_ until as many as
 * expected_ holds have come or the learner ends early. A hand-over then closes the session and
 * opens the copying part, whose playings ReceptionSchedule runs. Handing in scores sent_ and
 * rxCopy_ against the pair_ drawn for this exam and stores the attempt. Abandoning goes through
 * resetExam() and then drawPassages(), so the next exam begins from cleared state with a freshly
 * drawn pair.
 */
#include "exam/qml/exam_view_model.h"

#include "build_settings.h"
#include "exam/certificate_number.h"
#include "exam/direct_entry.h"
#include "exam/exam_format.h"
#include "exam/exam_text.h"
#include "state/exam_store.h"
#include "state/settings_store.h"
#include "text/whole_percent.h"

#include <QDateTime>
#include <chrono>

namespace ritmora::exam {

namespace {

// The comment on the attempts property in the header quotes this number, so change both together.
constexpr int attemptsShown = 8;

// Cuts the time to whole milliseconds and writes it in UTC: 0 ms after the epoch gives
// "1970-01-01T00:00:00.000Z".
QString isoUtc(std::chrono::system_clock::time_point when) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

} // namespace

ExamViewModel::ExamViewModel(QObject* parent)
    : QObject(parent)
    , reception_([this] { emit receivingChanged(); }) {
    drawPassages();
}

ExamViewModel::~ExamViewModel() {
    // Going away mid-exam is leaving it: nothing recorded, the sound stopped.
    handOver_.reset();
    stopListening();
    reception_.stop();
}

void ExamViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    if (learner_)
        disconnect(learner_->exam(), nullptr, this, nullptr);
    learner_ = learner;
    // The attempts are redrawn only on view; showing the screen redraws them anyway.
    if (learner_)
        connect(learner_->exam(), &state::StoreObserver::changed, this, [this] {
            if (active_)
                emit recordChanged();
        });
    emit learnerChanged();
    emit recordChanged();
}

void ExamViewModel::setAudio(audio::AudioEngine* audio) {
    if (audio_ == audio)
        return;
    // A sending or copying part under way belonged to the old engine.
    if (phase_ == TransmitPhase || phase_ == ReceivePhase_) {
        // The reset comes before audio_ changes, so the feed and session built on the old engine
        // are gone before the new one is taken. The introduction and a result hold neither and are
        // left alone.
        resetExam();
        drawPassages();
    }
    audio_ = audio;
    soundHold_.follow(audio_, active_);
    reception_.setEngine(audio);
    emit audioChanged();
}

void ExamViewModel::setPaddles(audio::PaddleHub* paddles) {
    if (paddles_ == paddles)
        return;
    const bool wasListening = session_ != nullptr;
    // std::exchange empties stopKeys_ before the call, so the same subscription cannot be ended
    // twice. The session stays open: only the source of typed keys moves, and what was sent so far
    // is kept.
    if (stopKeys_)
        std::exchange(stopKeys_, nullptr)();
    paddles_ = paddles;
    if (wasListening && paddles_)
        stopKeys_ = paddles_->listenToKeys(*this);
    emit paddlesChanged();
}

void ExamViewModel::setTimers(timing::Timers& timers) {
    timers_ = &timers;
    reception_.setTimers(timers);
}

void ExamViewModel::setRandomSource(text::RandomSource random) {
    random_ = std::move(random);
    drawPassages();
}

void ExamViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    soundHold_.follow(audio_, active_);
    // Leaving abandons an exam in progress; a finished one stays on its result, so the learner
    // who looked elsewhere comes back to it.
    if (!active_ && phase_ != IntroPhase && phase_ != ResultPhase) {
        resetExam();
        drawPassages();
    }
    if (active_)
        emit recordChanged();
    emit activeChanged();
}

void ExamViewModel::setPhase(Phase phase) {
    if (phase_ == phase)
        return;
    phase_ = phase;
    emit phaseChanged();
}

// expected_ is derived from pair_.tx and has to be rebuilt with it. sendingChanged is emitted too
// because txCurrentLetter reads expected_.
void ExamViewModel::drawPassages() {
    pair_ = pickExamPassages(random_);
    expected_ = examLetters(pair_.tx);
    emit passagesChanged();
    emit sendingChanged();
}

// Clears the progress of an exam but keeps its passages; callers wanting new ones call
// drawPassages() afterwards. The phase changes only after the fields are cleared, so a
// phaseChanged handler finds no old copy or score. The schedule's reset reports itself through
// receivingChanged.
void ExamViewModel::resetExam() {
    handOver_.reset();
    stopListening();
    reception_.reset();
    sent_.clear();
    txFinished_ = false;
    rxCopy_.clear();
    txScore_.reset();
    rxScore_.reset();
    setPhase(IntroPhase);
    emit sendingChanged();
    emit rxCopyChanged();
    emit resultChanged();
}

// --- The introduction ----------------------------------------------------------------------

bool ExamViewModel::hasCertificate() const {
    return learner_ && learner_->exam()->hasCertificate();
}

QList<ExamAttemptRow> ExamViewModel::attempts() const {
    return learner_ ? attemptRows(*learner_->exam()->record(), attemptsShown)
                    : QList<ExamAttemptRow>{};
}

void ExamViewModel::start() {
    if (phase_ != IntroPhase)
        return;
    setPhase(TransmitPhase);
    // Opens no session while the screen is hidden or without an engine. An engine set later brings
    // the exam back to the introduction rather than resuming here.
    listen();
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

QStringList ExamViewModel::txPatterns() const {
    QStringList list;
    for (const audio::DecodedEntry& entry : sent_)
        list.append(QString::fromStdString(entry.pattern));
    return list;
}

QString ExamViewModel::txCurrentPattern() const {
    return session_ && !txFinished_ ? QString::fromStdString(session_->pending()) : QString();
}

// The count of entries sent is the index of the next character: after 3 entries this is
// expected_[3], the fourth. A wrong character moves the position on just as a right one does.
QString ExamViewModel::txCurrentLetter() const {
    return sent_.size() < expected_.size() ? QString::fromStdString(expected_[sent_.size()])
                                           : QString();
}

std::vector<std::string> ExamViewModel::decoded() const {
    std::vector<std::string> list;
    for (const audio::DecodedEntry& entry : sent_)
        list.push_back(entry.ch);
    return list;
}

// An open session makes this a no-op, so a second call cannot drop characters under way. The feed
// is built first because the session is constructed on it, and stopListening() releases them in
// the opposite order.
void ExamViewModel::listen() {
    if (!active_ || !audio_ || session_)
        return;
    // The keyer is reset as the session opens. Every closed character counts as keyed.
    feed_ = std::make_unique<audio::EngineKeyerFeed>(*audio_);
    session_ = std::make_unique<audio::KeyedTextSession>(
        *feed_, [this] { emit sendingChanged(); }, audio::DecodeMode::AsKeyed);
    session_->setEntryCallback(
        [this](const audio::DecodedEntry& entry, const std::string&) { onDecoded(entry); });
    if (paddles_)
        stopKeys_ = paddles_->listenToKeys(*this);
}

void ExamViewModel::stopListening() {
    if (stopKeys_)
        std::exchange(stopKeys_, nullptr)();
    session_.reset();
    feed_.reset();
}

// Entries are counted, not compared, here; scoring judges them later. With 5 characters expected,
// the fifth entry sets txFinished_, ends the typed keys and starts the 700 ms hand-over, and a
// sixth is dropped at the top.
void ExamViewModel::onDecoded(const audio::DecodedEntry& entry) {
    if (txFinished_)
        return;
    sent_.push_back(entry);
    if (sent_.size() >= expected_.size()) {
        // Further input is ignored; the session is called from here, so it goes at the
        // hand-over.
        txFinished_ = true;
        if (stopKeys_)
            std::exchange(stopKeys_, nullptr)();
        handOver_ = timers_->after(handOverMs, [this] { handOverTransmission(); });
    }
    emit sendingChanged();
}

// Takes exactly "." or "-" and pushes the event into the session the keyer also feeds, so both
// ways of sending can be mixed within one character.
void ExamViewModel::addElement(const QString& element) {
    if (phase_ != TransmitPhase || !session_ || (element != "." && element != "-"))
        return;
    session_->push({audio::KeyerEventType::Element,
                    element == "." ? morse::Element::Dit : morse::Element::Dah});
}

void ExamViewModel::closeCharacter() {
    if (phase_ == TransmitPhase && session_)
        session_->push({audio::KeyerEventType::Char});
}

// Returns true only when the key became a keyer event and was pushed. Other keys, and keys outside
// the sending part, give false.
bool ExamViewModel::keyPressed(const audio::KeyStroke& key) {
    const std::optional<audio::KeyerEvent> event = directEntryOf(key);
    if (!event || phase_ != TransmitPhase || !session_)
        return false;
    session_->push(*event);
    return true;
}

// Ending early leaves sent_ shorter than expected_, and it is scored as it stands. Pressed during
// the 700 ms wait, it hands over at once.
void ExamViewModel::finishTransmission() {
    if (phase_ != TransmitPhase)
        return;
    // An unclosed pattern is dropped with the session.
    txFinished_ = true;
    handOverTransmission();
}

// Reached from the wait's callback or directly from finishTransmission(). Clearing handOver_ first
// drops a wait still pending, so the hand-over does not run a second time.
void ExamViewModel::handOverTransmission() {
    handOver_.reset();
    stopListening();
    emit sendingChanged();
    if (phase_ == TransmitPhase)
        setPhase(ReceivePhase_);
}

// --- Copying -------------------------------------------------------------------------------

ExamViewModel::ReceivePhase ExamViewModel::rxPhase() const {
    switch (reception_.phase()) {
    case ReceptionSchedule::Phase::Ready:
        return RxReady;
    case ReceptionSchedule::Phase::Playing:
        return RxPlaying;
    case ReceptionSchedule::Phase::Pause:
        return RxPause;
    case ReceptionSchedule::Phase::Done:
        break;
    }
    return RxDone;
}

// Upper-cased before the comparison, so "cq" set over a stored "CQ" changes nothing and emits
// nothing.
void ExamViewModel::setRxCopy(const QString& copy) {
    const QString upper = copy.toUpper();
    if (rxCopy_ == upper)
        return;
    rxCopy_ = upper;
    emit rxCopyChanged();
}

// A repeated press does no harm: the schedule starts only from its Ready phase.
void ExamViewModel::startReception() {
    if (phase_ == ReceivePhase_ && active_)
        reception_.start(pair_.rx);
}

// Allowed at any point of the copying part, even before the first playing. The phase check also
// keeps a second press from scoring and recording the exam again.
void ExamViewModel::handIn() {
    if (phase_ != ReceivePhase_)
        return;
    reception_.stop();
    enterResult();
}

// --- The result ----------------------------------------------------------------------------

void ExamViewModel::enterResult() {
    // Both scores are set before any signal goes out, so handlers of the record or phase change
    // already read the finished result. Without a learner the result is still shown, but no
    // attempt is stored.
    txScore_ = scoreTransmission(pair_.tx, decoded());
    rxScore_ = scoreReception(pair_.rx, rxCopy_.toStdString());
    if (learner_)
        state::recordExamAttempt(learner_->exam()->store(),
                                 {isoUtc(timers_->wallNow()).toStdString(), txScore_->accuracy,
                                  rxScore_->accuracy, txScore_->passed && rxScore_->passed});
    setPhase(ResultPhase);
    emit resultChanged();
}

// False until both parts are scored. Each part must pass on its own: a perfect transmission does
// not make up for a failed reception.
bool ExamViewModel::passed() const {
    return txScore_ && rxScore_ && txScore_->passed && rxScore_->passed;
}

ExamPartView ExamViewModel::txResult() const {
    return txScore_ ? partView(QStringLiteral("Transmissão"), *txScore_) : ExamPartView{};
}

ExamPartView ExamViewModel::rxResult() const {
    return rxScore_ ? partView(QStringLiteral("Recepção"), *rxScore_) : ExamPartView{};
}

QString ExamViewModel::passMarkText() const {
    return QString::fromStdString(text::formatWholePercent(examPassMark));
}

QString ExamViewModel::resultTitle() const {
    if (!passed())
        return QStringLiteral("Faltou pouco. Treine e tente de novo.");
    const QString name = learner_ ? learner_->settings()->name() : QString();
    // An empty name drops the comma as well: "Parabéns, Ana! Você passou." becomes "Parabéns! Você
    // passou."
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

// Ignored without a learner, without a pass, or for a name of spaces only. passed() also
// guarantees that both scores exist before they are dereferenced below.
void ExamViewModel::issueCertificate(const QString& name) {
    const std::string trimmed = name.trimmed().toStdString();
    if (!learner_ || !passed() || trimmed.empty())
        return;
    // Read once, so the certificate number is computed from the very date stored beside it.
    const std::string date = isoUtc(timers_->wallNow()).toStdString();
    const std::string call = learner_->settings()->settings().myCall;
    state::saveCertificate(learner_->exam()->store(),
                           {certificateNumber(trimmed, call, date), trimmed, call, date,
                            txScore_->accuracy, rxScore_->accuracy, build::version});
    // A worse exam keeps the stored certificate; the learner sees that one.
    learner_->route()->navigate(QStringLiteral("certificado"));
}

void ExamViewModel::again() {
    // Reset first, so the old entries are never shown against the newly drawn characters.
    resetExam();
    drawPassages();
}

} // namespace ritmora::exam

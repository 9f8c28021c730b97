/*
 * Runs a simulated on-air session for QML. Decoded keying enters through accept and gathers in
 * over_; a hand-over word or a pause ends the over, which readOver parses and the flow answers
 * with a step. handleStep is the common path for those steps: it copies the flow's counters, logs
 * a completed contact, plays the stations and announces the event. flow_ exists just while on air,
 * and endSession is the one place that releases it, after stopping sound and timers and recording
 * the scores.
 */
#include "qso/qml/qso_view_model.h"

#include "build_settings.h"
#include "qso/adif_writer.h"
#include "qso/qso_texts.h"
#include "qso/station_texts.h"
#include "state/progress_store.h"
#include "text/whole_percent.h"

#include <QDateTime>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <random>

namespace ritmora::qso {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Trims as well as upper-casing, so a field of blanks counts as empty.
std::string upper(const QString& text) {
    return text.trimmed().toUpper().toStdString();
}

QString percent(std::optional<double> share) {
    if (!share)
        return QStringLiteral("—");
    // The share is passed on in thousandths, rounded first: 0.8764 becomes 876 of 1000.
    return qs(text::formatWholePercent(int(std::lround(*share * 1000)), 1000));
}

// The learner's over as shown: the prosigns the decoder gives as signs spelled as operators
// write them.
QString spelledOut(std::string_view over) {
    QString shown = qs(over);
    shown.replace(QStringLiteral("<SK>"), QStringLiteral("SK"));
    shown.replace(QLatin1Char('('), QStringLiteral("KN"));
    shown.replace(QLatin1Char('+'), QStringLiteral("AR"));
    shown.replace(QLatin1Char('='), QStringLiteral("BT"));
    // A decoded "*" is shown as "?". This changes the display text only; over_ keeps the decoder's
    // signs, which readOver and endsOver rely on.
    shown.replace(QLatin1Char('*'), QLatin1Char('?'));
    return shown;
}

QString utcTime(std::chrono::system_clock::time_point when) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(ms.count(), Qt::UTC).toString(QStringLiteral("HH:mm")) +
           QStringLiteral(" UTC");
}

// One line per station heard, as "Revelar" shows them.
QString oversText(const std::vector<StationOver>& overs) {
    QStringList texts;
    for (const StationOver& over : overs)
        texts.append(qs(over.text));
    return texts.join(QStringLiteral("\n"));
}

} // namespace

QsoViewModel::QsoViewModel(QObject* parent)
    : QObject(parent)
    , seed_(std::random_device{}()) {
    // This text stands until start or endSession replaces it.
    status_ = QStringLiteral("Fora do ar. Escolha o modo e entre no ar.");
}

QsoViewModel::~QsoViewModel() = default;

void QsoViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    learner_ = learner;
    emit learnerChanged();
}

void QsoViewModel::setEngine(audio::AudioEngine* engine) {
    if (engine == player_.engine())
        return;
    // feed_ was built on a reference to the old engine, so the feed and its session are dropped
    // before the engine changes. The call to listen below builds them again on the new one when
    // the view is active.
    listen(false);
    player_.setEngine(engine);
    engine_ = engine;
    soundHold_.follow(engine_, active_);
    listen(active_);
    emit engineChanged();
}

void QsoViewModel::setDownloads(practice::DownloadSaver* downloads) {
    if (downloads_ == downloads)
        return;
    downloads_ = downloads;
    emit downloadsChanged();
}

void QsoViewModel::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    soundHold_.follow(engine_, active_);
    listen(active);
    if (!active) {
        // Leaving ends the session as "Sair do ar" does: recorded, and nothing left running.
        endSession();
        lastOver_.clear();
        revealed_ = false;
        log_.clear();
        rows_.clear();
        scores_ = {};
        saveResult_.clear();
        emit logChanged();
        emit saveResultChanged();
    }
    emit activeChanged();
}

QList<controls::SegmentOption> QsoViewModel::modes() const {
    QList<controls::SegmentOption> list;
    for (QsoMode m : {QsoMode::AnswerCq, QsoMode::CallCq, QsoMode::Contest})
        list.append({qs(modeValue(m)), qs(modeLabel(m))});
    return list;
}

QList<controls::SegmentOption> QsoViewModel::pileupSizes() const {
    QList<controls::SegmentOption> list;
    // The range matches the clamp in setPileupSize; the two need to change together.
    for (int n = 1; n <= 8; ++n)
        list.append({n, QString::number(n)});
    return list;
}

QList<controls::SegmentOption> QsoViewModel::contestLengths() const {
    QList<controls::SegmentOption> list;
    for (int minutes : {2, 5, 10, 15})
        list.append({minutes, QStringLiteral("%1 min").arg(minutes)});
    return list;
}

QString QsoViewModel::mode() const {
    return qs(modeValue(mode_));
}

// Returns whether the value now stands as the mode: true also when it was already chosen, false
// for an unknown value or while on air.
bool QsoViewModel::choose(const QString& value) {
    const auto chosen = modeFromValue(value.toStdString());
    if (!chosen || onAir())
        return false;
    if (*chosen != mode_) {
        mode_ = *chosen;
        emit modeChanged();
        emit stateChanged();
    }
    return true;
}

void QsoViewModel::setPileupSize(int size) {
    // Clamping comes before the comparison, so 12 with a stored size of 8 is no change and emits
    // nothing.
    size = std::clamp(size, 1, 8);
    if (size == pileupSize_ || onAir())
        return;
    pileupSize_ = size;
    emit modeChanged();
}

void QsoViewModel::setContestMinutes(int minutes) {
    // The limits are wider than the offered lengths, so another value from 1 to 30 set by a caller
    // is kept.
    minutes = std::clamp(minutes, 1, 30);
    if (minutes == contestMinutes_ || onAir())
        return;
    contestMinutes_ = minutes;
    emit modeChanged();
}

std::string QsoViewModel::learnerCall() const {
    const std::string own = learner_ ? upper(qs(learner_->settings()->settings().myCall)) : "";
    // Without a callsign of their own yet, the learner operates a training call.
    return own.empty() ? "PY2ABC" : own;
}

void QsoViewModel::start() {
    // Being on air already, an inactive view or a missing learner makes this a silent no-op.
    if (onAir() || !active_ || !learner_)
        return;
    const state::Settings& s = learner_->settings()->settings();
    FlowOptions options;
    options.mode = mode_;
    options.learnerCall = learnerCall();
    // The seed moves on by one, so the next session starts its flow from a different one.
    options.seed = seed_++;
    options.band.pitchHz = s.toneHz;
    options.band.wpm = s.listenWpm;
    // With band conditions off, snrDb keeps the default of FlowOptions.
    if (s.bandOn)
        options.band.snrDb = s.bandSnrDb;
    options.pileupSize = pileupSize_;
    // Wall time supplies the hour and dates; session length is measured with nowMs instead, from
    // startedMs_.
    const auto wall = std::chrono::system_clock::to_time_t(timers_->wallNow());
    std::tm utc{};
    gmtime_r(&wall, &utc);
    options.utcHour = utc.tm_hour;
    flow_ = std::make_unique<QsoFlow>(options);
    // Results of the last session are kept after it ends and cleared here, so they stay on show
    // until the next start or until the view goes inactive.
    scores_ = {};
    log_.clear();
    rows_.clear();
    copy_ = {};
    over_.clear();
    lastOver_.clear();
    revealed_ = false;
    keyedChars_ = 0;
    startedMs_ = timers_->nowMs();
    if (mode_ == QsoMode::Contest)
        contestEndsAt_ =
            QStringLiteral("O concurso termina às %1.")
                .arg(utcTime(timers_->wallNow() + std::chrono::minutes(contestMinutes_)));
    // The timer takes milliseconds: 10 minutes are 600000.
    if (mode_ == QsoMode::Contest)
        contestEnd_ = timers_->after(contestMinutes_ * 60000, [this] {
            say(QStringLiteral("Fim do concurso: %1 contatos.").arg(scores_.qsos));
            endSession();
        });
    emit formChanged();
    emit logChanged();
    emit keyedChanged();
    status_ = QStringLiteral("No ar.");
    // The opening step takes the same path as the answer to a keyed over.
    handleStep(flow_->start());
}

void QsoViewModel::stop() {
    if (!onAir())
        return;
    endSession();
    // endSession has just written the closing status and doesn't speak it itself; leaving the view
    // therefore ends the session without an announcement.
    say(status_);
}

void QsoViewModel::endSession() {
    // Makes a second call harmless, for example when the view goes inactive after the session was
    // stopped.
    if (!flow_)
        return;
    // Sound and timers go before the flow, so that none of their callbacks carries on with a
    // session that is ending.
    player_.stop();
    overPause_.reset();
    nextStation_.reset();
    contestEnd_.reset();
    stationWaiting_ = false;
    contestEndsAt_.clear();
    // The final length is set before recordSession, which copies it into the entry.
    scores_.seconds = (timers_->nowMs() - startedMs_) / 1000;
    recordSession();
    flow_.reset();
    over_.clear();
    // scores_ isn't reset here, so the count in this text is the session's own.
    status_ = QStringLiteral("Fora do ar. %1 contatos no log.").arg(scores_.qsos);
    emit keyedChanged();
    emit logChanged();
    emit stateChanged();
}

void QsoViewModel::recordSession() {
    // A session in which no over was keyed leaves no entry in the history.
    if (!learner_ || scores_.oversKeyed == 0)
        return;
    state::SessionEntry entry;
    const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
        timers_->wallNow().time_since_epoch());
    entry.date = QDateTime::fromMSecsSinceEpoch(wall.count(), Qt::UTC)
                     .toString(Qt::ISODateWithMs)
                     .toStdString();
    entry.kind = "qso";
    entry.detail = std::string(modeLabel(mode_));
    // Without a copy accuracy to report, 0 is stored.
    entry.accuracy = scores_.copyAccuracy().value_or(0);
    entry.wpm = std::round(learner_->settings()->settings().listenWpm);
    // Counts what was keyed, with characters later taken back by the error sign included.
    entry.chars = keyedChars_;
    entry.seconds = int(std::lround(scores_.seconds));
    entry.qsos = scores_.qsos;
    state::recordSession(learner_->progress()->store(), entry);
}

void QsoViewModel::accept(const audio::DecodedEntry& entry) {
    // The keyer session listens whenever the view is active, so entries also arrive off air; those
    // are dropped here.
    if (!flow_)
        return;
    if (entry.ch == audio::errorSign) {
        // The error sign takes back the last character.
        while (!over_.empty() && over_.back() == ' ')
            over_.pop_back();
        // The prosign is four characters in the text but was keyed as one, so it goes whole: "73
        // <SK>" falls back to "73 ".
        if (over_.ends_with("<SK>"))
            over_.resize(over_.size() - 4);
        else if (!over_.empty())
            over_.pop_back();
    } else if (entry.ch == " ") {
        // Leading and doubled spaces are left out, so an over can't begin with a gap.
        if (!over_.empty() && over_.back() != ' ')
            over_ += ' ';
    } else {
        over_ += entry.ch;
        ++keyedChars_;
    }
    emit keyedChanged();
    // A hand-over word followed by its space ends the over at once; otherwise the pause timer
    // below does.
    if (endsOver(over_)) {
        endOver();
        return;
    }
    // The timer is replaced on each entry that gets here, so the pause is measured from the latest
    // one.
    overPause_ = timers_->after(overPauseMs, [this] { endOver(); });
}

void QsoViewModel::listen(bool on) {
    if (!on || !engine_) {
        // Read before the session goes, because the view must be told that the pending text has
        // vanished with it.
        const bool hadPending = session_ && !session_->pending().empty();
        session_.reset();
        feed_.reset();
        if (hadPending)
            emit keyedChanged();
        return;
    }
    // Already listening: a rebuild would throw away a character half keyed.
    if (session_)
        return;
    // The session works through the feed, so the feed is created first and, above, released last.
    feed_ = std::make_unique<audio::EngineKeyerFeed>(*engine_);
    session_ = std::make_unique<audio::KeyedTextSession>(*feed_, [this] { emit keyedChanged(); });
    session_->setEntryCallback(
        [this](const audio::DecodedEntry& entry, const std::string&) { accept(entry); });
}

QString QsoViewModel::pending() const {
    return session_ ? qs(session_->pending()) : QString();
}

QString QsoViewModel::keyedText() const {
    return spelledOut(over_);
}

void QsoViewModel::clearOver() {
    overPause_.reset();
    over_.clear();
    // The session holds keyed text of its own, which would otherwise run on into the next over.
    if (session_)
        session_->clear();
    emit keyedChanged();
}

void QsoViewModel::endOver() {
    overPause_.reset();
    // An over of blanks isn't handed to the flow, so the stations don't respond to it.
    if (!flow_ || over_.find_first_not_of(' ') == std::string::npos)
        return;
    // Parsed before the buffer is cleared. over_ is then empty by the time handleStep emits its
    // signals.
    const KeyedOver over = readOver(over_);
    over_.clear();
    // The session's own copy of the over goes too: the next over starts a fresh word.
    if (session_)
        session_->clear();
    emit keyedChanged();
    handleStep(flow_->take(over));
}

void QsoViewModel::handleStep(const FlowStep& step) {
    // These are the flow's running totals, so they are assigned and not added.
    scores_.oversKeyed = flow_->oversKeyed();
    scores_.oversRead = flow_->oversRead();
    scores_.stationErrors = flow_->errors();
    scores_.seconds = (timers_->nowMs() - startedMs_) / 1000;
    if (step.completed)
        logContact(*step.completed);
    // A step without sound keeps the previous text, and whether it was revealed, available to the
    // learner.
    if (!step.overs.empty()) {
        lastOver_ = oversText(step.overs);
        revealed_ = false;
    }
    status_ = qs(eventAnnouncement(step));
    // Set before play, because play runs its callback at once when there is nothing to sound or no
    // engine, and overSounded reads this flag. In the other modes no new station is scheduled from
    // here.
    stationWaiting_ = step.event == FlowEvent::Logged && flow_->mode() == QsoMode::AnswerCq;
    const double effectiveWpm =
        learner_ ? learner_->settings()->settings().effectiveWpm : state::Settings{}.effectiveWpm;
    player_.play(step.overs, effectiveWpm, [this] { overSounded(); });
    say(status_);
    emit stateChanged();
}

void QsoViewModel::overSounded() {
    // The next station's delay starts when the sound ends, not when the contact is logged.
    if (stationWaiting_ && flow_)
        nextStation_ = timers_->after(nextStationMs, [this] { nextStation(); });
    emit stateChanged();
}

void QsoViewModel::nextStation() {
    // prompt tests both this timer and stationWaiting_, so both are cleared before the new
    // station's step emits stateChanged.
    nextStation_.reset();
    stationWaiting_ = false;
    if (flow_)
        handleStep(flow_->start());
}

void QsoViewModel::logContact(const CompletedQso& contact) {
    LogEntry entry;
    // The log takes the station's real call, while the report, name and city are what the learner
    // typed. The typed call is used for scoring only.
    entry.call = contact.station.call;
    entry.ownCall = learnerCall();
    entry.rstSent = contact.reportSent;
    entry.rstReceived = upper(copy_.report);
    entry.name = upper(copy_.name);
    entry.city = upper(copy_.city);
    entry.utc = timers_->wallNow();
    if (flow_->mode() == QsoMode::Contest) {
        entry.serialSent = contact.serialSent;
        const std::string copied = upper(copy_.exchange);
        // std::stoi throws on empty or non-numeric text, so both are ruled out first. The cut to
        // six digits keeps it within an int: "1234567" is stored as 123456.
        if (!copied.empty() && copied.find_first_not_of("0123456789") == std::string::npos)
            entry.serialReceived = std::stoi(copied.substr(0, 6));
    }
    CopiedFields copied{upper(copy_.call), entry.rstReceived, entry.name, entry.city,
                        upper(copy_.exchange)};
    // Scoring and the row's right-or-wrong mark use the same copied fields, which have to be read
    // before copy_ is cleared below.
    scoreContact(scores_, flow_->mode(), copied, contact.station);
    const bool right = copiedRight(flow_->mode(), copied, contact.station);
    log_.push_back(entry);

    LogRow row;
    row.call = qs(entry.call);
    row.time = utcTime(entry.utc);
    row.rstSent = qs(entry.rstSent);
    row.rstReceived = qs(entry.rstReceived);
    row.details = flow_->mode() == QsoMode::Contest
                      ? qs(copied.exchange)
                      : qs(entry.name) + (entry.city.empty() ? QString() : QStringLiteral(", ")) +
                            qs(entry.city);
    row.copiedRight = right;
    // The values go in through one arg call, which substitutes them in a single pass, so a "%1"
    // typed by the learner stays plain text.
    row.spoken = QStringLiteral("%1, %2, relatório enviado %3, recebido %4, %5. %6")
                     .arg(row.call, row.time, row.rstSent.isEmpty() ? "—" : row.rstSent,
                          row.rstReceived.isEmpty() ? "—" : row.rstReceived, row.details,
                          right ? QStringLiteral("Cópia certa.")
                                : QStringLiteral("Cópia com erro: era %1, %2 %3.")
                                      .arg(qs(contact.station.call), qs(contact.station.name),
                                           qs(contact.station.city)));
    rows_.append(row);
    // The form starts empty for the next contact.
    copy_ = {};
    emit formChanged();
    emit logChanged();
}

QString QsoViewModel::prompt() const {
    if (!flow_)
        return QStringLiteral("Escolha o modo e toque em \"Entrar no ar\".");
    // True from the logged contact, through its closing sound and the delay, until nextStation
    // runs.
    if (stationWaiting_ || nextStation_)
        return QStringLiteral("Aguarde: outra estação vai chamar CQ.");
    return qs(phasePrompt(flow_->phase(), flow_->mode()));
}

void QsoViewModel::reveal() {
    if (!canReveal())
        return;
    revealed_ = true;
    say(QStringLiteral("Texto da estação: ") + lastOver_);
    emit stateChanged();
}

void QsoViewModel::setCopy(QString& field, const QString& text) {
    // Upper-cased but not trimmed, so a space typed between two words of a city survives;
    // logContact trims the ends later.
    const QString upperText = text.toUpper();
    // Text that differs only in case from the stored value causes no signal.
    if (field == upperText)
        return;
    field = upperText;
    emit formChanged();
}

void QsoViewModel::setCopyCall(const QString& text) {
    setCopy(copy_.call, text);
}
void QsoViewModel::setCopyReport(const QString& text) {
    setCopy(copy_.report, text);
}
void QsoViewModel::setCopyName(const QString& text) {
    setCopy(copy_.name, text);
}
void QsoViewModel::setCopyCity(const QString& text) {
    setCopy(copy_.city, text);
}
void QsoViewModel::setCopyExchange(const QString& text) {
    setCopy(copy_.exchange, text);
}

QString QsoViewModel::copyAccuracy() const {
    return percent(scores_.copyAccuracy());
}

QString QsoViewModel::sendingAccuracy() const {
    return percent(scores_.sendingAccuracy());
}

QString QsoViewModel::timePerQso() const {
    const auto seconds = scores_.secondsPerQso();
    if (!seconds)
        return QStringLiteral("—");
    const int whole = int(std::lround(*seconds));
    // The seconds are padded to two digits: 125 gives "2:05".
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString QsoViewModel::rate() const {
    const auto perHour = scores_.ratePerHour();
    return perHour ? QString::number(int(std::lround(*perHour))) : QStringLiteral("—");
}

void QsoViewModel::saveLog() {
    if (log_.empty()) {
        saveResult_ = QStringLiteral("O log está vazio: nenhum contato para salvar.");
    } else if (!downloads_) {
        saveResult_ = QStringLiteral("Salvar arquivos não está disponível.");
    } else {
        // One reading of the clock serves both the header and the file name, so the two agree.
        const auto now = timers_->wallNow();
        const std::string text = adifText(log_, build::version, now);
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        const host::SavedFile saved = downloads_->save(adifFileName(now), bytes, "text/plain");
        // A missing path means the save failed, and failure then supplies the reason shown.
        if (!saved.path) {
            saveResult_ = QStringLiteral("Não foi possível salvar o log: ") + qs(saved.failure);
        } else {
            const QString path = qs(*saved.path);
            // Splitting on "/" and then on "\" leaves just the file name with either kind of
            // separator.
            saveResult_ = QStringLiteral("Log salvo em Downloads: ") +
                          path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        }
    }
    say(saveResult_);
    emit saveResultChanged();
}

void QsoViewModel::say(const QString& message) {
    if (!message.isEmpty())
        emit announce(message);
}

} // namespace ritmora::qso

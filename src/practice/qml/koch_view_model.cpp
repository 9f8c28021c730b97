/*
 * Runs a copy from the choice of its groups to the recorded result, and turns the learner's stores
 * into what the screen shows. start() draws groups weighted by the learner's error rates and plays
 * them; check() aligns them with the typed copy, builds the coloured cells and writes the result
 * to the progress store. Settings are read on demand, so a lesson change goes to the store and
 * returns through its change signal. groups_ and copyLesson_ keep what was played, for the
 * correction, the save and the offer of the next lesson, even if the settings move on.
 */
#include "practice/qml/koch_view_model.h"

#include "course/record_alignment.h"
#include "morse/morse_table.h"
#include "morse/tokens.h"
#include "practice/koch_lesson.h"
#include "practice/qml/koch_audio.h"
#include "state/progress_queries.h"
#include "state/progress_store.h"
#include "state/settings_store.h"
#include "text/pt_br_numbers.h"
#include "text/spoken_sentences.h"
#include "text/whole_percent.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace ritmora::practice {
namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// What follows a corrected character for a screen reader, which cannot see its colour.
QString diffMarkSpoken(course::AlignMark mark, const QString& received) {
    // A wrong character with nothing typed to name gets the short form, so the sentence never ends
    // in an empty "digitado". A mark outside the four cases adds nothing.
    switch (mark) {
    case course::AlignMark::Ok:
        return QStringLiteral(", certo");
    case course::AlignMark::Wrong:
        return received.isEmpty() ? QStringLiteral(", errado")
                                  : QStringLiteral(", errado, digitado ") + received;
    case course::AlignMark::Missing:
        return QStringLiteral(", faltou");
    case course::AlignMark::Extra:
        return QStringLiteral(", a mais");
    }
    return {};
}

QString grouped(std::int64_t count) {
    return qs(text::formatGroupedInteger(count));
}

QString wpmText(double wpm) {
    // Whole speeds drop the decimal and others keep one, with a decimal comma: 18 gives "18" and
    // 17.5 gives "17,5".
    return std::fmod(wpm, 1) == 0 ? QString::number(wpm, 'f', 0)
                                  : QString::number(wpm, 'f', 1).replace('.', ',');
}

std::string isoNow(std::chrono::system_clock::time_point now) {
    // Cut to whole milliseconds and written in UTC, so session dates do not depend on the
    // machine's time zone.
    const qint64 ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
}

// What the engine plays for a copy: the call-up, the break, the groups, the end sign.
std::string playedText(const std::string& groups) {
    return "VVV = " + groups + " +";
}

} // namespace

KochViewModel::KochViewModel(QObject* parent)
    : QObject(parent)
    , player_(new audio::TextPlayer(this))
    , random_(text::systemRandomSource()) {
    connect(player_, &audio::TextPlayer::playingChanged, this, &KochViewModel::playingChanged);
}

KochViewModel::~KochViewModel() {
    close();
}

void KochViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // Disconnects by the stored handles, so it needs nothing from the old learner. It comes before
    // the swap because followStores() overwrites the list, and handles still in it would be lost
    // while their connections stayed live.
    unfollowStores();
    learner_ = learner;
    emit learnerChanged();
    followStores();
}

void KochViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    soundHold_.follow(player_->engine(), active_);
    if (active_) {
        followStores();
    } else {
        unfollowStores();
        close();
    }
    emit activeChanged();
}

void KochViewModel::followStores() {
    // Hidden, nothing is connected; setActive(true) calls this again. As active_ starts true,
    // setting a learner is enough to follow its stores at first.
    if (!active_)
        return;
    if (learner_) {
        connections_ = {
            connect(learner_->settings(), &state::StoreObserver::changed, this,
                    [this] {
                        // The lesson lives in the settings, so one change there can move the
                        // title, the lesson buttons, the next-lesson offer and the learned part of
                        // the strip. Progress feeds the strip alone.
                        emit settingsChanged();
                        emit availabilityChanged();
                        deriveStrip();
                    }),
            connect(learner_->progress(), &state::StoreObserver::changed, this,
                    &KochViewModel::deriveStrip),
        };
    }
    // What changed while hidden shows now.
    emit settingsChanged();
    emit availabilityChanged();
    deriveStrip();
}

void KochViewModel::unfollowStores() {
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
}

void KochViewModel::setAudio(audio::AudioEngine* engine) {
    if (player_->engine() == engine)
        return;
    player_->setEngine(engine);
    soundHold_.follow(engine, active_);
    emit audioChanged();
}

void KochViewModel::setDownloads(DownloadSaver* downloads) {
    if (downloads_ == downloads)
        return;
    downloads_ = downloads;
    emit downloadsChanged();
    // canSave depends on the saver, so the button has to be read again along with it.
    emit saveChanged();
}

const state::Settings* KochViewModel::settings() const {
    // Null without a learner; the getters then fall back on lesson 1 or on default settings.
    return learner_ ? &learner_->settings()->settings() : nullptr;
}

int KochViewModel::lesson() const {
    const state::Settings* s = settings();
    // Keeps a stored lesson inside the course: 0 reads as 1, and a number past the end reads as
    // maxKochLesson.
    return std::clamp(s ? s->kochLesson : 1, 1, maxKochLesson);
}

int KochViewModel::maxLesson() const {
    return maxKochLesson;
}

QString KochViewModel::title() const {
    return QStringLiteral("Lição %1 de %2").arg(lesson()).arg(maxKochLesson);
}

QString KochViewModel::lead() const {
    const state::Settings* s = settings();
    const state::Settings defaults;
    const state::Settings& shown = s ? *s : defaults;
    return QStringLiteral("Grupos aleatórios em %1 PPM (efetivo %2). Digite o que ouvir; com 90% "
                          "de acerto você ganha um caractere novo.")
        .arg(wpmText(shown.listenWpm), wpmText(shown.effectiveWpm));
}

int KochViewModel::groupCount() const {
    const state::Settings* s = settings();
    return s ? s->groupCount : state::Settings{}.groupCount;
}

int KochViewModel::groupSize() const {
    const state::Settings* s = settings();
    return s ? s->groupSize : state::Settings{}.groupSize;
}

bool KochViewModel::canGoBack() const {
    // Playing lasts until the copy is corrected, not until the sound ends, so these buttons stay
    // off while the learner is still typing.
    return phase_ != Phase::Playing && lesson() > 1;
}

bool KochViewModel::canGoForward() const {
    return phase_ != Phase::Playing && lesson() < maxKochLesson;
}

QStringList KochViewModel::lessonCharacters() const {
    QStringList list;
    for (const std::string& c : kochCharacters(lesson()))
        list.append(qs(c));
    return list;
}

QString KochViewModel::newest() const {
    // back() needs a non-empty list, which rests on the clamp in lesson() never asking for a
    // lesson below 1.
    return qs(kochCharacters(lesson()).back());
}

QString KochViewModel::newestPattern() const {
    return qs(morse::patternOf(kochCharacters(lesson()).back()).value_or(""));
}

void KochViewModel::setCopy(const QString& copy) {
    // Upper-cased before the comparison, so a change of case alone emits nothing and the field's
    // own update does not loop.
    const QString upper = copy.toUpper();
    if (upper == copy_)
        return;
    copy_ = upper;
    emit copyChanged();
}

// Rounded down: 0.8961 reads 89 beside "passar de 90%", never 90.
int KochViewModel::percent() const {
    return result_ ? int(text::wholePercent(result_->correct, result_->total)) : 0;
}

QString KochViewModel::resultHeading() const {
    if (!result_)
        return {};
    // Judged on the unrounded accuracy, not on percent(): exactly 0.9 passes, while 0.8961 does
    // not.
    return passed() ? QStringLiteral("Lição vencida!") : QStringLiteral("Quase lá");
}

QString KochViewModel::resultLine() const {
    if (!result_)
        return {};
    return QStringLiteral("%1 de %2 caracteres. ")
               .arg(grouped(result_->correct), grouped(result_->total)) +
           (passed() ? QStringLiteral("Você pode avançar para o próximo caractere.")
                     : QStringLiteral("Repita até passar de 90%."));
}

QString KochViewModel::resultSpoken() const {
    if (!result_)
        return {};
    const QString share = QStringLiteral("%1% de acerto").arg(percent());
    return qs(text::joinSentences(
        {share.toStdString(), resultHeading().toStdString(), resultLine().toStdString()}));
}

bool KochViewModel::offersNextLesson() const {
    // The lesson must still be the one copied: after a pass in lesson 3, moving the settings to
    // lesson 5 withdraws the offer, so advance() cannot pull the learner back to 4.
    return phase_ == Phase::Result && passed() && copyLesson_ < maxKochLesson &&
           lesson() == copyLesson_;
}

void KochViewModel::setPhase(Phase phase) {
    if (phase_ == phase)
        return;
    phase_ = phase;
    emit phaseChanged();
    emit availabilityChanged();
}

void KochViewModel::setLesson(int lesson) {
    if (!learner_)
        return;
    const int next = std::clamp(lesson, 1, maxKochLesson);
    // Nothing is emitted here: the screen refreshes when the settings store reports the change to
    // followStores()'s connection.
    state::updateSettings(learner_->settings()->store(),
                          [next](state::Settings& s) { s.kochLesson = next; });
}

void KochViewModel::start() {
    if (!learner_ || !active_)
        return;
    const state::Settings& s = *settings();
    // Held in a local for the whole draw, because the chooser's callback refers to it each time it
    // asks for an error rate.
    const state::ProgressStore::Value progress = learner_->progress()->record();
    // Fixed for this copy, so the session's detail, the file name and the next lesson refer to
    // what was played.
    copyLesson_ = lesson();
    const KochChooser chooser = kochPicker(
        kochCharacters(copyLesson_),
        [&progress](std::string_view c) { return state::charErrorRate(*progress, c); }, random_);
    groups_ = kochGroups(chooser, s.groupCount, s.groupSize);

    // The previous copy, correction and save note go before the phase is announced, so nothing
    // reading the model on phaseChanged finds the old result beside the new groups.
    setCopy({});
    result_.reset();
    diff_.clear();
    setSaveNote({}, false);
    startedMs_ = timers_->nowMs();
    // Set directly rather than through setPhase(), which is silent when the phase is unchanged: a
    // restart during a copy must still emit phaseChanged, the signal that also announces groups.
    phase_ = Phase::Playing;
    emit phaseChanged();
    emit availabilityChanged();
    emit resultChanged();
    emit saveChanged();
    focusWait_ = timers_->after(50, [this] { emit copyFocusRequested(); });
    // The copy is what the band conditions are for; the characters heard on their own stay
    // clean.
    player_->setThroughBand(true);
    player_->play(qs(playedText(groups_)));
}

void KochViewModel::check() {
    if (phase_ != Phase::Playing || !learner_)
        return;
    // Stops the sound and drops the focus request first, so a check within the first 50 ms does
    // not send the keyboard back to the copy field.
    player_->stop();
    focusWait_.reset();
    course::Alignment alignment = course::alignText(groups_, copy_.toStdString());

    diff_.clear();
    for (const course::AlignedEntry& entry : alignment.aligned) {
        KochDiffCell cell;
        cell.mark = drill_widgets::copy_mark::fromAlignMark(entry.mark);
        // A word break on either side makes the cell a gap, with no text to show or speak.
        cell.blank = (entry.expected && *entry.expected == morse::wordBreak) ||
                     (entry.actual && *entry.actual == morse::wordBreak);
        if (!cell.blank) {
            // An extra character exists only in what was typed, so it is shown from there; the
            // others show what was sent. With K sent and M typed, the cell shows "K", receives "M"
            // and speaks "K, errado, digitado M".
            const std::optional<morse::Token>& shown =
                entry.mark == course::AlignMark::Extra ? entry.actual : entry.expected;
            cell.shown = qs(morse::displayToken(shown.value_or("")));
            if (entry.mark == course::AlignMark::Wrong && entry.actual)
                cell.received = qs(morse::displayToken(*entry.actual));
            cell.spoken = cell.shown + diffMarkSpoken(entry.mark, cell.received);
        }
        diff_.append(cell);
    }
    // Result and phase are in place before the stores are written, so whatever reads the model in
    // response to those writes sees the finished correction. The signals below follow once
    // everything is recorded.
    result_ = std::move(alignment);
    phase_ = Phase::Result;

    const state::Settings& s = *settings();
    state::ProgressStore& store = learner_->progress()->store();
    state::recordAlignment(store, course::alignedResults(*result_), state::Direction::Rx);
    state::SessionEntry session;
    session.date = isoNow(timers_->wallNow());
    session.kind = "koch";
    session.detail = "Lição " + std::to_string(copyLesson_);
    session.accuracy = result_->accuracy;
    session.wpm = s.listenWpm;
    session.chars = result_->total;
    // Rounded to the nearest second and never negative: 61,500 ms gives 61.5 + 0.5 = 62. The span
    // runs from start() to the correction, typing time included, and uses the timers' own clock
    // rather than the wall clock that dates the session.
    session.seconds = int(std::floor(std::max(0.0, timers_->nowMs() - startedMs_) / 1000 + 0.5));
    state::recordSession(store, session);

    emit phaseChanged();
    emit availabilityChanged();
    emit resultChanged();
}

void KochViewModel::stopPlaying() {
    player_->stop();
}

void KochViewModel::previousLesson() {
    if (!canGoBack())
        return;
    // Leaving the result comes first, so by the time the lesson changes the screen no longer shows
    // a correction as current.
    setPhase(Phase::Ready);
    setLesson(lesson() - 1);
}

void KochViewModel::nextLesson() {
    if (!canGoForward())
        return;
    setPhase(Phase::Ready);
    setLesson(lesson() + 1);
}

void KochViewModel::advance() {
    if (!offersNextLesson())
        return;
    setPhase(Phase::Ready);
    setLesson(copyLesson_ + 1);
}

void KochViewModel::playCharacter(const QString& character) {
    if (phase_ == Phase::Playing || !active_)
        return;
    // start() leaves the band conditions on in the shared player, so each single-character play
    // has to turn them off.
    player_->setThroughBand(false);
    player_->play(character);
}

void KochViewModel::listenNewest() {
    if (!active_)
        return;
    const QString c = newest();
    player_->setThroughBand(false);
    player_->play(c + ' ' + c + ' ' + c);
}

void KochViewModel::close() {
    // Also run by the destructor. The phase is left alone, so a copy cut short by hiding can still
    // be corrected or started again.
    focusWait_.reset();
    if (player_->playing())
        player_->stop();
}

void KochViewModel::setSaveNote(QString note, bool failed) {
    if (saveNote_ == note && saveFailed_ == failed)
        return;
    saveNote_ = std::move(note);
    saveFailed_ = failed;
    emit saveChanged();
}

void KochViewModel::saveAudio() {
    if (!canSave() || !learner_)
        return;
    // Built by the same playedText() as the playback, so the file carries the call-up and end sign
    // too. canSave() has already ruled out empty groups and a missing saver.
    const std::vector<std::uint8_t> bytes = kochWav(playedText(groups_), *settings());
    const host::SavedFile saved = downloads_->save(kochWavName(copyLesson_), bytes, "audio/wav");
    if (saved.path) {
        // Only the file name goes into the note, not the folder path.
        const QString file =
            QString::fromStdString(std::filesystem::path(*saved.path).filename().string());
        setSaveNote(QStringLiteral("Áudio salvo em Downloads: %1").arg(file), false);
    } else {
        setSaveNote(QStringLiteral("Não foi possível salvar o áudio: %1")
                        .arg(QString::fromStdString(saved.failure)),
                    true);
    }
}

void KochViewModel::deriveStrip() {
    QList<KochStripCell> strip;
    const int count = int(kochCharacters(lesson()).size());
    const state::ProgressStore::Value progress =
        learner_ ? learner_->progress()->record() : state::ProgressStore::Value{};
    int index = 0;
    // Walks the full Koch order, learned or not. With three characters in the lesson, indexes 0 to
    // 2 are learned and 2 is the newest; this relies on the lesson's characters being the first
    // ones of that order.
    for (char ch : morse::kochOrder) {
        KochStripCell cell;
        const std::string c(1, ch);
        cell.character = qs(c);
        cell.pattern = qs(morse::patternOf(c).value_or(""));
        cell.tooltip = cell.character + QStringLiteral("  ") +
                       qs(morse::displayPattern(cell.pattern.toStdString()));
        cell.learned = index < count;
        cell.newest = index == count - 1;
        std::size_t recent = 0;
        if (progress) {
            const auto found = progress->chars.find(c);
            recent = found != progress->chars.end() ? found->second.recent.size() : 0;
            cell.strength = 1 - state::charErrorRate(*progress, c);
        }
        // Fewer than three recent results say too little for a bar, and the newest character goes
        // without one whatever its results.
        cell.hasBar = cell.learned && !cell.newest && recent >= 3;
        // An error rate of 0.25 gives strength 0.75 and hue 90; the ends are 0 (red) and 120
        // (green).
        cell.hue = int(std::floor(cell.strength * 120 + 0.5));
        cell.spoken =
            cell.character + QStringLiteral(", ") +
            qs(morse::spokenPattern(cell.pattern.toStdString())).trimmed() +
            (cell.newest    ? QStringLiteral(", novo")
             : cell.learned ? QStringLiteral(", aprendido")
                            : QString()) +
            (cell.hasBar
                 ? QStringLiteral(", força %1%").arg(text::wholePercentOfFraction(cell.strength))
                 : QString());
        strip.append(cell);
        ++index;
    }
    // Replaced whole and then announced, so a reader never gets a half-built strip.
    strip_ = std::move(strip);
    emit stripChanged();
}

} // namespace ritmora::practice

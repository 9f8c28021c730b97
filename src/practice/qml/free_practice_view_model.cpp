#include "practice/qml/free_practice_view_model.h"

#include "audio/keying/binding_labels.h"
#include "audio/offline_renderer.h"
#include "audio/wav_writer.h"
#include "morse/morse_table.h"
#include "morse/segments.h"
#include "morse/tokens.h"
#include "practice/free_practice_figures.h"
#include "practice/output_words.h"
#include "practice/text_generators.h"
#include "state/settings_store.h"
#include "text/unicode_text.h"

#include <QVariantMap>
#include <array>
#include <cmath>

namespace ritmora::practice {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr std::array<std::string_view, 6> suggestedWords{"CQ", "DE", "73", "TU", "5NN", "QTH"};
constexpr int tickMs = 1000;
constexpr double sampleRate = 48000;
constexpr std::string_view audioFileName = "Ritmora - pratica livre.wav";

// The patterns of a word's characters, blank between them.
std::string patternsOf(std::string_view word) {
    std::string patterns;
    for (const morse::Token& token : morse::tokenize(word)) {
        const auto pattern = morse::patternOf(token);
        if (!pattern)
            continue;
        if (!patterns.empty())
            patterns += ' ';
        patterns += morse::displayPattern(*pattern);
    }
    return patterns;
}

std::string withoutUnreadable(std::string text) {
    std::erase(text, '*');
    return text;
}

} // namespace

FreePracticeViewModel::FreePracticeViewModel(QObject* parent)
    : QObject(parent) {}

FreePracticeViewModel::~FreePracticeViewModel() {
    // The screen's own sound must not outlive it; sound another screen started stays.
    if (engine_ && (looping_ || replaying_ || soundStarted_))
        engine_->stop();
}

void FreePracticeViewModel::setLearner(LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    disconnect(settingsConnection_);
    learner_ = learner;
    if (learner_)
        settingsConnection_ = connect(learner_->settings(), &StoreObserver::changed, this,
                                      &FreePracticeViewModel::settingsChanged);
    emit learnerChanged();
    emit settingsChanged();
}

void FreePracticeViewModel::setAudio(audio::AudioEngine* engine) {
    if (engine_ == engine)
        return;
    close();
    engine_ = engine;
    openSession();
    emit audioChanged();
}

void FreePracticeViewModel::setDownloads(DownloadSaver* downloads) {
    if (downloads_ == downloads)
        return;
    downloads_ = downloads;
    emit downloadsChanged();
}

void FreePracticeViewModel::setKeyingTimeline(audio::KeyingTimelineModel* timeline) {
    if (keyingRhythm_.timeline() == timeline)
        return;
    keyingRhythm_.follow(timeline);
    emit keyingTimelineChanged();
}

void FreePracticeViewModel::openSession() {
    keyingRhythm_.clear();
    session_.reset();
    feed_.reset();
    startMs_.reset();
    tick_.reset();
    lastTyped_.reset();
    if (engine_) {
        feed_ = std::make_unique<audio::EngineKeyerFeed>(*engine_);
        session_ = std::make_unique<audio::KeyedTextSession>(*feed_, [this] { onOutputChanged(); });
        session_->setEntryCallback(
            [this](const audio::DecodedEntry& entry, const std::string&) { onEntry(entry); });
    }
    onOutputChanged();
}

void FreePracticeViewModel::onEntry(const audio::DecodedEntry& entry) {
    // The rhythm is measured from the first keyed entry (a character or a word space); the
    // error sign erases and does not start it.
    if (startMs_ || entry.ch == audio::errorSign)
        return;
    startMs_ = timers_->nowMs();
    tick();
}

void FreePracticeViewModel::tick() {
    // A clock for the rhythm figure, refreshed every second while it is measured.
    tick_ = timers_->after(tickMs, [this] { tick(); });
    emit rhythmChanged();
}

void FreePracticeViewModel::onOutputChanged() {
    emit outputChanged();
    emit rhythmChanged();
    emit formingChanged();
    emit playbackChanged();
}

QString FreePracticeViewModel::lead() const {
    if (!learner_)
        return {};
    const state::Settings& settings = learner_->settings()->settings();
    return QStringLiteral("Seu paddle (") + qs(audio::bindingLabel(settings.dotKey)) +
           QStringLiteral(" ponto, ") + qs(audio::bindingLabel(settings.dashKey)) +
           QStringLiteral(" traço) é decodificado ao vivo. Oito pontos apagam a última letra.");
}

QVariantList FreePracticeViewModel::words() const {
    QVariantList words;
    if (!session_)
        return words;
    for (const auto& word : outputWords(session_->output())) {
        QVariantList entries;
        for (const auto& [entry, position] : word) {
            const bool unreadable = entry.ch == "*";
            const QString shown = qs(morse::displayToken(entry.ch));
            const QString pattern = qs(morse::displayPattern(entry.pattern));
            const QString tooltip =
                (entry.typed ? QStringLiteral("Digitado: ") : QStringLiteral("Manipulado: ")) +
                pattern + QStringLiteral(". Clique para ouvir.");
            const QString spoken =
                (unreadable ? QStringLiteral("ilegível") : shown) + QStringLiteral(", ") +
                (entry.typed ? QStringLiteral("digitado") : QStringLiteral("manipulado")) +
                QStringLiteral(", ") + qs(morse::spokenPattern(entry.pattern));
            entries.append(QVariantMap{{QStringLiteral("label"), shown},
                                       {QStringLiteral("pattern"), qs(entry.pattern)},
                                       {QStringLiteral("typed"), entry.typed},
                                       {QStringLiteral("unreadable"), unreadable},
                                       {QStringLiteral("position"), int(position)},
                                       {QStringLiteral("tooltip"), tooltip},
                                       {QStringLiteral("spoken"), spoken}});
        }
        words.append(QVariant(entries));
    }
    return words;
}

int FreePracticeViewModel::entryCount() const {
    return session_ ? int(session_->output().size()) : 0;
}

bool FreePracticeViewModel::empty() const {
    return !session_ || (session_->output().empty() && session_->pending().empty());
}

QString FreePracticeViewModel::placeholder() const {
    const std::string call = learner_ ? learner_->settings()->settings().myCall : std::string();
    return QStringLiteral("Comece a manipular, ou digite no campo abaixo. Tente CQ CQ DE ") +
           qs(call.empty() ? defaultOwnCall : std::string_view(call));
}

QString FreePracticeViewModel::text() const {
    return session_ ? qs(session_->text()) : QString();
}

QString FreePracticeViewModel::pending() const {
    return session_ ? qs(session_->pending()) : QString();
}

int FreePracticeViewModel::characters() const {
    return session_ ? outputCounts(session_->output()).characters : 0;
}

int FreePracticeViewModel::unreadable() const {
    return session_ ? outputCounts(session_->output()).unreadable : 0;
}

std::optional<int> FreePracticeViewModel::rhythmValue() const {
    if (!session_ || !startMs_)
        return std::nullopt;
    return rhythmWpm(outputCounts(session_->output()).keyed, timers_->nowMs() - *startMs_);
}

QString FreePracticeViewModel::rhythm() const {
    const auto wpm = rhythmValue();
    return wpm ? QString::number(*wpm) : QStringLiteral("—");
}

void FreePracticeViewModel::setFieldFocused(bool focused) {
    if (fieldFocused_ == focused)
        return;
    fieldFocused_ = focused;
    emit formingChanged();
}

namespace {

// What the forming-letter panel shows: the pattern being keyed, or, while the field has the
// focus and nothing is keyed, the last typed character.
struct Forming {
    std::string pattern;
    std::string typedCharacter; // empty unless a typed character is shown
};

Forming formingOf(const audio::KeyedTextSession* session,
                  const std::optional<audio::DecodedEntry>& lastTyped, bool fieldFocused) {
    if (!session)
        return {};
    if (!session->pending().empty())
        return {session->pending(), {}};
    if (fieldFocused && lastTyped && lastTyped->ch != " ")
        return {lastTyped->pattern, lastTyped->ch};
    return {};
}

} // namespace

QString FreePracticeViewModel::formingTitle() const {
    return formingOf(session_.get(), lastTyped_, fieldFocused_).typedCharacter.empty()
               ? QStringLiteral("Letra em formação")
               : QStringLiteral("Última letra digitada");
}

QString FreePracticeViewModel::formingPattern() const {
    return qs(formingOf(session_.get(), lastTyped_, fieldFocused_).pattern);
}

QString FreePracticeViewModel::formingCaption() const {
    const Forming forming = formingOf(session_.get(), lastTyped_, fieldFocused_);
    if (forming.pattern.empty())
        return {};
    QString caption;
    if (!forming.typedCharacter.empty())
        caption = qs(morse::displayToken(forming.typedCharacter)) + QStringLiteral("  ");
    return caption + qs(morse::displayPattern(forming.pattern));
}

std::string FreePracticeViewModel::loopText() const {
    if (!session_)
        return {};
    return text::trimWhiteSpace(withoutUnreadable(session_->text()));
}

bool FreePracticeViewModel::canReplay() const {
    return !looping_ && session_ && !text::trimWhiteSpace(session_->text()).empty();
}

bool FreePracticeViewModel::canLoop() const {
    return looping_ || !loopText().empty();
}

bool FreePracticeViewModel::canSave() const {
    return !loopText().empty();
}

double FreePracticeViewModel::keyerWpm() const {
    return learner_ ? learner_->settings()->settings().keyerWpm : state::Settings{}.keyerWpm;
}

double FreePracticeViewModel::charGapUnits() const {
    return learner_ ? learner_->settings()->settings().charGapUnits
                    : state::Settings{}.charGapUnits;
}

QVariantList FreePracticeViewModel::suggestions() const {
    QVariantList list;
    for (std::string_view word : suggestedWords)
        list.append(QVariantMap{{QStringLiteral("text"), qs(word)},
                                {QStringLiteral("tooltip"), qs(patternsOf(word))}});
    return list;
}

void FreePracticeViewModel::toggleReplay() {
    if (replaying_) {
        stopReplay();
        return;
    }
    if (!canReplay() || !engine_)
        return;
    const int generation = ++replayGeneration_;
    replaying_ = true;
    soundStarted_ = true;
    emit playbackChanged();
    QPointer<FreePracticeViewModel> self(this);
    const double wpm = keyerWpm();
    engine_->playText(session_->text(), {}, wpm,
                      [self, generation](const std::optional<std::string>&) {
                          if (!self || self->replayGeneration_ != generation)
                              return;
                          self->replaying_ = false;
                          emit self->playbackChanged();
                      });
}

void FreePracticeViewModel::stopReplay() {
    if (!replaying_)
        return;
    ++replayGeneration_;
    replaying_ = false;
    if (engine_)
        engine_->stop();
    emit playbackChanged();
}

void FreePracticeViewModel::toggleLoop() {
    if (looping_) {
        stopLoop();
        return;
    }
    if (!canLoop() || !engine_)
        return;
    // A playback of "Ouvir o que enviei" gives way to the loop.
    ++replayGeneration_;
    replaying_ = false;
    looping_ = true;
    emit playbackChanged();
    loopStep();
}

void FreePracticeViewModel::loopStep() {
    loopWait_.reset();
    if (!looping_)
        return;
    // Read again at every repetition, so that what was keyed meanwhile joins in.
    const std::string text = loopText();
    if (text.empty() || !engine_) {
        stopLoop();
        return;
    }
    const int generation = ++loopGeneration_;
    soundStarted_ = true;
    QPointer<FreePracticeViewModel> self(this);
    engine_->playText(text, {}, std::nullopt,
                      [self, generation](const std::optional<std::string>& error) {
                          if (self && self->loopGeneration_ == generation)
                              self->loopPlayed(error);
                      });
}

void FreePracticeViewModel::loopPlayed(const std::optional<std::string>& error) {
    if (!looping_)
        return;
    if (error) {
        // No sound can be made this run: repeating would only spin.
        stopLoop();
        return;
    }
    const state::Settings& settings =
        learner_ ? learner_->settings()->settings() : state::Settings{};
    const double wait = loopWaitMs(settings.listenWpm, settings.effectiveWpm);
    loopWait_ = timers_->after(int(std::lround(wait)), [this] { loopStep(); });
}

void FreePracticeViewModel::stopLoop() {
    const bool was = looping_;
    looping_ = false;
    loopWait_.reset();
    ++loopGeneration_;
    if (was) {
        if (engine_)
            engine_->stop();
        emit playbackChanged();
    }
}

void FreePracticeViewModel::clear() {
    stopLoop();
    startMs_.reset();
    tick_.reset();
    lastTyped_.reset();
    setSaveResult({}, false);
    keyingRhythm_.clear();
    if (session_)
        session_->clear();
}

void FreePracticeViewModel::close() {
    stopLoop();
    stopReplay();
    if (soundStarted_ && engine_)
        engine_->stop();
    soundStarted_ = false;
}

void FreePracticeViewModel::playOnce(const std::string& text, std::optional<double> wpm) {
    if (!engine_ || text.empty())
        return;
    soundStarted_ = true;
    engine_->playText(text, {}, wpm, [](const std::optional<std::string>&) {});
}

void FreePracticeViewModel::playEntry(int position) {
    if (!session_ || position < 0 || std::size_t(position) >= session_->output().size())
        return;
    const audio::DecodedEntry& entry = session_->output()[std::size_t(position)];
    if (entry.ch == "*" || entry.ch == " ")
        return;
    playOnce(entry.ch, std::nullopt);
}

bool FreePracticeViewModel::typeCharacter(const QString& character) {
    if (!session_)
        return false;
    const std::string upper = text::toUpperFull(character.toStdString());
    if (upper.empty() || text::trimWhiteSpace(upper).empty())
        return false;
    const auto entry = session_->type(upper);
    if (!entry)
        return false;
    lastTyped_ = entry;
    emit formingChanged();
    return true;
}

void FreePracticeViewModel::typeSpace() {
    if (!session_)
        return;
    const std::string word = lastOutputWord(session_->output());
    if (const auto entry = session_->type(" "))
        lastTyped_ = entry;
    emit formingChanged();
    playOnce(word, std::nullopt);
}

void FreePracticeViewModel::typeText(const QString& text) {
    if (!session_)
        return;
    // Pasted text: one character at a time, white space as word spaces.
    for (const QString& part : text.split(QString(), Qt::SkipEmptyParts)) {
        if (part.trimmed().isEmpty()) {
            if (const auto entry = session_->type(" "))
                lastTyped_ = entry;
        } else {
            typeCharacter(part);
        }
    }
    emit formingChanged();
}

void FreePracticeViewModel::erase() {
    if (session_)
        session_->erase();
}

void FreePracticeViewModel::setKeyerWpm(double wpm) {
    if (learner_)
        learner_->settings()->setKeyerWpm(wpm);
}

void FreePracticeViewModel::setCharGapUnits(double units) {
    if (learner_)
        learner_->settings()->setCharGapUnits(units);
}

void FreePracticeViewModel::setSaveResult(const QString& note, bool failed) {
    if (saveNote_ == note && saveFailed_ == failed)
        return;
    saveNote_ = note;
    saveFailed_ = failed;
    emit saveChanged();
}

void FreePracticeViewModel::saveAudio() {
    const std::string text = loopText();
    if (text.empty()) {
        setSaveResult(QStringLiteral("Nada para salvar: manipule ou digite algo antes."), true);
        return;
    }
    if (!downloads_) {
        setSaveResult(QStringLiteral("Não foi possível salvar o áudio: a pasta Downloads não "
                                     "está disponível."),
                      true);
        return;
    }
    const state::Settings settings =
        learner_ ? learner_->settings()->settings() : state::Settings{};
    audio::CwConfig config;
    config.wpm = settings.keyerWpm;
    config.toneHz = settings.toneHz;
    config.volume = settings.volume;
    // At the keyer speed, as "Ouvir o que enviei" plays it.
    const std::vector<morse::Segment> segments =
        morse::buildSegments(text, settings.keyerWpm, settings.keyerWpm);
    const std::uint64_t samples = audio::sampleCount(segments, sampleRate);
    std::vector<unsigned char> bytes = audio::wavHeader(samples, int(sampleRate));
    bytes.reserve(bytes.size() + 2 * samples);
    audio::renderSegments(segments, config, sampleRate, [&bytes](std::span<const float> block) {
        audio::appendPcm16(block, bytes);
    });
    const host::SavedFile saved = downloads_->save(std::string(audioFileName), bytes, "audio/wav");
    if (!saved.path) {
        setSaveResult(QStringLiteral("Não foi possível salvar o áudio: ") +
                          QString::fromStdString(saved.failure),
                      true);
        return;
    }
    const QString path = QString::fromStdString(*saved.path);
    const QString name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    setSaveResult(QStringLiteral("Áudio salvo em Downloads: ") + name, false);
}

} // namespace ritmora::practice

/*
 * Keeps one decoded text fed from two sides, the keyer and the typing field, and derives from it
 * what the free practice screen shows, plays and saves. Both inputs end up in the same
 * KeyedTextSession; its change callback, onSessionChanged, syncs the teleprinter and raises the
 * notifications, and the getters then read the session afresh instead of caching. The first keyed
 * entry starts the rhythm clock, and a repeating wait refreshes the figure from then on. Hiding
 * the screen detaches the feed and pauses the clocks but keeps the session, while a change of
 * engine replaces the session and loses its text.
 */
#include "practice/qml/free_practice_view_model.h"

#include "audio/keying/binding_labels.h"
#include "morse/segments.h"
#include "morse/tokens.h"
#include "practice/free_practice_texts.h"
#include "practice/output_words.h"
#include "practice/sound_file.h"
#include "state/settings_store.h"
#include "text/unicode_text.h"

namespace ritmora::practice {

namespace {

// The size is passed explicitly because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The rhythm figure depends on elapsed time, so it has to be read again even when nothing new is
// keyed.
constexpr int tickMs = 1000;
constexpr std::string_view soundFileSubject = "pratica-livre";

// Drops the marks of unreadable characters, so "CQ *E" becomes "CQ E". The loop and the saved file
// use this; the replay gets the text with its marks.
std::string withoutUnreadable(std::string text) {
    std::erase(text, '*');
    return text;
}

// Lives as long as the program because settings() returns a reference to it when there is no
// learner.
const state::Settings defaultSettings{};

} // namespace

FreePracticeViewModel::FreePracticeViewModel(QObject* parent)
    : QObject(parent) {
    connect(&player_, &ReplayPlayer::changed, this, &FreePracticeViewModel::playbackChanged);
}

FreePracticeViewModel::~FreePracticeViewModel() = default;

void FreePracticeViewModel::setLearner(state::LearnerStateBridge* learner) {
    if (learner_ == learner)
        return;
    // The old learner's store must be let go before the pointer changes, or its changes would go
    // on raising settingsChanged here.
    disconnect(settingsConnection_);
    learner_ = learner;
    if (learner_)
        settingsConnection_ = connect(learner_->settings(), &state::StoreObserver::changed, this,
                                      &FreePracticeViewModel::settingsChanged);
    emit learnerChanged();
    // Everything read through settings() may differ under the new learner, so its readers are told
    // even though no stored value changed.
    emit settingsChanged();
}

void FreePracticeViewModel::setAudio(audio::AudioEngine* engine) {
    if (engine_ == engine)
        return;
    player_.setEngine(engine);
    engine_ = engine;
    soundHold_.follow(engine_, active_);
    // The old session listens through a feed built on the previous engine, so it cannot be kept.
    // This runs for a null engine too, which leaves no session and an empty teleprinter.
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

void FreePracticeViewModel::setTimers(timing::Timers& timers) {
    // Set this before the rhythm clock starts: its times come from nowMs() of the current timers,
    // and readings of two different clocks cannot be subtracted.
    timers_ = &timers;
    player_.setTimers(timers);
}

void FreePracticeViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    soundHold_.follow(engine_, active_);
    // session_ exists only together with feed_, so testing session_ is enough before delivering
    // through feed_. The delivery has to come before the detach.
    if (!active_) {
        // A letter being keyed as the screen goes is closed as the keyer would have closed
        // it a moment later; then nothing keyed elsewhere reaches this screen.
        if (session_ && !session_->pending().empty())
            feed_->deliver({audio::KeyerEventType::Char, morse::Element::Dit});
        if (feed_)
            feed_->detach();
        player_.stopAll();
        keyingRhythm_.pause();
        // The letter closed above can be the first entry of the run and so start the clock and the
        // tick. Pausing the one and dropping the other therefore comes after it. Time spent hidden
        // does not count in the rhythm.
        rhythmTime_.pause(timers_->nowMs());
        tick_.reset();
    } else {
        if (feed_)
            feed_->attach();
        keyingRhythm_.resume();
        rhythmTime_.resume(timers_->nowMs());
        // A clock that was never started has nothing to refresh; onEntry starts the tick in that
        // case.
        if (rhythmTime_.running())
            tick();
    }
    emit activeChanged();
    emit rhythmChanged();
}

// Starts a fresh run on the current engine. The session is destroyed before the feed it holds on
// to, and created after it. If the screen is hidden, the new feed is detached and the clock paused
// at once, so a later setActive(true) finds the same state as after an ordinary hide.
void FreePracticeViewModel::openSession() {
    keyingRhythm_.clear();
    session_.reset();
    feed_.reset();
    rhythmTime_.reset();
    if (!active_)
        rhythmTime_.pause(timers_->nowMs());
    tick_.reset();
    lastTyped_.reset();
    if (engine_) {
        feed_ = std::make_unique<AttachableKeyerFeed>(*engine_);
        if (!active_)
            feed_->detach();
        session_ =
            std::make_unique<audio::KeyedTextSession>(*feed_, [this] { onSessionChanged(); });
        session_->setEntryCallback(
            [this](const audio::DecodedEntry& entry, const std::string&) { onEntry(entry); });
    }
    // Called by hand because no session may exist to report a change; the teleprinter is then
    // synced with an empty list and the old entries disappear.
    onSessionChanged();
}

void FreePracticeViewModel::onEntry(const audio::DecodedEntry& entry) {
    // The rhythm is measured from the first keyed entry (a character or a word space); the
    // error sign erases and does not start it.
    if (rhythmTime_.started() || entry.ch == audio::errorSign)
        return;
    rhythmTime_.start(timers_->nowMs());
    if (rhythmTime_.running())
        tick();
}

// Each wait arms the next one, and keeping it in tick_ lets clear, hiding and openSession end the
// chain by resetting that pointer. The first call also shows the figure immediately instead of one
// interval later.
void FreePracticeViewModel::tick() {
    tick_ = timers_->after(tickMs, [this] { tick(); });
    emit rhythmChanged();
}

void FreePracticeViewModel::onSessionChanged() {
    // An element changes only the pending pattern; the entries and what follows from them
    // change only with a character, a word space or an erasure.
    static const std::vector<audio::DecodedEntry> none;
    // The playback notification belongs here as well, since canReplay, canLoop and canSave all
    // depend on the text.
    if (teleprinter_.sync(session_ ? session_->output() : none)) {
        emit entriesChanged();
        emit rhythmChanged();
        emit playbackChanged();
    }
    emit pendingChanged();
    emit formingChanged();
}

const state::Settings& FreePracticeViewModel::settings() const {
    return learner_ ? learner_->settings()->settings() : defaultSettings;
}

QString FreePracticeViewModel::lead() const {
    const state::Settings& s = settings();
    return qs(freePracticeLead(audio::bindingLabel(s.dotKey), audio::bindingLabel(s.dashKey)));
}

bool FreePracticeViewModel::empty() const {
    // A pending pattern counts as something sent, so the placeholder goes away with the first
    // element, before any character is decoded.
    return !session_ || (session_->output().empty() && session_->pending().empty());
}

QString FreePracticeViewModel::placeholder() const {
    return qs(teleprinterPlaceholder(settings().myCall));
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
    if (!session_ || !rhythmTime_.started())
        return std::nullopt;
    // Uses the keyed count rather than the characters figure, so letters typed in the field do not
    // raise the speed. The result can still be empty after the clock has started, when too little
    // was keyed.
    return rhythmWpm(outputCounts(session_->output()).keyed,
                     rhythmTime_.elapsedMs(timers_->nowMs()));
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
    // Keying wins over the typed character even while the field has the focus.
    if (!session->pending().empty())
        return {session->pending(), {}};
    // A typed word space empties the panel instead of leaving the letter before it on show.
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
    // Only a typed letter is named in front of its pattern; one still being keyed has no known
    // character yet.
    if (!forming.typedCharacter.empty())
        caption = qs(morse::displayToken(forming.typedCharacter)) + QStringLiteral("  ");
    return caption + qs(morse::displayPattern(forming.pattern));
}

std::string FreePracticeViewModel::loopText() const {
    if (!session_)
        return {};
    // Trimming comes after the marks are removed, because removal can leave only spaces. A text of
    // "* *" ends up empty here, so it can be neither looped nor saved, yet canReplay accepts it
    // because it tests the text with its marks.
    return text::trimWhiteSpace(withoutUnreadable(session_->text()));
}

bool FreePracticeViewModel::canReplay() const {
    return !looping() && session_ && !text::trimWhiteSpace(session_->text()).empty();
}

bool FreePracticeViewModel::canLoop() const {
    // Stays true during a loop even if the text is erased meanwhile, so that the button can still
    // stop it.
    return looping() || !loopText().empty();
}

bool FreePracticeViewModel::canSave() const {
    return !loopText().empty();
}

double FreePracticeViewModel::keyerWpm() const {
    return settings().keyerWpm;
}

double FreePracticeViewModel::charGapUnits() const {
    return settings().charGapUnits;
}

QList<SuggestionBadge> FreePracticeViewModel::suggestions() const {
    QList<SuggestionBadge> list;
    for (std::string_view word : suggestedWords)
        list.append({qs(word), qs(wordPatterns(word))});
    return list;
}

void FreePracticeViewModel::toggleReplay() {
    if (replaying()) {
        player_.stopReplay();
        return;
    }
    if (canReplay())
        player_.replay(session_->text(), keyerWpm());
}

void FreePracticeViewModel::toggleLoop() {
    if (looping()) {
        player_.stopLoop();
        return;
    }
    if (!canLoop())
        return;
    // The text and the wait are passed as functions, not values, so letters added and speeds
    // changed during the loop can still take effect.
    player_.startLoop([this] { return loopText(); },
                      [this] {
                          const state::Settings& s = settings();
                          return loopWaitMs(s.listenWpm, s.effectiveWpm);
                      });
}

void FreePracticeViewModel::clear() {
    // The loop draws on the session's text, which is about to be emptied. The session itself is
    // cleared last, so any notification it raises finds the clock, the last typed letter and the
    // save note already reset.
    player_.stopLoop();
    rhythmTime_.reset();
    tick_.reset();
    lastTyped_.reset();
    setSaveResult({}, false);
    keyingRhythm_.clear();
    if (session_)
        session_->clear();
}

void FreePracticeViewModel::playEntry(int position) {
    if (!session_ || position < 0 || std::size_t(position) >= session_->output().size())
        return;
    const audio::DecodedEntry& entry = session_->output()[std::size_t(position)];
    if (entry.ch == "*" || entry.ch == " ")
        return;
    player_.playOnce(entry.ch);
}

bool FreePracticeViewModel::typeCharacter(const QString& character) {
    if (!session_)
        return false;
    const std::string upper = text::toUpperFull(character.toStdString());
    // White space is refused here; word spaces enter through typeSpace or typeText.
    if (upper.empty() || text::trimWhiteSpace(upper).empty())
        return false;
    const auto entry = session_->type(upper);
    if (!entry)
        return false;
    // Reached only when the session accepted the character, so a refused key leaves the panel on
    // the previous letter.
    lastTyped_ = entry;
    emit formingChanged();
    return true;
}

void FreePracticeViewModel::typeSpace() {
    if (!session_)
        return;
    // Taken before the space is added, while the word is still the end of the output. It is played
    // even if the session refuses the space.
    const std::string word = lastOutputWord(session_->output());
    if (const auto entry = session_->type(" "))
        lastTyped_ = entry;
    emit formingChanged();
    player_.playOnce(word);
}

void FreePracticeViewModel::typeText(const QString& text) {
    if (!session_)
        return;
    // Pasted text: one character at a time, white space as word spaces.
    for (const QString& part : text.split(QString(), Qt::SkipEmptyParts)) {
        // Splitting on an empty separator gives one part per character plus empty strings at both
        // ends, which SkipEmptyParts drops: "CQ DX" gives C, Q, a space, D and X. A refused
        // character is passed over and the rest still goes in. Unlike typeSpace, this plays
        // nothing.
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
    // The value is not kept here; it comes back through the store's change signal and
    // settingsChanged. Without a learner the request is dropped.
    if (learner_)
        learner_->settings()->setKeyerWpm(wpm);
}

void FreePracticeViewModel::setCharGapUnits(double units) {
    if (learner_)
        learner_->settings()->setCharGapUnits(units);
}

void FreePracticeViewModel::setSaveResult(const QString& note, bool failed) {
    // An empty note means there is no outcome to show. Repeating the same outcome raises no
    // signal.
    if (saveNote_ == note && saveFailed_ == failed)
        return;
    saveNote_ = note;
    saveFailed_ = failed;
    emit saveChanged();
}

void FreePracticeViewModel::saveAudio() {
    const std::string text = loopText();
    // Both refusals come before the rendering, so no sound is built that could not be saved.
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
    const state::Settings& s = settings();
    audio::CwConfig config;
    config.wpm = s.keyerWpm;
    config.toneHz = s.toneHz;
    config.volume = s.volume;
    // At the keyer speed, as "Ouvir o que enviei" plays it.
    const std::vector<std::uint8_t> bytes =
        renderWav(morse::buildSegments(text, s.keyerWpm, s.keyerWpm), config);
    const host::SavedFile saved =
        downloads_->save(soundFileName(soundFileSubject), bytes, "audio/wav");
    // A missing path is what marks a failure; only then is the failure text used.
    if (!saved.path) {
        setSaveResult(QStringLiteral("Não foi possível salvar o áudio: ") +
                          QString::fromStdString(saved.failure),
                      true);
        return;
    }
    const QString path = QString::fromStdString(*saved.path);
    // Shows the name the host really gave the file, which may differ from the one requested. A
    // section call without a match returns the whole string, so either separator works:
    // "/home/x/a.wav" is cut by the first call and "C:\x\a.wav" by the second, both giving
    // "a.wav".
    const QString name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    setSaveResult(QStringLiteral("Áudio salvo em Downloads: ") + name, false);
}

} // namespace ritmora::practice

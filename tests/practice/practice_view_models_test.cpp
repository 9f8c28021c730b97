// The practice screens' view models over the learner's real stores (a fresh SQLite file) and
// the real engine on a pumped output: the test renders the sound block by block, and keys by
// handing the engine the keyer's messages as the processor sends them.

#include "../audio/pumped_output.h"
#include "audio/decoder/keyed_text_session.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "audio/offline_renderer.h"
#include "host/host_calls.h"
#include "host/host_commands.h"
#include "manual_timers.h"
#include "morse/segments.h"
#include "practice/qml/download_saver.h"
#include "practice/qml/free_practice_view_model.h"
#include "practice/qml/keying_rhythm.h"
#include "practice/qml/reference_view_model.h"
#include "practice/qml/sending_practice_view_model.h"
#include "practice/sound_file.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/progress_store.h"
#include "state/settings_store.h"
#include "state/store_keys.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace ritmora;
using audio::AudioEngine;
using audio::KeyerEvent;
using audio::KeyerEventType;
using audio::ProcessorMessage;
using audio::ProcessorMessageType;
using audio::PumpedOutput;
using practice::FreePracticeViewModel;
using practice::ReferenceViewModel;
using practice::SendingPracticeViewModel;

namespace {

// The file manager and browser, which saving never asks for.
class NoShell final : public host::ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path&) override {
        return "not here";
    }
    std::optional<std::string> openInBrowser(std::string_view) override { return "not here"; }
};

// The lengths of a keyed (or played) text, in units of 60 ms.
struct Timing {
    // The defaults are the standard Morse proportions. A dit is fixed at one unit in sound(), so a
    // test that changes one field here shifts one kind of length and leaves the others ideal.
    double dahUnits = 3;
    double elementGap = 1;
    double characterGap = 3;
    double wordGap = 7;
};

// By the PARIS standard a 60 ms dit is 1200 / 60 = 20 words a minute.
constexpr double unitMs = 60;

// Puts the tones of `patterns` (".-- .-.", "/" between words) on the timeline from `at`, as
// keyed or played; the time its last tone ended.
double sound(audio::KeyingTimelineModel& timeline, const std::string& patterns, double at,
             bool keyed, const Timing& t = {}) {
    // Keeps a gap from being put before the first tone, so that it starts exactly at the given
    // time. "-.-" from 0 gives 0 to 180, 240 to 300 and 360 to 540, and 540 is returned. No gap
    // follows the last tone: a caller that goes on keying adds its own.
    bool first = true;
    double gap = 0;
    for (char c : patterns) {
        if (c == ' ' || c == '/') {
            // The spaces around "/" must not change the word gap. In " / " the first space sets 3,
            // the slash sets 7, and the last space keeps 7 because the larger value wins.
            gap = c == '/' ? t.wordGap : std::max(gap, t.characterGap);
            continue;
        }
        // A gap of 0 means no separator was read since the last tone, so the two tones belong to
        // one character.
        if (!first)
            at += (gap > 0 ? gap : t.elementGap) * unitMs;
        first = false;
        gap = 0;
        timeline.tone(true, at, keyed);
        at += (c == '-' ? t.dahUnits : 1) * unitMs;
        timeline.tone(false, at, keyed);
    }
    return at;
}

// Reduces tones to start and end pairs, which compare as a whole with a literal or with an earlier
// snapshot.
std::vector<std::pair<double, double>> spans(const std::vector<practice::KeyedTone>& tones) {
    std::vector<std::pair<double, double>> out;
    for (const auto& tone : tones)
        out.emplace_back(tone.startMs, tone.endMs);
    return out;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, all on one
// object. Whatever a test leaves in these fields is therefore still there when the next init()
// runs, unless cleanup() or init() resets it.
class PracticeViewModelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<ritmora::state::LearnerStateBridge> bridge;
    audio::DefaultListeningSpeeds speeds; // 18 and 10 wpm, as the default settings
    // Filled in by pumpedOutput() in init(). The tests pump blocks through it, and since cleanup()
    // leaves it as it was, it is meant for use only between init() and cleanup().
    PumpedOutput* out = nullptr;
    std::unique_ptr<AudioEngine> engine;
    std::unique_ptr<testing::ManualTimers> timers;
    // Counts the starts of tones the engine reports. key() sends Keyer messages, not Tone ones, so
    // only played sound moves it.
    int tonesOn = 0;
    AudioEngine::Unsubscribe stopCounting;

    state::LearnerStores& stores() { return *learner->stores; }

    // What the processor sends while the learner keys `patterns` (one character each; " " is
    // the end of a word).
    void key(const std::vector<std::string>& patterns) {
        // The Char event is what closes a character. Elements sent without it stay pending, which
        // a test can use by calling keyer() directly to leave a letter half keyed.
        for (const std::string& pattern : patterns) {
            if (pattern == " ") {
                keyer({KeyerEventType::Word, morse::Element::Dit});
                continue;
            }
            for (char element : pattern)
                keyer({KeyerEventType::Element,
                       element == '-' ? morse::Element::Dah : morse::Element::Dit});
            keyer({KeyerEventType::Char, morse::Element::Dit});
        }
    }
    void keyer(const KeyerEvent& event) {
        ProcessorMessage message;
        message.type = ProcessorMessageType::Keyer;
        message.event = event;
        // The message goes to the engine's listeners without a block being rendered, so tests read
        // the decoded text right after key() with no pump.
        engine->dispatch(message);
    }
    // Renders until no play is left; the tones that sounded meanwhile.
    int playOut() {
        // The difference is returned, so tones of earlier plays do not matter. The bound is 11250
        // blocks, thirty seconds at 48 kHz in blocks of 128 samples, and ends the wait if a play
        // never finishes. With a loop on, one repetition is played and no more: the pause before
        // the next runs on the manual timers, which do not move here.
        const int before = tonesOn;
        for (int i = 0; i < 30 * 48000 / 128 && engine->playsInFlight() > 0; ++i) {
            out->pump();
            engine->drain();
        }
        return tonesOn - before;
    }
    // The waits run on the manual timers, so time passes only where a test calls advance(). The
    // caller holds the result in a local, which puts its end before cleanup() resets the engine
    // and the bridge it was given.
    std::unique_ptr<FreePracticeViewModel> freePractice() {
        auto vm = std::make_unique<FreePracticeViewModel>();
        vm->setTimers(*timers);
        vm->setLearner(bridge.get());
        vm->setAudio(engine.get());
        return vm;
    }
    // A random source fixed at 0.0 makes the choice of texts repeatable. No engine is set: the
    // tests hand results to handleResult() themselves instead of keying them.
    std::unique_ptr<SendingPracticeViewModel> sendingPractice() {
        auto vm = std::make_unique<SendingPracticeViewModel>();
        vm->setTimers(*timers);
        vm->setRandom([] { return 0.0; });
        vm->setLearner(bridge.get());
        return vm;
    }

private slots:
    void init() {
        // A new folder for each test means a new database, so no progress or setting carries over.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        learner = state::openLearnerState(dir->filePath("ritmora.sqlite3").toStdString());
        bridge = std::make_unique<ritmora::state::LearnerStateBridge>(stores());
        engine = std::make_unique<AudioEngine>(audio::pumpedOutput(out), speeds);
        QVERIFY(engine->start());
        // The test object is shared by all the tests, so the count of the previous one has to be
        // dropped.
        tonesOn = 0;
        stopCounting = engine->subscribe([this](const ProcessorMessage& m) {
            if (m.type == ProcessorMessageType::Tone && m.on)
                ++tonesOn;
        });
        timers = std::make_unique<testing::ManualTimers>();
    }
    void cleanup() {
        // The order matters. The subscription ends while the engine still exists, the bridge goes
        // before the stores it was built on, and the learner's state goes before the folder
        // holding its database file, which QTemporaryDir removes.
        stopCounting();
        engine.reset();
        bridge.reset();
        learner.reset();
        dir.reset();
    }

    // --- free practice ---

    void anUnreadablePatternCountsButIsNeverPlayed() {
        auto vm = freePractice();
        // Six dits are no character: they print as "*" and count among the three characters, and
        // once more as unreadable.
        key({".", "-", "......"});
        QCOMPARE(vm->text(), QStringLiteral("ET*"));
        QCOMPARE(vm->characters(), 3);
        QCOMPARE(vm->unreadable(), 1);

        vm->toggleReplay();
        QVERIFY(vm->replaying());
        QCOMPARE(playOut(), 2); // E and T, not the six dits
        QVERIFY(!vm->replaying());

        vm->toggleLoop();
        // Unlike the replay, the loop is still on after its sound has ended. playOut() returns
        // after the first repetition, so two tones are again what is heard.
        QVERIFY(vm->looping());
        QCOMPARE(playOut(), 2);
        vm->toggleLoop();
    }

    void eightDitsEraseTheLastCharacter() {
        auto vm = freePractice();
        // C, then Q, then the error sign of eight dits. The sign takes Q away and adds nothing
        // itself, which leaves one character and not three.
        key({"-.-.", "--.-", "........"});
        QCOMPARE(vm->text(), QStringLiteral("C"));
        QCOMPARE(vm->characters(), 1);
    }

    void theRhythmCountsKeyedCharactersFromTheFifth() {
        auto vm = freePractice();
        // Four keyed characters are one short of the five needed, so a dash stands in place of a
        // figure even after a second has passed.
        key({".", ".", ".", "."});
        timers->advance(1000);
        QCOMPARE(vm->rhythm(), QStringLiteral("—"));
        // Typed characters never count.
        for (const char* c : {"A", "B", "C"})
            QVERIFY(vm->typeCharacter(QString::fromLatin1(c)));
        // With the three typed characters there are seven in the output, but still only four
        // keyed.
        QVERIFY(!vm->rhythmShown());

        // These bring the keyed characters to 25. Five characters make a word, so 25 in the minute
        // that ends below are 5 words a minute; counting the three typed ones would give 28 and a
        // different measure.
        for (int i = 0; i < 21; ++i)
            key({"-"});
        QSignalSpy refreshed(vm.get(), &FreePracticeViewModel::rhythmChanged);
        timers->advance(59000);           // a minute since the first keyed character
        QVERIFY(refreshed.count() >= 59); // the clock ticks every second
        QCOMPARE(vm->rhythm(), QStringLiteral("5"));

        // "Limpar" forgets the start: the next keyed character starts a new measurement.
        vm->clear();
        // A minute with nothing keyed after clearing. If the old start were kept, the five
        // characters below would be spread over it and the figure would fall far below 60.
        timers->advance(60000);
        key({".", ".", ".", ".", "."});
        // Five characters are one word, and 60 is one word a second: although no time passed on
        // the manual timers, the figure is reckoned as over one second and there is no division by
        // zero.
        QCOMPARE(vm->rhythm(), QStringLiteral("60")); // 5 characters in under a second
    }

    void typingAWordAndSpacePlaysTheWord() {
        auto vm = freePractice();
        vm->typeSpace(); // on an empty output: nothing added, nothing played
        QCOMPARE(vm->session()->output().size(), std::size_t(0));
        QCOMPARE(engine->playsInFlight(), std::size_t(0));

        QVERIFY(vm->typeCharacter(QStringLiteral("c")));
        QVERIFY(vm->typeCharacter(QStringLiteral("q")));
        // A character without a Morse pattern here is refused and leaves no entry, as the size of
        // 3 below shows: C, Q and the space.
        QVERIFY(!vm->typeCharacter(QStringLiteral("ç")));
        vm->typeSpace();
        const auto& output = vm->session()->output();
        QCOMPARE(output.size(), std::size_t(3));
        QCOMPARE(output[0].ch, std::string("C"));
        QVERIFY(output[0].typed);
        QCOMPARE(output[1].ch, std::string("Q"));
        QCOMPARE(output[2].ch, std::string(" "));
        QCOMPARE(playOut(), 8); // -.-. and --.-
        // The space is an entry of the output but not a character, and the typed word gives no
        // rhythm because none of it was keyed.
        QCOMPARE(vm->characters(), 2);
        QVERIFY(!vm->rhythmShown());
    }

    void theLoopLeavesThreeSecondsOfSilenceBetweenRepetitions() {
        auto vm = freePractice();
        key({"."});
        vm->toggleLoop();
        QCOMPARE(playOut(), 1);
        // The played sound already ends with the (Farnsworth) character gap at 18 and 10 wpm.
        const auto segments = morse::buildSegments("E", 18, 10);
        // The silence already at the end of the sound is part of the three seconds, so the loop
        // waits only for the rest. The bounds on the pause say that this silence lasts between 400
        // and 1000 ms.
        QVERIFY(!segments.back().on);
        const double pause = 3000 - segments.back().seconds * 1000;
        QVERIFY(pause > 2000 && pause < 2600);

        // Stops one millisecond short of the repetition and then takes that last step, which pins
        // the pause to the millisecond.
        timers->advance(std::round(pause) - 1);
        QCOMPARE(engine->playsInFlight(), std::size_t(0));
        key({"-"}); // joins in at the next repetition
        timers->advance(1);
        QCOMPARE(engine->playsInFlight(), std::size_t(1));
        // One tone for E and one for T: the repetition is built from the output as it stands when
        // the pause ends, not from what was there when the loop began.
        QCOMPARE(playOut(), 2);

        // "Limpar" during the pause: no repetition comes.
        vm->clear();
        QVERIFY(!vm->looping());
        timers->advance(10000);
        QCOMPARE(engine->playsInFlight(), std::size_t(0));
        QVERIFY(vm->empty());
    }

    void stoppingTheLoopOrLeavingStopsTheSoundAtOnce() {
        auto vm = freePractice();
        key({"-", "-", "-"});
        vm->toggleLoop();
        // Four blocks are far less than three dahs, so the play is caught in the middle of its
        // sound.
        out->pump(4);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(1));
        vm->toggleLoop(); // "Parar loop"
        // A single block is enough for the stop to take effect. Until it has been rendered and
        // drained, the play may still be counted as in flight.
        out->pump(1);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(0));

        vm->toggleLoop();
        out->pump(4);
        engine->drain();
        vm->setActive(false); // the screen was hidden
        out->pump(1);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(0));
        QVERIFY(!vm->looping());
        // Ten seconds is well past the three-second pause, so a repetition still waiting would
        // show up here.
        timers->advance(10000);
        QCOMPARE(engine->playsInFlight(), std::size_t(0));
    }

    void theSoundOfWhatWasSentIsSavedInDownloadsUnderAFreeName() {
        const QString downloads = dir->filePath("Downloads");
        QVERIFY(QDir().mkpath(downloads));
        NoShell shell;
        host::HostCommands commands(
            [&] { return std::optional<std::filesystem::path>(downloads.toStdString()); }, shell);
        practice::DownloadSaver saver(host::downloadSaver(commands));

        auto vm = freePractice();
        // Neither a saver nor any keying is there yet, and the call has to end in a reported
        // failure. The later success clears that flag again.
        vm->saveAudio();
        QVERIFY(vm->saveFailed()); // nothing sent yet
        vm->setDownloads(&saver);
        key({"-.-.", "--.-"});
        vm->saveAudio();
        QVERIFY2(!vm->saveFailed(), qPrintable(vm->saveNote()));
        // The same content saved twice must not overwrite the first file: the second takes the
        // name with "(2)".
        vm->saveAudio();
        QVERIFY(!vm->saveFailed());
        QVERIFY(vm->saveNote().endsWith(QStringLiteral("(2).wav")));

        const QStringList files = QDir(downloads).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{QStringLiteral("ritmora-pratica-livre (2).wav"),
                                     QStringLiteral("ritmora-pratica-livre.wav")}));
        // Sorted by name, the space of " (2)" comes before the dot of ".wav", so the last entry is
        // the file saved first.
        QFile wav(QDir(downloads).filePath(files.last()));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray bytes = wav.readAll();
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        // Going through quint8 first keeps bytes of 128 and above from turning negative, which
        // would fill the upper bits once they are shifted and joined.
        const auto byteAt = [&](int i) { return quint32(quint8(bytes[i])); };
        // A WAV header holds the sample rate at byte 24, lowest byte first. Three bytes cover
        // rates up to 16777215.
        QCOMPARE(byteAt(24) | byteAt(25) << 8 | byteAt(26) << 16, quint32(practice::soundFileRate));
        // CQ at 15 wpm: 44 header bytes, then two bytes a sample.
        const auto segments = morse::buildSegments("CQ", 15, 15);
        QCOMPARE(qint64(bytes.size()),
                 qint64(44 + 2 * audio::sampleCount(segments, practice::soundFileRate)));
        // Nothing lands beside the Downloads folder but the learner's database.
        for (const QString& file : QDir(dir->path()).entryList(QDir::Files))
            QVERIFY2(file.startsWith(QStringLiteral("ritmora.sqlite3")), qPrintable(file));
    }

    void withoutADownloadsFolderNothingIsWritten() {
        NoShell shell;
        // The folder is asked for through a function, and an empty answer stands for a system
        // without a Downloads folder.
        host::HostCommands commands([] { return std::optional<std::filesystem::path>(); }, shell);
        practice::DownloadSaver saver(host::downloadSaver(commands));
        auto vm = freePractice();
        vm->setDownloads(&saver);
        // Something has to be keyed first; an empty output would fail for a different reason and
        // prove nothing about the folder.
        key({"."});
        vm->saveAudio();
        QVERIFY(vm->saveFailed());
        QVERIFY(vm->saveNote().startsWith(QStringLiteral("Não foi possível salvar o áudio: ")));
    }

    // Hidden, the screen hears nothing of the keyer: what another screen keys meanwhile
    // neither prints nor counts, the hidden minute does not slow the rhythm figure, and the
    // learner's record stays byte for byte as it was.
    void keyingElsewhereLeavesAHiddenFreePracticeAsItWas() {
        // Gives the store a record to compare. Without it there might be nothing saved, and an
        // unchanged empty value would be weak evidence.
        state::recordCharResult(stores().progress, "E", true, state::Direction::Tx);
        const auto stored = [&] { return learner->persistent->get(state::keys::progress); };
        const std::optional<std::string> before = stored();
        QVERIFY(before.has_value());

        audio::KeyingTimelineModel timeline;
        auto vm = freePractice();
        vm->setKeyingTimeline(&timeline);
        key({"-.-.", "--.-", " ", "-..", "."});
        // The text and the rhythm panel have separate sources: key() reaches the decoder through
        // the engine, sound() reaches the panel through the timeline. The same text goes to both
        // so that each has something to keep.
        sound(timeline, "-.-. --.- / -.. .", 0, true);
        keyer({KeyerEventType::Element, morse::Element::Dah}); // K begun, not finished
        timers->advance(30000);
        // A snapshot of the panel's tones from before hiding; it is compared once while hidden and
        // once after the screen is shown again.
        const auto tonesBefore = spans(vm->keyingRhythm()->tones());

        vm->setActive(false);
        QVERIFY(!vm->listening());
        // The letter being keyed is closed as the keyer would have closed it.
        QCOMPARE(vm->text(), QStringLiteral("CQ DET"));
        QCOMPARE(vm->pending(), QString());
        // The word space split the text into CQ and DET, one row each. The closed T joined the
        // second word and opened no third.
        const int words = vm->teleprinter()->rowCount();
        QCOMPARE(words, 2);
        const QString rhythm = vm->rhythm();
        QCOMPARE(rhythm, QStringLiteral("2")); // 5 keyed characters in half a minute

        // Another screen keys, with its own session, for a minute.
        audio::EngineKeyerFeed elsewhere(*engine);
        audio::KeyedTextSession other(elsewhere);
        // Set up after hiding, because closing the pending letter changes the text and would
        // otherwise be counted as a change made by the other screen.
        QSignalSpy told(vm.get(), &FreePracticeViewModel::entriesChanged);
        QSignalSpy pendingTold(vm.get(), &FreePracticeViewModel::pendingChanged);
        key({".", "-", "......", " ", "-.-"});
        sound(timeline, ". - ...... / -.-", 40000, true);
        timers->advance(60000);
        // Proof that the events really were delivered: the other session printed them all, so the
        // silence of the hidden screen is its own doing.
        QCOMPARE(other.text(), std::string("ET* K"));
        QCOMPARE(told.count(), 0);
        QCOMPARE(pendingTold.count(), 0);
        QCOMPARE(vm->text(), QStringLiteral("CQ DET"));
        QCOMPARE(vm->characters(), 5);
        QCOMPARE(vm->unreadable(), 0);
        QCOMPARE(vm->teleprinter()->rowCount(), words);
        QCOMPARE(vm->rhythm(), rhythm);
        QCOMPARE(spans(vm->keyingRhythm()->tones()), tonesBefore);

        vm->setActive(true);
        QVERIFY(vm->listening());
        QCOMPARE(vm->text(), QStringLiteral("CQ DET"));
        QCOMPARE(vm->rhythm(), rhythm);
        QCOMPARE(spans(vm->keyingRhythm()->tones()), tonesBefore);
        // Shown again it hears the keyer, and only the time on view counts.
        key({"-.-"});
        QCOMPARE(vm->text(), QStringLiteral("CQ DETK"));
        timers->advance(30000);
        // Thirty seconds before hiding and thirty after make one minute, and 6 / 5 = 1.2 words a
        // minute is shown as 1. With the hidden minute counted, it would be 0.6.
        QCOMPARE(vm->rhythm(), QStringLiteral("1")); // 6 keyed characters in one minute on view
        QCOMPARE(stored(), before);
    }

    // Hidden, nothing of the screen runs: no loop, no sound, no wait and no clock tick.
    void hidingStopsTheLoopTheSoundAndEveryTimer() {
        auto vm = freePractice();
        // Five characters of one tone each: just enough for the rhythm to show and its clock to
        // run, and five tones in a repetition.
        key({".", "-", ".", "-", "."});
        QVERIFY(vm->rhythmShown());
        vm->toggleLoop();
        QCOMPARE(playOut(), 5);
        QVERIFY(vm->looping());
        QVERIFY(timers->pending() >= 2); // the loop's pause and the rhythm's clock

        QSignalSpy ticks(vm.get(), &FreePracticeViewModel::rhythmChanged);
        vm->setActive(false);
        // Hiding may itself announce a change, so the spy is emptied to count only what the clock
        // would send afterwards.
        ticks.clear();
        QVERIFY(!vm->looping());
        QCOMPARE(timers->pending(), 0);
        timers->advance(10000);
        QCOMPARE(ticks.count(), 0);
        QCOMPARE(engine->playsInFlight(), std::size_t(0));

        vm->setActive(true);
        QCOMPARE(timers->pending(), 1); // the clock again; the loop stays off
        QVERIFY(!vm->looping());
    }

    // --- sending practice ---

    void eachTenthTextRecordsTheSessionSinceThePreviousOne() {
        auto vm = sendingPractice();
        const auto sessions = [&] { return stores().progress.get()->sessions; };
        const std::vector<morse::Token> two{"C", "Q"};
        for (int i = 1; i <= 9; ++i) {
            timers->advance(1000);
            // The fields are whether the text was right, the characters read from the keying, and
            // the characters asked for. Nine texts of two characters are not yet a session.
            vm->handleResult({true, two, two});
        }
        QCOMPARE(sessions().size(), std::size_t(0));
        timers->advance(1000);
        // The tenth text completes the session, wrong as it is. Ten texts of two characters make
        // 20, and the Q read as "*" is the one miss, hence 19 of 20. Ten advances of one second
        // give its 10 seconds.
        vm->handleResult({false, {"C", "*"}, two});
        QCOMPARE(sessions().size(), std::size_t(1));
        QCOMPARE(sessions()[0].kind, std::string("transmissao"));
        QCOMPARE(sessions()[0].detail, std::string("Abreviações"));
        QCOMPARE(sessions()[0].chars, 20);
        QCOMPARE(sessions()[0].accuracy, 19.0 / 20.0);
        QCOMPARE(sessions()[0].seconds, 10);
        QCOMPARE(sessions()[0].wpm, 15.0);

        // A prosign is one token, so <SK> counts as a single character and ten of these texts make
        // 30, not 60.
        const std::vector<morse::Token> three{"K", "<SK>", "E"};
        // Changed right after a session was recorded, so the next one carries the new source
        // throughout, while the totals of the run go on.
        QVERIFY(vm->choose(practice::sending_source_kind::Ingles));
        for (int i = 11; i <= 20; ++i) {
            timers->advance(3000);
            vm->handleResult({true, three, three});
        }
        QCOMPARE(sessions().size(), std::size_t(2));
        const state::SessionEntry latest = sessions().front(); // newest first
        QCOMPARE(latest.chars, 30);                            // texts 11 to 20 only
        QCOMPARE(latest.accuracy, 1.0);
        QCOMPARE(latest.seconds, 30);
        QCOMPARE(latest.detail, std::string("Inglês"));
        QCOMPARE(vm->textsSent(), 20);
        QCOMPARE(vm->textsRight(), 19);
        // The precision covers the whole run, 19 of 20 and then 30 of 30, while each recorded
        // session has only its own ten texts.
        QCOMPARE(vm->precision(), QStringLiteral("98%")); // 49 of 50
    }

    void aWrongTextStaysAndItsCharacterCountsAsASendingFailure() {
        auto vm = sendingPractice();
        vm->setShowGuide(false);
        QVERIFY(vm->choose(practice::sending_source_kind::Livre));
        // A kind outside the list is refused and the current one stays, rather than the view model
        // falling back to the first.
        QVERIFY(!vm->choose(practice::sending_source_kind::Livre + 1));
        QCOMPARE(vm->source(), practice::sending_source_kind::Livre);
        const QString own = vm->text();
        QCOMPARE(own, QStringLiteral("CQ CQ DE QQ4ZTK K"));
        QCOMPARE(vm->precision(), QStringLiteral("—"));

        vm->handleResult({false, {"C", "*"}, {"C", "Q"}});
        // After a wrong text the learner gets the same one again; no new text is drawn.
        QCOMPARE(vm->text(), own);
        QCOMPARE(vm->precision(), QStringLiteral("50%"));
        // 2 of 3 is 66.7 %: rounded down, as every accuracy read against a mark.
        vm->handleResult({true, {"E"}, {"E"}});
        QCOMPARE(vm->precision(), QStringLiteral("66%"));
        QVERIFY(!vm->showGuide()); // the guide stays as set
        const auto chars = stores().progress.get()->chars;
        // The result is booked under the character asked for, not the one read: Q gets one failed
        // try, and nothing has to be known about "*". C, read as asked, counts as right.
        QCOMPARE(chars.at("Q").txTotal, 1);
        QCOMPARE(chars.at("Q").txOk, 0);
        QCOMPARE(chars.at("C").txOk, 1);

        // Own text of nothing but spaces leaves nothing to send, so CQ takes its place.
        vm->setOwnText(QStringLiteral("   "));
        vm->useOwnText();
        QCOMPARE(vm->text(), QStringLiteral("CQ"));
        vm->setOwnText(QStringLiteral("tu 73"));
        QCOMPARE(vm->ownText(), QStringLiteral("TU 73"));
        vm->useOwnText();
        QCOMPARE(vm->text(), QStringLiteral("TU 73"));
    }

    // --- reference ---

    void theSpecialSignsCarryTheirNames_data() {
        // Qt Test pairs this function with the one of the same name without _data and runs that
        // once per row. Column names and types must match its QFETCH lines, or the fetch fails
        // when the test runs.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::newRow("=") << "prosinais"
                           << "="
                           << "="
                           << "-...-"
                           << "BT (separador)";
        // The character keeps its angle brackets, as the key under which the card is found and
        // played, while the label shows the bare letters. For "=" above, the two are the same.
        QTest::newRow("<KN>") << "prosinais"
                              << "<KN>"
                              << "KN"
                              << "-.--."
                              << "KN (só a estação chamada)";
        QTest::newRow("<HH>") << "prosinais"
                              << "<HH>"
                              << "HH"
                              << "........"
                              << "Erro (8 pontos)";
        QTest::newRow(")") << "pontuacao"
                           << ")"
                           << ")"
                           << "-.--.-"
                           << "Fecha parênteses";
        QTest::newRow("K") << "letras"
                           << "K"
                           << "K"
                           << "-.-"
                           << "Kilo";
        QTest::newRow("5") << "numeros"
                           << "5"
                           << "5"
                           << "....."
                           << "Número 5";
    }
    void theSpecialSignsCarryTheirNames() {
        QFETCH(QString, category);
        QFETCH(QString, character);
        QFETCH(QString, label);
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        ReferenceViewModel vm;
        vm.setAudio(engine.get());
        QVERIFY(vm.choose(category));
        // Kept in one local so that begin() and end() belong to the same list and the card found
        // stays valid for the checks below.
        const auto cards = vm.cards();
        const auto card = std::find_if(cards.begin(), cards.end(),
                                       [&](const auto& c) { return c.character == character; });
        QVERIFY(card != cards.end());
        QCOMPARE(card->label, label);
        QCOMPARE(card->pattern, pattern);
        QCOMPARE(card->name, name);
    }

    void theBracketOpensOnlyUnderTheProsigns() {
        ReferenceViewModel vm;
        QVERIFY(vm.choose(QStringLiteral("pontuacao")));
        QCOMPARE(vm.cards().size(), 11);
        // "(" and KN share the pattern -.--. in Morse, so the sign is left out here and the
        // pattern appears once, as KN among the prosigns.
        for (const auto& card : vm.cards())
            QVERIFY(card.character != QStringLiteral("("));
        // An unknown category is refused, and the one chosen before stays with its cards.
        QVERIFY(!vm.choose(QStringLiteral("outros")));
        QCOMPARE(vm.category(), QStringLiteral("pontuacao"));
    }

    void aSecondCardStartsItsOwnCharacterAtOnce() {
        ReferenceViewModel vm;
        vm.setAudio(engine.get());
        QVERIFY(vm.play(QStringLiteral("A")));
        out->pump(2);
        engine->drain();
        QVERIFY(vm.play(QStringLiteral("B")));
        // The mark moves with the press itself, before another block is rendered.
        QCOMPARE(vm.playing(), QStringLiteral("B"));
        // The first play ends as the second replaces it; the mark stays on B.
        out->pump(2);
        engine->drain();
        // Only B is left in flight. The end of A has been drained by now, and it must not clear a
        // mark that already belongs to another card.
        QCOMPARE(engine->playsInFlight(), std::size_t(1));
        QCOMPARE(vm.playing(), QStringLiteral("B"));
        playOut();
        // Once B has ended by itself there is no card left to mark.
        QCOMPARE(vm.playing(), QString());
        QVERIFY(!vm.play(QStringLiteral("1"))); // not a card of the letters
    }
    // Hidden, the chart's sound stops at once and a press plays nothing; shown, it plays.
    void hidingTheReferenceStopsItsSound() {
        ReferenceViewModel vm;
        vm.setAudio(engine.get());
        QVERIFY(vm.play(QStringLiteral("Q")));
        out->pump(2);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(1));

        vm.setActive(false);
        // The mark goes at once, without waiting for the engine; the sound needs one more block to
        // stop.
        QCOMPARE(vm.playing(), QString());
        out->pump(1);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(0));
        QVERIFY(!vm.play(QStringLiteral("A")));
        QCOMPARE(engine->playsInFlight(), std::size_t(0));

        vm.setActive(true);
        QVERIFY(vm.play(QStringLiteral("A")));
        // The dit and the dah of A: being hidden has left nothing behind that would keep the chart
        // silent.
        QCOMPARE(playOut(), 2);
    }

    // --- the rhythm of the learner's keying ---

    // Played text, tones from before the run and a tone still sounding stay out; the keyed
    // ones are kept past the timeline's window; "Limpar" starts afresh.
    void onlyKeyedTonesAreCollectedAndClearingStartsAfresh() {
        audio::KeyingTimelineModel timeline;
        sound(timeline, "-.-", 0, true); // before the screen followed the timeline
        auto vm = freePractice();
        vm->setKeyingTimeline(&timeline);
        practice::KeyingRhythm& rhythm = *vm->keyingRhythm();
        QVERIFY(rhythm.tones().empty());

        sound(timeline, "-.-.", 1000, false); // the model played back
        // Q from 3000 ms, with its last dah ending at 3780. The returned time places the held tone
        // after it.
        const double end = sound(timeline, "--.-", 3000, true);
        // Pressed at 4280 and not released. Its length is still unknown, so it joins the list only
        // once it is let go below, and then with its true start.
        timeline.tone(true, end + 500, true); // still held
        const std::vector<std::pair<double, double>> q{
            {3000, 3180}, {3240, 3420}, {3480, 3540}, {3600, 3780}};
        QCOMPARE(spans(rhythm.tones()), q);
        QVERIFY(rhythm.shown());
        timeline.tone(false, end + 560, true);
        QCOMPARE(rhythm.tones().size(), std::size_t(5));
        QCOMPARE(rhythm.tones().back().startMs, end + 500);

        QSignalSpy changed(&rhythm, &practice::KeyingRhythm::changed);
        vm->clear();
        QVERIFY(rhythm.tones().empty());
        QVERIFY(!rhythm.shown());
        QVERIFY(changed.count() > 0);
        QVERIFY(rhythm.advice().isEmpty());

        // Half a minute of keyed dits: twice the timeline's window, all of them kept.
        double at = 10000;
        // A dit and its gap take 120 ms, so 250 of them fill 30 seconds.
        for (int i = 0; i < 250; ++i)
            at = sound(timeline, ".", at + unitMs, true);
        // Shows that the timeline has already dropped some of the tones. Otherwise the next line
        // would not prove that the rhythm keeps a list of its own.
        QVERIFY(timeline.timeline().tones().size() < 250);
        QCOMPARE(rhythm.tones().size(), std::size_t(250));
        QCOMPARE(rhythm.tones().front().startMs, 10000 + unitMs);
    }

    void knownGapsGiveThePanelsFigures_data() {
        QTest::addColumn<double>("characterGap");
        QTest::addColumn<double>("wordGap");
        QTest::addColumn<QStringList>("means");
        // The index is the gap divided by half a unit, rounded down: 3.0 gives 6, 2.1 gives 4 and
        // 5.6 gives 11.
        QTest::addColumn<QList<int>>("bins"); // the half unit each kind of gap falls in
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("spokenCharacterGaps");
        QTest::addColumn<QString>("adviceHas");
        // The first row is ideal keying. Each of the others shortens one kind of gap and nothing
        // else, so the advice has a single subject to name.
        QTest::newRow("on time") << 3.0 << 7.0 << QStringList{"1,0", "3,0", "7,0"}
                                 << QList<int>{2, 6, 14} << 100
                                 << "Entre letras: 8 pausas, média 3,0 unidades, ideal 3,0 "
                                    "unidades; a maioria entre 3,0 e 3,5 unidades."
                                 << "Ritmo muito bom";
        QTest::newRow("short letter gaps")
            << 2.1 << 7.0 << QStringList{"1,0", "2,1", "7,0"} << QList<int>{2, 4, 14} << 90
            << "Entre letras: 8 pausas, média 2,1 unidades, ideal 3,0 unidades; a maioria "
               "entre 2,0 e 2,5 unidades."
            << "entre letras";
        QTest::newRow("short word gap")
            << 3.0 << 5.6 << QStringList{"1,0", "3,0", "5,6"} << QList<int>{2, 6, 11} << 96
            << "Entre letras: 8 pausas, média 3,0 unidades, ideal 3,0 unidades; a maioria "
               "entre 3,0 e 3,5 unidades."
            << "palavras";
    }
    void knownGapsGiveThePanelsFigures() {
        QFETCH(double, characterGap);
        QFETCH(double, wordGap);
        QFETCH(QStringList, means);
        QFETCH(QList<int>, bins);
        QFETCH(int, score);
        QFETCH(QString, spokenCharacterGaps);
        QFETCH(QString, adviceHas);
        audio::KeyingTimelineModel timeline;
        auto vm = freePractice();
        vm->setKeyingTimeline(&timeline);
        const practice::KeyingRhythm& rhythm = *vm->keyingRhythm();
        // Set up before the keying, so that the first advice to appear is counted too.
        QSignalSpy advice(&rhythm, &practice::KeyingRhythm::adviceTopicChanged);
        Timing t;
        t.characterGap = characterGap;
        t.wordGap = wordGap;
        sound(timeline, ".--. .- .-. .. ... / .--. .- .-. .. ...", 1000, true, t);

        QVERIFY(rhythm.shown());
        QCOMPARE(rhythm.score(), score);
        QCOMPARE(rhythm.ratio(), QStringLiteral("1:3,0"));
        QCOMPARE(rhythm.marks(), QStringLiteral("ponto 60 ms · traço 180 ms"));
        const QList<practice::RhythmGapRow> gaps = rhythm.gaps();
        QCOMPARE(gaps.size(), 3);
        // In PARIS the letters have 4, 2, 3, 2 and 3 elements, so 3 + 1 + 2 + 1 + 2 = 9 gaps
        // inside letters and 4 between them. Twice that is 18 and 8, and the one word gap joins
        // the two: 27 gaps for 28 tones.
        const QList<int> counts{18, 8, 1}; // PARIS twice
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(gaps[i].mean, means[i]);
            QCOMPARE(gaps[i].count, counts[i]);
            QCOMPARE(gaps[i].counts.size(), practice::RhythmHistogram::binCount);
            // All gaps of one kind are equally long, so a single bin has to hold the full count.
            QCOMPARE(gaps[i].counts[bins[i]], counts[i]);
        }
        QCOMPARE(gaps[1].spoken, spokenCharacterGaps);
        QVERIFY2(rhythm.advice().contains(adviceHas), qPrintable(rhythm.advice()));
        QVERIFY(rhythm.spoken().startsWith(QStringLiteral("Nota de ritmo ") +
                                           QString::number(score) + QStringLiteral(" de 100.")));
        QVERIFY(rhythm.spoken().contains(spokenCharacterGaps));
        QVERIFY(rhythm.spoken().endsWith(rhythm.advice()));
        // Told when the advice first shows and when its subject changes, not once per tone.
        const int told = int(advice.count());
        QVERIFY(told >= 1);
        // The text brings 28 tones; at most four notices show that advice is not announced again
        // with every tone, which would be tiresome when read aloud.
        QVERIFY2(told <= 4, qPrintable(QString::number(told)));
    }

    // A session keeps the score of its own keying; one with too little keying has none.
    void theSendingSessionKeepsItsRhythmScore() {
        audio::KeyingTimelineModel timeline;
        auto vm = sendingPractice();
        vm->setKeyingTimeline(&timeline);
        const auto sessions = [&] { return stores().progress.get()->sessions; };
        const std::vector<morse::Token> two{"C", "Q"};
        Timing shortGaps;
        shortGaps.characterGap = 2.1;
        // Keyed before any result is handed in, so these tones belong to the first session. They
        // have the same gaps as the row of short letter gaps above, hence the same score of 90.
        double at =
            sound(timeline, ".--. .- .-. .. ... / .--. .- .-. .. ...", 1000, true, shortGaps);
        for (int i = 1; i <= 10; ++i)
            vm->handleResult({true, two, two});
        QCOMPARE(sessions().size(), std::size_t(1));
        QCOMPARE(sessions()[0].rhythm, std::optional<int>(90));

        // The next ten texts with two keyed tones only: too few to measure.
        at = sound(timeline, "..", at + 2000, true);
        for (int i = 1; i <= 10; ++i)
            vm->handleResult({true, two, two});
        QCOMPARE(sessions().size(), std::size_t(2));
        // With the newest session first, index 0 is the one of two dits. It has no score at all
        // rather than 0 or the 90 of the session before, which keeps its own.
        QCOMPARE(sessions()[0].rhythm, std::optional<int>());
        QCOMPARE(sessions()[1].rhythm, std::optional<int>(90));
        // The panel still shows the whole run.
        QVERIFY(vm->keyingRhythm()->shown());
        // The 28 tones of the first session and the 2 of the second: recording a session starts a
        // new score but does not empty the panel.
        QCOMPARE(vm->keyingRhythm()->tones().size(), std::size_t(30));
    }
};

// The guiless main sets up a QCoreApplication, so the view models run without a display. The class
// is declared in a .cpp file, so the code moc generates for it has to be included after it.
QTEST_GUILESS_MAIN(PracticeViewModelsTest)
#include "practice_view_models_test.moc"

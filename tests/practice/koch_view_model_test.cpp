// The Koch copy practice's view model over the learner's real stores (a fresh SQLite file),
// with timers run by hand and fixed random sources: which characters a lesson draws, the
// correction and what it records, the pass at 90 %, the lesson buttons, and saving the copy
// as a WAV file in a Downloads folder of the test's own.

#include "../audio/pumped_output.h"
#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "host/host_calls.h"
#include "host/host_commands.h"
#include "manual_timers.h"
#include "morse/morse_table.h"
#include "practice/qml/koch_audio.h"
#include "practice/qml/koch_view_model.h"
#include "practice/sound_file.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/progress_store.h"
#include "state/settings_store.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

using namespace ritmora;
using practice::KochViewModel;

namespace {

// Answers both calls with a fixed text and starts no program, so a test that saves a file opens no
// file manager or browser.
class NoLauncher final : public host::ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path&) override {
        return "not here";
    }
    std::optional<std::string> openInBrowser(std::string_view) override { return "not here"; }
};

// An even spread over [0, 1): a fixed sequence that still reaches every character.
text::RandomSource spread() {
    // The position is held through a shared pointer, so copies of the source continue one sequence
    // instead of each starting again. It begins 0.618, 0.236, 0.854.
    auto next = std::make_shared<double>(0.0);
    return [next] {
        *next = std::fmod(*next + 0.618034, 1.0);
        return *next;
    };
}

// The share of exactly silent samples: the gaps of a clean sound, almost none under noise.
double silentShare(const std::vector<float>& samples) {
    // Compares with exactly zero on purpose: even very faint noise makes a sample count as sound.
    const auto silent = std::count(samples.begin(), samples.end(), 0.0f);
    return samples.empty() ? 0 : double(silent) / double(samples.size());
}

// Drops order and repetition, so a test can compare which characters were drawn without knowing
// the sequence.
std::set<QChar> charactersOf(const QString& groups) {
    std::set<QChar> seen;
    for (QChar c : groups)
        if (c != ' ')
            seen.insert(c);
    return seen;
}

} // namespace

class KochViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<ritmora::state::LearnerStateBridge> bridge;
    std::unique_ptr<testing::ManualTimers> timers;
    std::unique_ptr<KochViewModel> vm;

    state::LearnerStores& stores() { return *learner->stores; }
    // Changes go through the settings store while the view model is already connected to it, so
    // the tests also depend on the view model using the new values.
    void settle(const std::function<void(state::Settings&)>& patch) {
        state::updateSettings(stores().settings, patch);
    }
    // Typing the groups with `wrong` of their characters replaced.
    QString copyWithMistakes(int wrong) {
        // Replaces the first characters and leaves blanks alone, so the groups stay aligned. K
        // becomes M and anything else becomes K, so a replacement always differs from the
        // original: "KM KK" with two mistakes gives "MK KK".
        QString copy = vm->groups();
        for (qsizetype i = 0; i < copy.size() && wrong > 0; ++i)
            if (copy[i] != ' ') {
                copy[i] = copy[i] == 'K' ? 'M' : 'K';
                --wrong;
            }
        return copy;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        learner = state::openLearnerState(dir->filePath("learner.sqlite3").toStdString());
        bridge = std::make_unique<ritmora::state::LearnerStateBridge>(stores());
        timers = std::make_unique<testing::ManualTimers>();
        vm = std::make_unique<KochViewModel>();
        vm->setTimers(*timers);
        vm->setRandom(spread());
        vm->setLearner(bridge.get());
    }
    void cleanup() {
        vm.reset();
        timers.reset();
        bridge.reset();
        learner.reset();
        dir.reset();
    }

    void lessonOneDrawsOnlyKAndMInFifteenGroupsOfFive() {
        QCOMPARE(vm->phase(), practice::koch_phase::Ready);
        QCOMPARE(vm->title(), QString("Lição 1 de 40"));
        QCOMPARE(vm->lessonCharacters(), QStringList({"K", "M"}));
        QCOMPARE(vm->newest(), QString("M"));
        vm->start();
        QCOMPARE(vm->phase(), practice::koch_phase::Playing);
        const QStringList groups = vm->groups().split(' ');
        QCOMPARE(groups.size(), 15);
        for (const QString& group : groups)
            QCOMPARE(group.size(), 5);
        QCOMPARE(charactersOf(vm->groups()), (std::set<QChar>{'K', 'M'}));
    }

    void theNewestCharacterWeighsMoreFromLessonTwo_data() {
        // Never heard, every character weighs 2.5. With K, M, U the newest U weighs 4, so a
        // draw at 0.6 of the total (5.4 of 9) passes K and M and lands on U; without that
        // extra weight it would land on M. In lesson 1, M has no extra weight: 0.6 of 5 is
        // M, 0.4 is K.
        QTest::addColumn<int>("lesson");
        // A fraction of the total weight, not a weight itself.
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("character");
        QTest::newRow("lesson 1, M without bonus") << 1 << 0.6 << "M";
        QTest::newRow("lesson 1, K") << 1 << 0.4 << "K";
        QTest::newRow("lesson 2, U with bonus") << 2 << 0.6 << "U";
        // The border between M and U is at 5/9, about 0.556. A draw of 0.55 gives 4.95 of 9; K
        // takes 2.5 and the remaining 2.45 still falls within M's 2.5.
        QTest::newRow("lesson 2, just before U") << 2 << 0.55 << "M";
    }
    void theNewestCharacterWeighsMoreFromLessonTwo() {
        QFETCH(int, lesson);
        QFETCH(double, draw);
        QFETCH(QString, character);
        settle([&](state::Settings& s) { s.kochLesson = lesson; });
        // A constant source makes every draw pick the same character, so the whole copy must be
        // that character 75 times.
        vm->setRandom([draw] { return draw; });
        vm->start();
        QCOMPARE(vm->groups().remove(' '), character.repeated(75));
    }

    void startingPlaysAndAsksForTheFocusFiftyMsLater() {
        QSignalSpy focus(vm.get(), &KochViewModel::copyFocusRequested);
        vm->start();
        // Stopping at 49 ms and then adding one pins the delay to exactly 50 ms.
        timers->advance(49);
        QCOMPARE(focus.count(), 0);
        timers->advance(1);
        QCOMPARE(focus.count(), 1);
        // Lesson buttons wait while a copy is open.
        settle([](state::Settings& s) { s.kochLesson = 5; });
        // Lesson 5 has neighbours on both sides, so the two refusals come from the open copy and
        // not from an end of the lesson list.
        QVERIFY(!vm->canGoBack());
        QVERIFY(!vm->canGoForward());
        // Calls the method directly, to show that it also refuses by itself and does not rely on a
        // disabled button.
        vm->nextLesson();
        QCOMPARE(stores().settings.get()->kochLesson, 5);
    }

    void anEmptyCopyRecordsASessionAndAFailureForEveryCharacter() {
        settle([](state::Settings& s) { s.listenWpm = 20; });
        vm->start();
        const std::string groups = vm->groups().toStdString();
        timers->advance(12400);
        vm->check();

        QCOMPARE(vm->phase(), practice::koch_phase::Result);
        QCOMPARE(vm->accuracy(), 0.0);
        QVERIFY(!vm->passed());
        QCOMPARE(vm->resultHeading(), QString("Quase lá"));
        QCOMPARE(vm->resultLine(), QString("0 de 75 caracteres. Repita até passar de 90%."));
        QVERIFY(!vm->offersNextLesson());

        const state::ProgressRecord& progress = *stores().progress.get();
        QCOMPARE(progress.sessions.size(), std::size_t(1));
        const state::SessionEntry& s = progress.sessions.front();
        QCOMPARE(s.kind, std::string("koch"));
        QCOMPARE(s.detail, std::string("Lição 1"));
        QCOMPARE(s.accuracy, 0.0);
        QCOMPARE(s.wpm, 20.0);
        QCOMPARE(s.chars, 75);
        QCOMPARE(s.seconds, 12);
        QVERIFY(s.date.ends_with("Z"));
        QCOMPARE(s.date.size(), std::size_t(24));

        int k = 0, m = 0;
        for (char c : groups) {
            k += c == 'K' ? 1 : 0;
            m += c == 'M' ? 1 : 0;
        }
        QCOMPARE(progress.chars.at("K").rxTotal, k);
        QCOMPARE(progress.chars.at("M").rxTotal, m);
        QCOMPARE(progress.chars.at("K").rxOk + progress.chars.at("M").rxOk, 0);
        QCOMPARE(progress.chars.at("K").recent, std::vector<int>(std::min(k, 20), 0));

        // A second check of the same copy records nothing more; a new copy does.
        vm->check();
        QCOMPARE(stores().progress.get()->sessions.size(), std::size_t(1));
    }

    void checkingDuringPlaybackStopsTheSound() {
        // The engine on the silent null device, which runs the processor on its own thread:
        // the copy is a minute of sound, so it is still playing when it is checked.
        audio::DefaultListeningSpeeds speeds;
        audio::AudioEngine engine(
            [](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                return std::make_unique<audio::NullOutput>();
            },
            speeds);
        vm->setAudio(&engine);
        vm->start();
        QVERIFY(vm->playing());
        QVERIFY(engine.playsInFlight() > 0);
        vm->check();
        QCOMPARE(vm->phase(), practice::koch_phase::Result);
        // The engine's "done" for the stopped play comes back from the audio thread.
        QTRY_VERIFY(!vm->playing());
        QCOMPARE(engine.playsInFlight(), std::size_t(0));
        vm->setAudio(nullptr);
    }

    // Hidden mid-copy: the sound stops at once, the focus wait is dropped, nothing is
    // recorded, and nothing plays while hidden. Back on the screen the copy is still open and
    // checking it records it once.
    void hidingStopsTheSoundAndTheWaitAndRecordsNothing() {
        audio::DefaultListeningSpeeds speeds;
        audio::PumpedOutput* out = nullptr;
        audio::AudioEngine engine(audio::pumpedOutput(out), speeds);
        vm->setAudio(&engine);
        const auto storedProgress = [&] {
            return learner->persistent->read("cw.progress.v1").text.value_or("");
        };
        state::recordCharResult(stores().progress, "K", true, state::Direction::Rx);
        const std::string before = storedProgress();

        vm->start();
        out->pump(50);
        engine.drain();
        QVERIFY(vm->playing());
        QCOMPARE(timers->pending(), 1);
        vm->setCopy("KM");

        vm->setActive(false);
        QCOMPARE(timers->pending(), 0);
        out->pump(2);
        engine.drain();
        QVERIFY(!vm->playing());
        QCOMPARE(engine.playsInFlight(), std::size_t(0));
        vm->playCharacter("K");
        vm->listenNewest();
        vm->start();
        QCOMPARE(engine.playsInFlight(), std::size_t(0));
        QCOMPARE(timers->pending(), 0);
        QCOMPARE(storedProgress(), before);

        vm->setActive(true);
        QCOMPARE(vm->phase(), practice::koch_phase::Playing);
        QCOMPARE(vm->copy(), QString("KM"));
        vm->check();
        QCOMPARE(stores().progress.get()->sessions.size(), std::size_t(1));
        vm->setAudio(nullptr);
    }

    // Hidden, the screen redraws nothing on a store change; shown again, it shows the
    // stores as they are.
    void hiddenItFollowsNoStoreAndCatchesUpOnShow() {
        QSignalSpy strip(vm.get(), &KochViewModel::stripChanged);
        QSignalSpy settingsSpy(vm.get(), &KochViewModel::settingsChanged);
        vm->setActive(false);
        settle([](state::Settings& s) { s.kochLesson = 2; });
        for (int i = 0; i < 3; ++i)
            state::recordCharResult(stores().progress, "K", true, state::Direction::Rx);
        QCOMPARE(strip.count(), 0);
        QCOMPARE(settingsSpy.count(), 0);

        vm->setActive(true);
        QCOMPARE(strip.count(), 1);
        QCOMPARE(vm->title(), QString("Lição 2 de 40"));
        QVERIFY(vm->strip().front().hasBar); // K, learned, with three recent results
        settle([](state::Settings& s) { s.kochLesson = 3; });
        QCOMPARE(vm->title(), QString("Lição 3 de 40"));
        QCOMPARE(strip.count(), 2);
    }

    void ninetyPercentPassesAndOffersTheNextLesson_data() {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("passes");
        QTest::newRow("9 of 10: exactly 90 %") << 1 << true;
        QTest::newRow("8 of 10") << 2 << false;
        QTest::newRow("all right") << 0 << true;
    }
    void ninetyPercentPassesAndOffersTheNextLesson() {
        QFETCH(int, wrong);
        QFETCH(bool, passes);
        settle([](state::Settings& s) {
            s.groupCount = 5;
            s.groupSize = 2;
        });
        vm->start();
        vm->setCopy(copyWithMistakes(wrong).toLower());
        QCOMPARE(vm->copy(), copyWithMistakes(wrong));
        vm->check();
        QCOMPARE(vm->passed(), passes);
        QCOMPARE(vm->offersNextLesson(), passes);
        QCOMPARE(vm->resultHeading(), passes ? QString("Lição vencida!") : QString("Quase lá"));
        QCOMPARE(stores().progress.get()->sessions.front().accuracy, (10 - wrong) / 10.0);

        vm->advance();
        QCOMPARE(stores().settings.get()->kochLesson, passes ? 2 : 1);
        QCOMPARE(vm->phase(), passes ? practice::koch_phase::Ready : practice::koch_phase::Result);
    }

    // Just under the mark the percentage is rounded down: 43 of 48 is 89.6 %, and the ring,
    // the spoken result and the hint must not say 90 beside "passar de 90%".
    void aResultJustUnderTheMarkShowsBelowIt_data() {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("percent");
        QTest::newRow("43 of 48") << 5 << 89;
        QTest::newRow("47 of 48") << 1 << 97;
        QTest::newRow("all 48") << 0 << 100;
        QTest::newRow("none of 48") << 48 << 0;
    }
    void aResultJustUnderTheMarkShowsBelowIt() {
        QFETCH(int, wrong);
        QFETCH(int, percent);
        settle([](state::Settings& s) {
            s.groupCount = 8;
            s.groupSize = 6;
        });
        vm->setRandom([] { return 0.1; }); // only K, so each changed letter is one mistake
        vm->start();
        vm->setCopy(copyWithMistakes(wrong));
        vm->check();
        QCOMPARE(vm->percent(), percent);
        QVERIFY(vm->resultSpoken().startsWith(QString("%1% de acerto.").arg(percent)));
        QCOMPARE(vm->passed(), percent >= 90);
    }

    void groupsTypedWithoutBlanksLoseNothing() {
        settle([](state::Settings& s) {
            s.groupCount = 5;
            s.groupSize = 2;
        });
        vm->start();
        vm->setCopy(vm->groups().remove(' '));
        vm->check();
        QCOMPARE(vm->accuracy(), 1.0);
        // The missing blanks show as gaps, not as mistakes.
        int blanks = 0;
        for (const practice::KochDiffCell& cell : vm->diff())
            blanks += cell.blank && cell.shown.isEmpty() ? 1 : 0;
        // Five groups have four gaps between them, and with the ten characters that makes the 14
        // cells checked next.
        QCOMPARE(blanks, 4);
        QCOMPARE(vm->diff().size(), 14);
    }

    void aWrongCharacterShowsWhatWasTyped() {
        settle([](state::Settings& s) {
            s.groupCount = 5;
            s.groupSize = 2;
        });
        vm->setRandom([] { return 0.1; }); // only K
        vm->start();
        vm->setCopy("KK KM KK KK KK");
        vm->check();
        QStringList marks;
        const QMetaEnum markKey = QMetaEnum::fromType<drill_widgets::copy_mark::Value>();
        for (const practice::KochDiffCell& cell : vm->diff())
            marks << (cell.blank ? QString("_")
                                 : QString::fromLatin1(markKey.valueToKey(cell.mark)) + ":" +
                                       cell.shown + cell.received);
        QCOMPARE(marks, QStringList({"Ok:K", "Ok:K", "_", "Ok:K", "Wrong:KM", "_", "Ok:K", "Ok:K",
                                     "_", "Ok:K", "Ok:K", "_", "Ok:K", "Ok:K"}));
        // A screen reader hears each mark in words; a word space says nothing.
        QCOMPARE(vm->diff()[3].spoken, QString("K, certo"));
        QCOMPARE(vm->diff()[4].spoken, QString("K, errado, digitado M"));
        QVERIFY(vm->diff()[2].spoken.isEmpty());
        QCOMPARE(vm->resultLine(),
                 QString("9 de 10 caracteres. Você pode avançar para o próximo caractere."));
    }

    void missedAndExtraCharactersAreSpokenAsSuch() {
        settle([](state::Settings& s) {
            s.groupCount = 5;
            s.groupSize = 2;
        });
        vm->setRandom([] { return 0.1; }); // only K
        vm->start();
        const QString groups = vm->groups();
        vm->setCopy(groups.chopped(2)); // the last group left out
        vm->check();
        QStringList spoken;
        for (const practice::KochDiffCell& cell : vm->diff())
            spoken << cell.spoken;
        QCOMPARE(spoken.count("K, faltou"), 2);
        QCOMPARE(spoken.count("K, certo"), 8);

        vm->start();
        vm->setCopy(vm->groups() + "M");
        vm->check();
        QCOMPARE(vm->diff().back().spoken, QString("M, a mais"));
    }

    void theLastLessonOffersNoNextOne() {
        settle([](state::Settings& s) { s.kochLesson = 40; });
        QCOMPARE(vm->lessonCharacters().size(), 41);
        QVERIFY(!vm->canGoForward());
        QVERIFY(vm->canGoBack());
        vm->start();
        vm->setCopy(vm->groups());
        vm->check();
        QVERIFY(vm->passed());
        QVERIFY(!vm->offersNextLesson());
        vm->nextLesson();
        QCOMPARE(stores().settings.get()->kochLesson, 40);
        vm->previousLesson();
        QCOMPARE(stores().settings.get()->kochLesson, 39);
        QCOMPARE(vm->phase(), practice::koch_phase::Ready);
    }

    void theStripMarksTheLessonAndShowsStrengthBars() {
        settle([](state::Settings& s) { s.kochLesson = 2; });
        // Three right of four gives the strength 0.75 expected below.
        for (bool ok : {true, true, true, false})
            state::recordCharResult(stores().progress, "K", ok, state::Direction::Rx);
        // U gets three results, so that its missing bar comes from being the newest character and
        // not from a lack of results.
        for (bool ok : {true, true, true})
            state::recordCharResult(stores().progress, "U", ok, state::Direction::Rx);
        const QList<practice::KochStripCell> strip = vm->strip();
        QCOMPARE(strip.size(), 41);
        QCOMPARE(strip[0].character, QString("K"));
        QCOMPARE(strip[0].tooltip,
                 QString("K  ") + QString::fromStdString(morse::displayPattern("-.-")));
        QVERIFY(strip[0].learned && !strip[0].newest && strip[0].hasBar);
        QCOMPARE(strip[0].strength, 0.75);
        QCOMPARE(strip[0].hue, 90);
        QVERIFY(strip[1].learned && !strip[1].hasBar); // M: no results yet
        QVERIFY(strip[2].newest && !strip[2].hasBar);  // U: the newest has none
        // Lesson 2 covers K, M and U, the indexes 0 to 2, so index 3 is the first character not
        // yet learned.
        QVERIFY(!strip[3].learned);
    }

    void savingTheCopyWritesAWavFileInTheDownloadsFolder() {
        QTemporaryDir downloadsDir;
        NoLauncher launcher;
        const std::filesystem::path folder = downloadsDir.path().toStdString();
        host::HostCommands commands([folder] { return folder; }, launcher);
        practice::DownloadSaver downloads(host::downloadSaver(commands));
        vm->setDownloads(&downloads);
        QVERIFY(!vm->canSave());

        settle([](state::Settings& s) {
            s.groupCount = 5;
            s.groupSize = 2;
        });
        vm->start();
        QVERIFY(vm->canSave());
        vm->saveAudio();
        vm->saveAudio();
        QVERIFY(!vm->saveFailed());
        const QStringList files = QDir(downloadsDir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QVERIFY(files.contains("ritmora-koch-licao-1.wav"));
        QVERIFY(vm->saveNote().startsWith("Áudio salvo em Downloads: ritmora-koch-licao-1"));
        QFile wav(downloadsDir.filePath("ritmora-koch-licao-1.wav"));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray bytes = wav.readAll();
        QVERIFY(bytes.startsWith("RIFF"));
        QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
        // "VVV = " and five groups of two at 18/10 PPM last well over three seconds.
        QVERIFY(bytes.size() > 44 + 2 * 3 * practice::soundFileRate);
    }

    // The band conditions are for the copy: it sounds through them, and so does its saved
    // file; the characters heard on their own stay clean.
    void onlyTheCopyGoesThroughTheBand() {
        audio::DefaultListeningSpeeds speeds;
        // Filled in when the engine creates its output, so that heard() can pump that output by
        // hand.
        audio::PumpedOutput* out = nullptr;
        audio::AudioEngine engine(audio::pumpedOutput(out), speeds);
        audio::BandConditions band;
        band.on = true;
        band.noise = true;
        band.snrDb = 0;
        engine.setBandConditions(band, {});
        vm->setAudio(&engine);
        // Each round makes one block of sound, lets the engine handle its pending messages and
        // keeps the block, so the result does not depend on real time or an audio thread.
        const auto heard = [&](int blocks) {
            std::vector<float> samples;
            for (int i = 0; i < blocks; ++i) {
                out->pump();
                engine.drain();
                samples.insert(samples.end(), out->lastBlock().begin(), out->lastBlock().end());
            }
            return samples;
        };

        vm->playCharacter(QStringLiteral("K"));
        // A character played alone leaves exact zeros around its tones. If the band reached it,
        // noise would fill them and the share would fall to almost nothing, as for the copy below.
        QVERIFY(silentShare(heard(200)) > 0.1);
        vm->start();
        QVERIFY(silentShare(heard(400)) < 0.01);
        vm->check();
        // These blocks are thrown away, so that the end of the stopped copy does not enter the
        // next measurement.
        heard(2);
        vm->listenNewest();
        QVERIFY(silentShare(heard(200)) > 0.1);
        vm->setAudio(nullptr);

        // A copy of the settings, so turning the band on below does not touch the store.
        state::Settings settings = *stores().settings.get();
        const std::string text = "VVV = KMKM +";
        const auto pcm = [](const std::vector<std::uint8_t>& wav) {
            std::vector<float> samples;
            // Skips the 44-byte header and joins two bytes, low one first. The cast to 16 bits
            // restores the sign: FF FF is 65535 and becomes -1. The values are not scaled, since
            // the test looks just for exact zeros.
            for (std::size_t i = 44; i + 1 < wav.size(); i += 2)
                samples.push_back(float(std::int16_t(wav[i] | wav[i + 1] << 8)));
            return samples;
        };
        QVERIFY(silentShare(pcm(practice::kochWav(text, settings))) > 0.2);
        settings.bandOn = true;
        QVERIFY(silentShare(pcm(practice::kochWav(text, settings))) < 0.01);
    }

    void aFailedSaveSaysWhyInPortuguese() {
        NoLauncher launcher;
        // The callback gives no folder, which makes the save fail without touching the disk.
        host::HostCommands commands([] { return std::nullopt; }, launcher);
        practice::DownloadSaver downloads(host::downloadSaver(commands));
        vm->setDownloads(&downloads);
        vm->start();
        vm->saveAudio();
        QVERIFY(vm->saveFailed());
        QVERIFY(vm->saveNote().startsWith("Não foi possível salvar o áudio: "));
        // Being longer than the fixed beginning shows that a reason follows it, without tying the
        // test to its wording.
        QVERIFY(vm->saveNote().size() > QString("Não foi possível salvar o áudio: ").size());
    }
};

// Runs the tests with a core application and no window system; the event loop it offers is what
// QTRY_VERIFY needs while it waits.
QTEST_GUILESS_MAIN(KochViewModelTest)
#include "koch_view_model_test.moc"

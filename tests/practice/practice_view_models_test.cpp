// The practice screens' view models over the learner's real stores (a fresh SQLite file) and
// the real engine on a pumped output: the test renders the sound block by block, and keys by
// handing the engine the keyer's messages as the processor sends them.

#include "../audio/pumped_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"
#include "audio/offline_renderer.h"
#include "host/host_calls.h"
#include "host/host_commands.h"
#include "manual_timers.h"
#include "morse/segments.h"
#include "practice/qml/download_saver.h"
#include "practice/qml/free_practice_view_model.h"
#include "practice/qml/reference_view_model.h"
#include "practice/qml/sending_practice_view_model.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/progress_store.h"
#include "state/settings_store.h"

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

} // namespace

class PracticeViewModelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<LearnerStateBridge> bridge;
    audio::DefaultListeningSpeeds speeds; // 18 and 10 wpm, as the default settings
    PumpedOutput* out = nullptr;
    std::unique_ptr<AudioEngine> engine;
    std::unique_ptr<testing::ManualTimers> timers;
    int tonesOn = 0;
    AudioEngine::Unsubscribe stopCounting;

    state::LearnerStores& stores() { return *learner->stores; }

    // What the processor sends while the learner keys `patterns` (one character each; " " is
    // the end of a word).
    void key(const std::vector<std::string>& patterns) {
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
        engine->dispatch(message);
    }
    // Renders until no play is left; the tones that sounded meanwhile.
    int playOut() {
        const int before = tonesOn;
        for (int i = 0; i < 30 * 48000 / 128 && engine->playsInFlight() > 0; ++i) {
            out->pump();
            engine->drain();
        }
        return tonesOn - before;
    }
    std::unique_ptr<FreePracticeViewModel> freePractice() {
        auto vm = std::make_unique<FreePracticeViewModel>();
        vm->setTimers(*timers);
        vm->setLearner(bridge.get());
        vm->setAudio(engine.get());
        return vm;
    }
    std::unique_ptr<SendingPracticeViewModel> sendingPractice() {
        auto vm = std::make_unique<SendingPracticeViewModel>();
        vm->setTimers(*timers);
        vm->setRandom([] { return 0.0; });
        vm->setLearner(bridge.get());
        return vm;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        learner = state::openLearnerState(dir->filePath("ritmora.sqlite3").toStdString());
        bridge = std::make_unique<LearnerStateBridge>(stores());
        engine = std::make_unique<AudioEngine>(audio::pumpedOutput(out), speeds);
        QVERIFY(engine->start());
        tonesOn = 0;
        stopCounting = engine->subscribe([this](const ProcessorMessage& m) {
            if (m.type == ProcessorMessageType::Tone && m.on)
                ++tonesOn;
        });
        timers = std::make_unique<testing::ManualTimers>();
    }
    void cleanup() {
        stopCounting();
        engine.reset();
        bridge.reset();
        learner.reset();
        dir.reset();
    }

    // --- free practice ---

    void anUnreadablePatternCountsButIsNeverPlayed() {
        auto vm = freePractice();
        key({".", "-", "......"});
        QCOMPARE(vm->text(), QStringLiteral("ET*"));
        QCOMPARE(vm->characters(), 3);
        QCOMPARE(vm->unreadable(), 1);

        vm->toggleReplay();
        QVERIFY(vm->replaying());
        QCOMPARE(playOut(), 2); // E and T, not the six dits
        QVERIFY(!vm->replaying());

        vm->toggleLoop();
        QVERIFY(vm->looping());
        QCOMPARE(playOut(), 2);
        vm->toggleLoop();
    }

    void eightDitsEraseTheLastCharacter() {
        auto vm = freePractice();
        key({"-.-.", "--.-", "........"});
        QCOMPARE(vm->text(), QStringLiteral("C"));
        QCOMPARE(vm->characters(), 1);
    }

    void theRhythmCountsKeyedCharactersFromTheFifth() {
        auto vm = freePractice();
        key({".", ".", ".", "."});
        timers->advance(1000);
        QCOMPARE(vm->rhythm(), QStringLiteral("—"));
        // Typed characters never count.
        for (const char* c : {"A", "B", "C"})
            QVERIFY(vm->typeCharacter(QString::fromLatin1(c)));
        QVERIFY(!vm->rhythmShown());

        for (int i = 0; i < 21; ++i)
            key({"-"});
        QSignalSpy refreshed(vm.get(), &FreePracticeViewModel::rhythmChanged);
        timers->advance(59000);           // a minute since the first keyed character
        QVERIFY(refreshed.count() >= 59); // the clock ticks every second
        QCOMPARE(vm->rhythm(), QStringLiteral("5"));

        // "Limpar" forgets the start: the next keyed character starts a new measurement.
        vm->clear();
        timers->advance(60000);
        key({".", ".", ".", ".", "."});
        QCOMPARE(vm->rhythm(), QStringLiteral("60")); // 5 characters in under a second
    }

    void typingAWordAndSpacePlaysTheWord() {
        auto vm = freePractice();
        vm->typeSpace(); // on an empty output: nothing added, nothing played
        QCOMPARE(vm->session()->output().size(), std::size_t(0));
        QCOMPARE(engine->playsInFlight(), std::size_t(0));

        QVERIFY(vm->typeCharacter(QStringLiteral("c")));
        QVERIFY(vm->typeCharacter(QStringLiteral("q")));
        QVERIFY(!vm->typeCharacter(QStringLiteral("ç")));
        vm->typeSpace();
        const auto& output = vm->session()->output();
        QCOMPARE(output.size(), std::size_t(3));
        QCOMPARE(output[0].ch, std::string("C"));
        QVERIFY(output[0].typed);
        QCOMPARE(output[1].ch, std::string("Q"));
        QCOMPARE(output[2].ch, std::string(" "));
        QCOMPARE(playOut(), 8); // -.-. and --.-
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
        QVERIFY(!segments.back().on);
        const double pause = 3000 - segments.back().seconds * 1000;
        QVERIFY(pause > 2000 && pause < 2600);

        timers->advance(std::round(pause) - 1);
        QCOMPARE(engine->playsInFlight(), std::size_t(0));
        key({"-"}); // joins in at the next repetition
        timers->advance(1);
        QCOMPARE(engine->playsInFlight(), std::size_t(1));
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
        out->pump(4);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(1));
        vm->toggleLoop(); // "Parar loop"
        out->pump(1);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(0));

        vm->toggleLoop();
        out->pump(4);
        engine->drain();
        vm->close(); // the screen was hidden
        out->pump(1);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(0));
        QVERIFY(!vm->looping());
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
        vm->saveAudio();
        QVERIFY(vm->saveFailed()); // nothing sent yet
        vm->setDownloads(&saver);
        key({"-.-.", "--.-"});
        vm->saveAudio();
        QVERIFY2(!vm->saveFailed(), qPrintable(vm->saveNote()));
        vm->saveAudio();
        QVERIFY(!vm->saveFailed());
        QVERIFY(vm->saveNote().endsWith(QStringLiteral("(2).wav")));

        const QStringList files = QDir(downloads).entryList(QDir::Files);
        QCOMPARE(files.size(), 2);
        QFile wav(QDir(downloads).filePath(files.first()));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray bytes = wav.readAll();
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        // CQ at 15 wpm: 44 header bytes, then two bytes a sample.
        const auto segments = morse::buildSegments("CQ", 15, 15);
        QCOMPARE(qint64(bytes.size()), qint64(44 + 2 * audio::sampleCount(segments, 48000)));
        // Nothing lands beside the Downloads folder but the learner's database.
        for (const QString& file : QDir(dir->path()).entryList(QDir::Files))
            QVERIFY2(file.startsWith(QStringLiteral("ritmora.sqlite3")), qPrintable(file));
    }

    void withoutADownloadsFolderNothingIsWritten() {
        NoShell shell;
        host::HostCommands commands([] { return std::optional<std::filesystem::path>(); }, shell);
        practice::DownloadSaver saver(host::downloadSaver(commands));
        auto vm = freePractice();
        vm->setDownloads(&saver);
        key({"."});
        vm->saveAudio();
        QVERIFY(vm->saveFailed());
        QVERIFY(vm->saveNote().startsWith(QStringLiteral("Não foi possível salvar o áudio: ")));
    }

    // --- sending practice ---

    void eachTenthTextRecordsTheSessionSinceThePreviousOne() {
        auto vm = sendingPractice();
        const auto sessions = [&] { return stores().progress.get()->sessions; };
        const QStringList two{QStringLiteral("C"), QStringLiteral("Q")};
        for (int i = 1; i <= 9; ++i) {
            timers->advance(1000);
            vm->handleResult(true, two, two);
        }
        QCOMPARE(sessions().size(), std::size_t(0));
        timers->advance(1000);
        vm->handleResult(false, {QStringLiteral("C"), QStringLiteral("*")}, two);
        QCOMPARE(sessions().size(), std::size_t(1));
        QCOMPARE(sessions()[0].kind, std::string("transmissao"));
        QCOMPARE(sessions()[0].detail, std::string("Abreviações"));
        QCOMPARE(sessions()[0].chars, 20);
        QCOMPARE(sessions()[0].accuracy, 19.0 / 20.0);
        QCOMPARE(sessions()[0].seconds, 10);
        QCOMPARE(sessions()[0].wpm, 15.0);

        const QStringList three{QStringLiteral("K"), QStringLiteral("<SK>"), QStringLiteral("E")};
        QVERIFY(vm->choose(QStringLiteral("ingles")));
        for (int i = 11; i <= 20; ++i) {
            timers->advance(3000);
            vm->handleResult(true, three, three);
        }
        QCOMPARE(sessions().size(), std::size_t(2));
        const state::SessionEntry latest = sessions().front(); // newest first
        QCOMPARE(latest.chars, 30);                            // texts 11 to 20 only
        QCOMPARE(latest.accuracy, 1.0);
        QCOMPARE(latest.seconds, 30);
        QCOMPARE(latest.detail, std::string("Inglês"));
        QCOMPARE(vm->textsSent(), 20);
        QCOMPARE(vm->textsRight(), 19);
        QCOMPARE(vm->precision(), QStringLiteral("98%")); // 49 of 50
    }

    void aWrongTextStaysAndItsCharacterCountsAsASendingFailure() {
        auto vm = sendingPractice();
        vm->setShowGuide(false);
        QVERIFY(vm->choose(QStringLiteral("livre")));
        const QString own = vm->text();
        QCOMPARE(own, QStringLiteral("CQ CQ DE QQ4ZTK K"));
        QCOMPARE(vm->precision(), QStringLiteral("—"));

        vm->handleResult(false, {QStringLiteral("C"), QStringLiteral("*")},
                         {QStringLiteral("C"), QStringLiteral("Q")});
        QCOMPARE(vm->text(), own);
        QVERIFY(!vm->showGuide()); // the guide stays as set
        const auto chars = stores().progress.get()->chars;
        QCOMPARE(chars.at("Q").txTotal, 1);
        QCOMPARE(chars.at("Q").txOk, 0);
        QCOMPARE(chars.at("C").txOk, 1);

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
        QTest::newRow("(") << "prosinais"
                           << "("
                           << "("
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
        for (const auto& card : vm.cards())
            QVERIFY(card.character != QStringLiteral("("));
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
        QCOMPARE(vm.playing(), QStringLiteral("B"));
        // The first play ends as the second replaces it; the mark stays on B.
        out->pump(2);
        engine->drain();
        QCOMPARE(engine->playsInFlight(), std::size_t(1));
        QCOMPARE(vm.playing(), QStringLiteral("B"));
        playOut();
        QCOMPARE(vm.playing(), QString());
        QVERIFY(!vm.play(QStringLiteral("1"))); // not a card of the letters
    }
};

QTEST_GUILESS_MAIN(PracticeViewModelsTest)
#include "practice_view_models_test.moc"

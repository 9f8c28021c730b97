// The composition root's wiring, over a real database file in a fresh folder and the real
// engine on the silent null device: the settings drive the keyer and the paddles, the frame
// loads over the services, the first gesture starts the audio, a sound device that fails and a
// database that cannot save are told once, the schedules follow the frame, and starting over shows
// the welcome on empty stores in the same window.

#include "../state/write_faults.h"
#include "app/app_composition.h"
#include "app/sound_notice.h"
#include "audio/device/null_output.h"
#include "audio/processor_messages.h"
#include "state/install_id.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

using namespace ritmora;

namespace {

audio::AudioEngine::OutputFactory nullDevice(int* opened = nullptr) {
    return [opened](std::string&) -> std::unique_ptr<audio::AudioOutput> {
        if (opened)
            ++*opened;
        return std::make_unique<audio::NullOutput>(48000, 128);
    };
}

// A sound device that opens and then refuses to start.
class RefusingDevice final : public audio::AudioOutput {
public:
    double sampleRate() const override { return 48000; }
    int channelCount() const override { return 2; }
    unsigned long framesPerBlock() const override { return 128; }
    bool isSilent() const override { return false; }
    std::string description() const override { return "test: refusing device"; }
    bool start(audio::CwProcessor&, std::string& error) override {
        error = "the device refused to start";
        return false;
    }
    void stop() override {}
    bool isSuspended() const override { return false; }
    void resume() override {}
};

QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QAccessible::Role accessibleRole(QQuickItem* item) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->role() : QAccessible::NoRole;
}

// What a screen reader finds under an item, in reading order: each node's role and name.
void collectTree(QAccessibleInterface* node, QList<QPair<QAccessible::Role, QString>>& into) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        into.append({child->role(), child->text(QAccessible::Name)});
        collectTree(child, into);
    }
}

// Whether the item is of the QML type `name` (the type's own, not one it derives from).
bool isOfType(const QObject* object, const char* name) {
    return object && QByteArray(object->metaObject()->className()).startsWith(name);
}

} // namespace

class AppCompositionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<app::AppComposition> composition;
    int opened = 0;

    std::filesystem::path databaseFile() const {
        return std::filesystem::path(dir->filePath("ritmora.sqlite3").toStdU16String());
    }
    void compose(audio::AudioEngine::OutputFactory output) { composeOver(databaseFile(), output); }
    void composeOver(const std::filesystem::path& file, audio::AudioEngine::OutputFactory output) {
        composition.reset();
        composition = std::make_unique<app::AppComposition>(*qApp, file, output);
    }
    QString storageNotice() const { return composition->services().notice()->message(); }
    state::LearnerStores& stores() { return *composition->learnerState().stores; }
    state::SettingsStore& settings() { return stores().settings; }
    void finishWelcome() {
        state::updateSettings(settings(), [](state::Settings& s) { s.onboarded = true; });
    }
    QQuickWindow* show() {
        QQuickWindow* window = composition->loadInterface();
        if (!window)
            return nullptr;
        window->resize(1280, 800);
        window->show();
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }
    // An item of the frame, or else of the window around it, by its object name.
    template <class T = QQuickItem>
    T* child(const char* name) {
        const QString objectName = QString::fromLatin1(name);
        if (QQuickItem* frame = composition->frame())
            if (T* found = frame->findChild<T*>(objectName))
                return found;
        return composition->window()->findChild<T*>(objectName);
    }
    QQuickItem* screenIn(const char* page) {
        QQuickItem* holder = child(page);
        return holder && !holder->childItems().isEmpty() ? holder->childItems().constFirst()
                                                         : nullptr;
    }

private slots:
    // Under with_accessibility_bridge.sh the bridge must really be on, or what it reads was
    // not checked.
    void cleanupTestCase() {
        if (qEnvironmentVariableIsSet("RITMORA_REQUIRE_ACCESSIBILITY"))
            QVERIFY(QAccessible::isActive());
    }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        opened = 0;
        compose(nullDevice(&opened));
    }
    void cleanup() {
        composition.reset();
        dir.reset();
    }

    // Nothing has started the engine, so what it would send the processor waits in order in
    // its backlog: the last message is the configuration of the latest settings. Settings
    // other than the keyer's and the tone's send nothing.
    void aSettingsChangeReconfiguresTheKeyerAndThePaddles() {
        audio::AudioEngine& engine = composition->audioEngine();
        QVERIFY(!engine.isRunning());
        QCOMPARE(engine.backlog().back().type, audio::EngineMessageType::Config);
        QCOMPARE(engine.backlog().back().config.wpm, 15.0);

        QSignalSpy labels(&composition->paddleHub(), &audio::PaddleHub::keysChanged);
        state::updateSettings(settings(), [](state::Settings& s) {
            s.keyerWpm = 28;
            s.mode = state::IambicMode::A;
            s.toneHz = 700;
            s.swapPaddles = true;
            s.dotKey = "KeyJ";
        });
        const audio::EngineMessage& last = engine.backlog().back();
        QCOMPARE(last.type, audio::EngineMessageType::Config);
        QCOMPARE(last.config.wpm, 28.0);
        QVERIFY(last.config.mode == audio::IambicMode::A);
        QCOMPARE(last.config.toneHz, 700.0);
        QCOMPARE(composition->paddleHub().toneCaption(), QStringLiteral("28 PPM"));
        QVERIFY(labels.count() >= 1);
        QCOMPARE(composition->paddleHub().dahTitle(), QStringLiteral("Traço — tecla J"));

        const std::size_t queued = engine.backlog().size();
        state::updateSettings(settings(), [](state::Settings& s) {
            s.listenWpm = 12;
            s.myCall = "PU2ABC";
        });
        QCOMPARE(engine.backlog().size(), queued);
        state::updateSettings(settings(), [](state::Settings& s) { s.wordGapUnits = 6; });
        QCOMPARE(engine.backlog().size(), queued + 1);
        QCOMPARE(engine.backlog().back().config.wordGapUnits, 6.0);

        // The new binding keys at once: J is the dot key, swapped onto the dah.
        QVERIFY(composition->paddleInput().keyDown(audio::KeyStroke{"KeyJ", {}, false, false}));
        QCOMPARE(composition->paddleInput().paddleState(), (audio::PaddleState{false, true}));
        composition->paddleInput().keyUp(audio::KeyStroke{"KeyJ", {}, false, false});
    }

    // A play on the null device sends "tone" messages; each reaches the paddles' tone lamp.
    void toneMessagesLightTheLamp() {
        std::vector<bool> lamp;
        QObject::connect(&composition->paddleHub(), &audio::PaddleHub::toneChanged,
                         [&] { lamp.push_back(composition->paddleHub().tone()); });
        bool done = false;
        composition->audioEngine().playText("EE", {}, 60, [&](const auto&) { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(lamp, (std::vector<bool>{true, false, true, false}));
    }

    // The window shows the frame: the welcome first, then the main frame with the sidebar
    // ("Seções") whose lamps follow the settings.
    void theFrameLoadsOverTheServices() {
        QQuickWindow* window = composition->loadInterface();
        QVERIFY(window);
        QVERIFY(composition->frame());
        QCOMPARE(composition->frame()->parentItem(),
                 window->property("frameHost").value<QQuickItem*>());
        QVERIFY(isOfType(child("onboardingScreen"), "OnboardingScreen"));
        QVERIFY(!child("sidebar"));

        finishWelcome();
        QQuickItem* sidebar = child("sidebar");
        QVERIFY(sidebar);
        QVERIFY(sidebar->isVisible());
        QCOMPARE(accessibleRole(sidebar), QAccessible::Grouping);
        QCOMPARE(accessibleName(sidebar), QStringLiteral("Seções"));
        QTRY_VERIFY(!child("onboardingScreen"));
        auto* ditLamp = child("ditLamp");
        QVERIFY(ditLamp);
        QCOMPARE(ditLamp->property("title").toString(), QStringLiteral("Ponto — tecla A"));
        state::updateSettings(settings(), [](state::Settings& s) { s.swapPaddles = true; });
        QCOMPARE(ditLamp->property("title").toString(), QStringLiteral("Ponto — tecla C"));
        QVERIFY(isOfType(screenIn("trailMapPage"), "TrailMapScreen"));
    }

    // "Rever boas-vindas" on the settings brings the welcome back as seen again: with no
    // callsign stored, the no-callsign switch starts on and the name field has the focus. At
    // the first start it is off.
    void theWelcomeAskedForAgainIsSeenAgain() {
        state::updateSettings(settings(), [](state::Settings& s) { s.name = "Olavo"; });
        QQuickWindow* window = show();
        QVERIFY(window);
        QQuickItem* first = child("onboardingScreen");
        QVERIFY(first);
        QCOMPARE(first->property("seenAgain").toBool(), false);
        auto* firstModel = first->property("viewModel").value<QObject*>();
        QVERIFY(firstModel);
        QCOMPARE(firstModel->property("noCallsign").toBool(), false);

        finishWelcome();
        QTRY_VERIFY(!child("onboardingScreen"));
        state::updateSettings(settings(), [](state::Settings& s) { s.onboarded = false; });
        QQuickItem* again = child("onboardingScreen");
        QVERIFY(again);
        QCOMPARE(again->property("seenAgain").toBool(), true);
        auto* model = again->property("viewModel").value<QObject*>();
        QVERIFY(model);
        QCOMPARE(model->property("noCallsign").toBool(), true);
        QCOMPARE(model->property("name").toString(), QStringLiteral("Olavo"));
        QQuickItem* nameField = child("nameField");
        QVERIFY(nameField);
        QTRY_VERIFY(window->activeFocusItem() == nameField ||
                    nameField->isAncestorOf(window->activeFocusItem()));
    }

    // Starting over: nothing happens until the caller has returned; then, in the same window,
    // the frame is made anew over stores that read empty, and the welcome shows. Only the
    // installation identifier (and keys that are not the program's) survive.
    void startingOverShowsTheWelcomeOnEmptyStores() {
        const std::string id = state::installId(*composition->learnerState().persistent);
        composition->learnerState().persistent->set("other.key", "kept");
        state::updateSettings(settings(), [](state::Settings& s) {
            s.onboarded = true;
            s.myCall = "PY2XYZ";
            s.keyerWpm = 30;
            s.dotKey = "KeyJ";
        });
        state::ProgressRecord progress;
        progress.seconds = 120;
        stores().progress.set(progress);
        stores().route.navigate({"ajustes", std::nullopt});
        QQuickWindow* window = show();
        QVERIFY(window);
        QVERIFY(isOfType(screenIn("settingsPage"), "SettingsScreen"));
        QCOMPARE(composition->paddleHub().dotKey(), QStringLiteral("KeyJ"));
        const QPointer<QQuickItem> oldFrame = composition->frame();
        const QPointer<ritmora::state::LearnerStateBridge> oldBridge =
            composition->services().learner();
        QSignalSpy learnerChanged(&composition->services(),
                                  &ritmora::app::AppServices::learnerChanged);

        composition->actions().resetAllData();
        composition->actions().resetAllData(); // asking twice starts over once
        QCOMPARE(composition->frame(), oldFrame.data());
        QTRY_VERIFY(oldFrame.isNull());

        QCOMPARE(composition->window(), window);
        QVERIFY(composition->frame());
        QVERIFY(oldBridge.isNull());
        QVERIFY(composition->services().learner());
        QCOMPARE(learnerChanged.count(), 2); // gone, then the new one
        QVERIFY(isOfType(child("onboardingScreen"), "OnboardingScreen"));
        QVERIFY(!child("sidebar"));

        QCOMPARE(*settings().get(), state::Settings{});
        QCOMPARE(*stores().progress.get(), state::ProgressRecord{});
        QCOMPARE(*stores().route.get(), state::Route{});
        QCOMPARE(composition->services().learner()->settings()->myCall(), QString());
        std::vector<std::string> programKeys;
        for (const std::string& key : composition->learnerState().persistent->keys())
            if (key.starts_with("cw."))
                programKeys.push_back(key);
        QCOMPARE(programKeys, std::vector<std::string>{"cw.install.id"});
        QCOMPARE(state::installId(*composition->learnerState().persistent), id);
        QCOMPARE(composition->learnerState().persistent->get("other.key"),
                 std::optional<std::string>("kept"));
        // What follows the settings follows the new store.
        QCOMPARE(composition->paddleHub().dotKey(), QStringLiteral("KeyA"));
        QCOMPARE(composition->audioEngine().backlog().back().config.wpm, 15.0);
        state::updateSettings(settings(), [](state::Settings& s) { s.keyerWpm = 22; });
        QCOMPARE(composition->paddleHub().toneCaption(), QStringLiteral("22 PPM"));

        // The new frame works: finishing the welcome shows the main frame.
        finishWelcome();
        QVERIFY(child("sidebar"));
    }

    void theFirstPointerPressStartsTheAudio() {
        QQuickWindow* window = show();
        QVERIFY(window);
        QVERIFY(!composition->audioEngine().isRunning());
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(700, 400));
        QVERIFY(composition->audioEngine().isRunning());
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(700, 400));
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(opened, 1);
    }

    void theFirstKeyPressStartsTheAudio() {
        QQuickWindow* window = show();
        QVERIFY(window);
        QVERIFY(!composition->audioEngine().isRunning());
        QTest::keyClick(window, Qt::Key_Shift);
        QVERIFY(composition->audioEngine().isRunning());
        QCOMPARE(opened, 1);
    }

    // A device that will not start: the program goes on silently, keying still works, and
    // the learner is told once, in a banner that takes the focus once the gesture that started
    // the sound is over (here Tab, which moves on as usual, from the restored screen to its first
    // control) and gives it back when dismissed.
    void aFailedSoundDeviceIsToldOnce() {
        compose([](std::string&) -> std::unique_ptr<audio::AudioOutput> {
            return std::make_unique<RefusingDevice>();
        });
        finishWelcome();
        QQuickWindow* window = show();
        QVERIFY(window);
        auto* banner = child("soundNotice");
        QVERIFY(banner);
        QVERIFY(!banner->isVisible());

        QTest::keyClick(window, Qt::Key_Tab); // the first gesture
        QVERIFY(composition->audioEngine().isSilent());
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(composition->soundNotice().message(), QString::fromUtf8(app::noSoundDeviceNotice));
        QCOMPARE(accessibleRole(banner), QAccessible::AlertMessage);
        QCOMPARE(accessibleName(banner), QString::fromUtf8(app::noSoundDeviceNotice));
        QVERIFY(banner->isAncestorOf(window->activeFocusItem()));

        std::string elements;
        const auto unsubscribe =
            composition->audioEngine().onKeyer([&](const audio::KeyerEvent& e) {
                if (e.type == audio::KeyerEventType::Element)
                    elements += char(e.element);
            });
        QVERIFY(composition->paddleInput().keyDown(audio::KeyStroke{"KeyA", {}, false, false}));
        QTRY_VERIFY(elements.size() >= 2);
        composition->paddleInput().keyUp(audio::KeyStroke{"KeyA", {}, false, false});

        QTest::keyClick(window, Qt::Key_Space); // "Entendi"
        QTRY_VERIFY(!banner->isVisible());
        QQuickItem* focused = window->activeFocusItem();
        QVERIFY(focused && screenIn("trailMapPage")->isAncestorOf(focused));
        QCOMPARE(accessibleName(focused), QStringLiteral("Começar: As letras"));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(900, 500));
        composition->paddleInput().keyDown(audio::KeyStroke{"KeyC", {}, false, false});
        composition->paddleInput().keyUp(audio::KeyStroke{"KeyC", {}, false, false});
        QCoreApplication::processEvents();
        QCOMPARE(composition->soundNotice().message(), QString());
        unsubscribe();
    }

    // A database the learner's changes cannot reach: opened read-only, it is told at start
    // and the learner's data shows; a disk that fills during the run is told when a change
    // fails. Either is told once, and the changes stand for the run.
    void aDatabaseThatCannotSaveIsToldOnce() {
        const std::filesystem::path file = databaseFile();
        const std::string fileText = QString::fromStdU16String(file.u16string()).toStdString();
        finishWelcome();
        composition.reset();
        {
            state::testing::ReadOnlyFile readOnly(file);
            QVERIFY(readOnly.inPlace());
            compose(nullDevice());
        }
        QVERIFY2(storageNotice().startsWith(
                     QString::fromStdString("Não foi possível salvar os dados em " + fileText +
                                            ": o arquivo só pode ser lido")),
                 qPrintable(storageNotice()));
        QVERIFY(settings().get()->onboarded);
        const QString told = storageNotice();
        state::updateSettings(settings(), [](state::Settings& s) { s.keyerWpm = 31; });
        QCOMPARE(settings().get()->keyerWpm, 31);
        QCoreApplication::processEvents();
        QCOMPARE(storageNotice(), told);
        composition.reset();
        QCOMPARE(state::openLearnerState(file)->stores->settings.get()->keyerWpm, 15);

        const std::filesystem::path diskFolder = file.parent_path() / "disk";
        state::testing::FullDisk disk(diskFolder, "256k");
        if (!disk.mounted())
            QSKIP("mounting a tmpfs needs root");
        composeOver(diskFolder / "ritmora.sqlite3", nullDevice());
        QCOMPARE(storageNotice(), QString());
        disk.fill();
        state::updateSettings(settings(), [](state::Settings& s) { s.myCall = "PY2XYZ"; });
        QTRY_VERIFY2(storageNotice().contains(QStringLiteral("o disco está cheio")),
                     qPrintable(storageNotice()));
        QVERIFY(storageNotice().startsWith(QStringLiteral("Não foi possível salvar")));
        composition->services().notice()->dismiss();
        state::updateSettings(settings(), [](state::Settings& s) { s.name = "Ana"; });
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(storageNotice(), QString());
        QCOMPARE(settings().get()->myCall, std::string("PY2XYZ"));
        composition.reset();
    }

    // The schedules start a while after the frame has drawn and stop when it goes: at a restart
    // (and start again with the new frame) and at the end.
    void schedulesFollowTheFrame() {
        composition->setScheduleDelay(300);
        QStringList log;
        composition->schedules().add([&log]() -> app::Schedules::Stop {
            log << "start";
            return [&log] { log << "stop"; };
        });
        QQuickWindow* window = composition->loadInterface();
        QVERIFY(window);
        QVERIFY(log.isEmpty());
        window->resize(800, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100); // drawn, and the delay not yet over
        QVERIFY(log.isEmpty());
        QTRY_COMPARE(log, QStringList{"start"});
        composition->resetAllData();
        QCOMPARE(log, (QStringList{"start", "stop"}));
        QTRY_COMPARE(log, (QStringList{"start", "stop", "start"}));
        composition.reset();
        QCOMPARE(log, (QStringList{"start", "stop", "start", "stop"}));
    }

    // A screen is told it is shown only while it is on view: another page, or the welcome shown
    // again over the frame, hides it, and it hears of it.
    void aScreenBehindTheWelcomeOrAnotherPageIsNotShown() {
        finishWelcome();
        stores().route.navigate({"livre", std::nullopt});
        QVERIFY(show());
        QQuickItem* practice = screenIn("freePracticePage");
        QVERIFY(practice);
        QTRY_COMPARE(practice->property("shown").toBool(), true);

        state::updateSettings(settings(), [](state::Settings& s) { s.onboarded = false; });
        QTRY_VERIFY(child("onboardingScreen"));
        QCOMPARE(practice->property("shown").toBool(), false);
        finishWelcome();
        QTRY_COMPARE(practice->property("shown").toBool(), true);

        stores().route.navigate({"ajustes", std::nullopt});
        QCOMPARE(practice->property("shown").toBool(), false);
    }

    // Every navigation brings the content area back to its top.
    void navigatingScrollsTheContentToItsTop() {
        finishWelcome();
        QVERIFY(show());
        auto* content = child<QQuickItem>("contentFlickable");
        QVERIFY(content);
        content->setProperty("contentY", 240);
        stores().route.navigate({"ajustes", std::nullopt});
        QCOMPARE(content->property("contentY").toDouble(), 0.0);
        content->setProperty("contentY", 120);
        stores().route.navigate({"ajustes", std::nullopt}); // the route already shown
        QCOMPARE(content->property("contentY").toDouble(), 0.0);
    }

    // Page Down and Page Up that the screen leaves scroll it, within its height.
    void pageKeysScrollTheScreen() {
        finishWelcome();
        QQuickWindow* window = show();
        QVERIFY(window);
        auto* content = child<QQuickItem>("contentFlickable");
        QQuickItem* screen = screenIn("trailMapPage");
        QVERIFY(content && screen);
        screen->setImplicitHeight(3000);
        screen->forceActiveFocus();
        const double view = content->height();
        QTest::keyClick(window, Qt::Key_PageDown);
        QCOMPARE(content->property("contentY").toDouble(), view * 0.85);
        QTest::keyClick(window, Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(content->property("contentY").toDouble(), view * 0.85);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(window, Qt::Key_PageDown);
        QCOMPARE(content->property("contentY").toDouble(), 3000 - view);
        QTest::keyClick(window, Qt::Key_PageUp);
        QCOMPARE(content->property("contentY").toDouble(), 3000 - view - view * 0.85);
    }

    // The sidebar as a screen reader reads it: the brand, then headings and buttons named as
    // shown, the paddle lamps and the credits; no icon, ring or mark of its own.
    void theSidebarAsAScreenReaderReadsIt() {
        finishWelcome();
        QQuickWindow* window = show();
        QVERIFY(window);
        QList<QPair<QAccessible::Role, QString>> tree;
        collectTree(QAccessible::queryAccessibleInterface(child("sidebar")), tree);
        QStringList headings, buttons, texts;
        for (const auto& [role, name] : tree) {
            QVERIFY2(role != QAccessible::Graphic, qPrintable(name));
            if (role == QAccessible::Heading)
                headings << name;
            else if (role == QAccessible::Button)
                buttons << name;
            else if (role == QAccessible::StaticText)
                texts << name;
        }
        QCOMPARE(texts.mid(0, 2), (QStringList{"Ritmora", "Sem indicativo"}));
        QCOMPARE(texts.last(), QStringLiteral("Criado por Olavo Quintreli"));
        QCOMPARE(headings, (QStringList{"Trilha", "Bônus", "Prática"}));
        QCOMPARE(buttons,
                 (QStringList{"Ranking", "Mapa da trilha", "As letras", "Os números",
                              "Códigos úteis", "Código Q", "Sinais e prosinais", "Prova final",
                              "Abreviações", "Prática livre", "Cópia (Koch)", "Transmissão",
                              "Simulador de QSO", "Ferramentas", "v0.7.1"}));
    }

    // At start the restored screen has the focus: the first Tab is on its first control. From
    // there Shift+Tab goes back through the sidebar's entries from the last, and Tab forward
    // again through them in their order, each a button named by its label with a visible focus
    // ring, then the version button, then back to the screen's first control.
    void tabFollowsTheReadingOrder() {
        finishWelcome();
        stores().route.navigate({"ajustes", std::nullopt});
        QQuickWindow* window = show();
        QVERIFY(window);
        const QStringList entries = {"Ranking",
                                     "Mapa da trilha",
                                     "As letras",
                                     "Os números",
                                     "Códigos úteis",
                                     "Código Q",
                                     "Sinais e prosinais",
                                     "Prova final",
                                     "Abreviações",
                                     "Prática livre",
                                     "Cópia (Koch)",
                                     "Transmissão",
                                     "Simulador de QSO",
                                     "Ferramentas",
                                     "Referência",
                                     "Progresso",
                                     "Ajustes",
                                     "Sobre",
                                     "v0.7.1"};
        QQuickItem* sidebar = child("sidebar");
        QQuickItem* settingsScreen = screenIn("settingsPage");
        QVERIFY(settingsScreen);
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* first = window->activeFocusItem();
        QVERIFY(first && settingsScreen->isAncestorOf(first));
        QCOMPARE(accessibleName(first), QStringLiteral("A — trocar"));

        const auto sidebarStop = [&](QStringList& seen) {
            QQuickItem* focused = window->activeFocusItem();
            QVERIFY(focused && sidebar->isAncestorOf(focused));
            QCOMPARE(accessibleRole(focused), QAccessible::Button);
            seen << accessibleName(focused);
            auto* ring = focused->findChild<QQuickItem*>(QStringLiteral("focusRing"));
            QVERIFY2(ring && ring->property("shown").toBool(), qPrintable(seen.back()));
        };
        QStringList back;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
            sidebarStop(back);
            if (QTest::currentTestFailed())
                return;
        }
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, entries);

        QStringList forward{accessibleName(window->activeFocusItem())};
        for (qsizetype i = 1; i < entries.size(); ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            sidebarStop(forward);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(forward, entries);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), first);
    }

    // The default-action key sees what the paddles leave: with Enter bound to a paddle it
    // keys, and only otherwise presses the screen's default button.
    void enterBoundToAPaddleKeys() {
        finishWelcome();
        QQuickWindow* window = show();
        QVERIFY(window);
        QQmlComponent component(qmlEngine(composition->frame()));
        component.setData(
            "import QtQuick\nimport Ritmora.Controls\n"
            "Item { property int presses: 0\n"
            "  AppButton { text: \"OK\"; enterPriority: 2; onClicked: ++parent.presses } }",
            QUrl());
        std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(screen, qPrintable(component.errorString()));
        screen->setParentItem(window->contentItem());
        composition->defaultActionKey().setScope(screen.get());
        state::updateSettings(settings(), [](state::Settings& s) { s.dotKey = "Enter"; });

        const auto enter = [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, {}, 36, 0, 0, QStringLiteral("\r"));
            QCoreApplication::sendEvent(window, &press);
            const bool down = composition->paddleInput().paddleState().dot;
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, {}, 36, 0, 0,
                              QStringLiteral("\r"));
            QCoreApplication::sendEvent(window, &release);
            QCoreApplication::processEvents();
            return down;
        };
        QVERIFY(enter());
        QCOMPARE(screen->property("presses").toInt(), 0);
        state::updateSettings(settings(), [](state::Settings& s) { s.dotKey = "KeyA"; });
        QVERIFY(!enter());
        QCOMPARE(screen->property("presses").toInt(), 1);
    }
};

QTEST_MAIN(AppCompositionTest)
#include "app_composition_test.moc"

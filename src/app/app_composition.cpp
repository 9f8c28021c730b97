#include "app/app_composition.h"

#include "app/accessible_item_states.h"
#include "app/sound_notice.h"
#include "app/storage_notice.h"
#include "audio/decoder/qml/engine_keyer_feed.h"
#include "build_settings.h"
#include "course/qml/learner_trail.h"
#include "host/host_calls.h"
#include "online/client/usage_ping.h"
#include "state/reset_all_data.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <optional>
#include <string>

// The QML modules are static plugins compiled into the program.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_KeyingPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_SetupPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_CoursePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DrillWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_PersonalPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_PracticePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ExamPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AboutPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_OnlinePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ProgressPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AppPlugin)

namespace ritmora::app {

namespace {

host::UpdateClientSettings updateSettings() {
    return {{std::begin(build::updateManifestAddresses), std::end(build::updateManifestAddresses)},
            build::updatePublicKey,
            build::version};
}

// The host commands with the update commands running on `tasks`.
host::HostCommands* offeringUpdates(host::HostCommands& commands, host::UpdateTasks& tasks) {
    commands.setUpdateTasks(&tasks);
    return &commands;
}

std::string pathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// What the learner is told at start about the database that was opened.
QString noticeOf(state::LearnerState& learnerState, const std::filesystem::path& databaseFile) {
    const auto movedAside = learnerState.persistent->takeMovedAside();
    std::string notice = storageNotice(
        movedAside ? std::optional(pathText(*movedAside)) : std::nullopt,
        learnerState.persistent->isPersistent(), pathText(databaseFile),
        learnerState.stores->takeDamagedRecords(), learnerState.stores->takeUnreadableRecords());
    // A file opened read-only is known now, before the learner changes anything.
    if (const auto fault = learnerState.persistent->takeSaveFault())
        notice = withNotice(notice, cannotSaveNotice(*fault, pathText(databaseFile)));
    return QString::fromStdString(notice);
}

// The database waits only briefly for a lock another program holds and tries again on the
// interface's timers.
state::SqliteKeyValueStore::Options storeOptions(state::RetryTimer& retries) {
    state::SqliteKeyValueStore::Options options;
    options.retryTimer = &retries;
    return options;
}

} // namespace

AppComposition::AppComposition(QGuiApplication& app, const std::filesystem::path& databaseFile,
                               audio::AudioEngine::OutputFactory openOutput)
    : storeRetries_(timing::realTimers())
    , learnerState_(state::openLearnerState(databaseFile, storeOptions(storeRetries_)))
    , startupNotice_(noticeOf(*learnerState_, databaseFile))
    , listeningSpeeds_(*learnerState_)
    , audioEngine_(std::move(openOutput), listeningSpeeds_)
    , paddleKeys_(*learnerState_)
    , enginePaddles_(audioEngine_)
    , paddleInput_(enginePaddles_, paddleKeys_.paddleKeys())
    , defaultActionKey_(shell::installDefaultActionKey(app))
    , paddleFilter_(audio::installPaddleListeners(app, paddleInput_))
    // After the paddle keys' filter, so it sees a key press before the paddles take it.
    , firstGesture_(app, [this] { audioEngine_.start(); })
    , paddleHub_(paddleInput_, paddleKeys_, *paddleFilter_)
    , actions_([this] { resetAllData(); })
    , learnerBridge_(std::make_unique<state::LearnerStateBridge>(*learnerState_->stores))
    , services_({audioEngine_, paddleHub_, keyingTimeline_, startupNotice_, soundNotice_},
                learnerBridge_.get())
    , shellLauncher_(host::createSystemShellLauncher())
    , hostCommands_(&host::systemDownloadsFolder, *shellLauncher_)
    , downloadSaver_(host::downloadSaver(hostCommands_))
    , certificateServices_(
          host::downloadSaver(hostCommands_),
          [this](const std::string& path) { host::revealPath(hostCommands_, path); },
          *learnerState_->persistent)
    , updateClient_(updateSettings())
    , updateNotifier_(offeringUpdates(hostCommands_, updateClient_))
    , serviceClient_(online::buildServiceBaseUrl())
    , onlineContext_{serviceClient_,
                     *learnerState_,
                     perRunStore_,
                     windowVisibility_,
                     &timing::realTimers(),
                     online::systemRandom(),
                     online::systemUtcOffset(),
                     build::version}
    , ranking_(onlineContext_,
               [this] { return course::LearnerTrail::of(*learnerBridge_).shared(); })
    , survey_(onlineContext_)
    , onlineServices_(onlineContext_, ranking_, survey_) {
    // The learner's trail follows the settings before any screen does.
    course::LearnerTrail::of(*learnerBridge_);
    // The online schedules, started five seconds after the frame's first frame.
    schedulesDelay_.setSingleShot(true);
    schedulesDelay_.setInterval(5000);
    QObject::connect(&schedulesDelay_, &QTimer::timeout, [this] { schedules_.startAll(); });
    schedules_.add([this] { return online::startUsagePing(onlineContext_); });
    schedules_.add([this] { return survey_.startSurveySchedule(); });
    schedules_.add([this] { return ranking_.startRankingSync(); });
    // Update checks: 800 ms after the first frame, then on their own schedule, and when the
    // window comes back after a while. The schedule lasts the whole run (a start over only
    // stops following the window until the new frame is up).
    schedules_.add([this]() -> Schedules::Stop {
        updateNotifier_.startUpdateSchedule();
        if (!window_)
            return [] {};
        const auto follow = [this] {
            updateNotifier_.focusOrVisibilityChanged(window_ && window_->isVisible() &&
                                                     window_->visibility() != QWindow::Minimized);
        };
        QMetaObject::Connection focus =
            QObject::connect(window_, &QWindow::activeChanged, window_, [this, follow] {
                if (window_->isActive())
                    follow();
            });
        QMetaObject::Connection shown =
            QObject::connect(window_, &QWindow::visibilityChanged, window_, follow);
        return [focus, shown] {
            QObject::disconnect(focus);
            QObject::disconnect(shown);
        };
    });
    // The tone lamp follows every "tone" message, from the paddles and from playback alike.
    QObject::connect(&audioEngine_, &audio::AudioEngine::toneLampChanged, &paddleHub_,
                     [this] { paddleHub_.setToneLit(audioEngine_.toneLamp()); });
    // The engine goes on silently by itself; the learner is told why nothing sounds. The
    // notice takes the keyboard focus, so it waits until the gesture that started the sound
    // has been delivered: that key press must not land on the notice's button.
    QObject::connect(
        &audioEngine_, &audio::AudioEngine::deviceFailed, &soundNotice_,
        [this] { soundNotice_.show(QString::fromUtf8(noSoundDeviceNotice)); },
        Qt::QueuedConnection);
    stopFeedingTimeline_ = audio::followEngine(audioEngine_, keyingTimeline_);
    watchSettings();
    watchSaveFaults(databaseFile);
}

void AppComposition::watchSaveFaults(const std::filesystem::path& databaseFile) {
    // The fault is met inside a store's change, while its subscribers run: the notice shows
    // on the next turn of the event loop.
    learnerState_->persistent->onSaveFault([this, file = pathText(databaseFile)] {
        QMetaObject::invokeMethod(
            &startupNotice_,
            [this, file] {
                if (const auto fault = learnerState_->persistent->takeSaveFault())
                    startupNotice_.show(QString::fromStdString(withNotice(
                        startupNotice_.message().toStdString(), cannotSaveNotice(*fault, file))));
            },
            Qt::QueuedConnection);
    });
}

AppComposition::~AppComposition() {
    // The store's last writes at closing come after the notice is gone.
    learnerState_->persistent->onSaveFault(nullptr);
    dropFrame();
    qmlEngine_.reset();
    stopFollowingSettings_();
    stopFeedingTimeline_();
}

void AppComposition::watchSettings() {
    followSettings();
    stopFollowingSettings_ =
        learnerState_->stores->settings.subscribe([this] { followSettings(); });
}

void AppComposition::followSettings() {
    const state::Settings& settings = *learnerState_->stores->settings.get();
    paddleHub_.keysUpdated();
    paddleHub_.setKeyerWpm(settings.keyerWpm);
    // Band conditions, and the second station's list, only when they change.
    audio::BandSetup band = practice::copyingBand(settings);
    if (band.conditions != bandConditions_ || band.interference != bandInterference_) {
        bandConditions_ = band.conditions;
        bandInterference_ = band.interference;
        audioEngine_.setBandConditions(band.conditions, std::move(band.interference));
    }
    // Only a change of the keyer's and the tone's own settings reaches the engine.
    const audio::CwConfig config = keyerConfigOf(settings);
    if (keyerConfig_ == config)
        return;
    keyerConfig_ = config;
    audioEngine_.configure(config);
}

QQuickWindow* AppComposition::loadInterface() {
    installAccessibleItemStates();
    qmlEngine_ = std::make_unique<QQmlApplicationEngine>();
    qmlEngine_->addImportPath(QStringLiteral("qrc:/"));
    qmlEngine_->setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&services_)}});
    // Qt 6.4 has no loadFromModule: the module's main file by its resource path.
    qmlEngine_->load(QUrl(QStringLiteral("qrc:/Ritmora/App/Main.qml")));
    if (qmlEngine_->rootObjects().isEmpty())
        return nullptr;
    window_ = qobject_cast<QQuickWindow*>(qmlEngine_->rootObjects().constFirst());
    if (window_) {
        // Hidden or minimised, the window asks the schedules for nothing.
        const auto follow = [this](QWindow::Visibility visibility) {
            windowVisibility_.setVisible(visibility != QWindow::Hidden &&
                                         visibility != QWindow::Minimized);
        };
        follow(window_->visibility());
        QObject::connect(window_, &QWindow::visibilityChanged, window_, follow);
    }
    if (!window_ || !showFrame())
        return nullptr;
    return window_;
}

bool AppComposition::showFrame() {
    auto* host = window_->property("frameHost").value<QQuickItem*>();
    if (!host)
        return false;
    QQmlComponent component(qmlEngine_.get(),
                            QUrl(QStringLiteral("qrc:/Ritmora/Shell/AppShell.qml")));
    // Qt 6.4 dereferences a null pointer when a component that failed to load is given initial
    // properties: its errors are shown and the frame is not made.
    if (component.isError()) {
        for (const QQmlError& error : component.errors())
            qWarning().noquote() << error.toString();
        return false;
    }
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("learner"), QVariant::fromValue(learnerBridge_.get())},
         {QStringLiteral("audio"), QVariant::fromValue(&audioEngine_)},
         {QStringLiteral("paddles"), QVariant::fromValue(&paddleHub_)},
         {QStringLiteral("keyingTimeline"), QVariant::fromValue(&keyingTimeline_)},
         {QStringLiteral("certificateServices"), QVariant::fromValue(&certificateServices_)},
         {QStringLiteral("actions"), QVariant::fromValue(&actions_)},
         {QStringLiteral("downloads"), QVariant::fromValue(&downloadSaver_)},
         {QStringLiteral("updates"), QVariant::fromValue(&updateNotifier_)},
         {QStringLiteral("online"), QVariant::fromValue(&onlineServices_)},
         {QStringLiteral("defaultActionKey"), QVariant::fromValue(defaultActionKey_.get())}});
    auto* frame = qobject_cast<QQuickItem*>(made);
    if (!frame) {
        for (const QQmlError& error : component.errors())
            qWarning().noquote() << error.toString();
        delete made;
        return false;
    }
    QQmlEngine::setObjectOwnership(frame, QQmlEngine::CppOwnership);
    frame->setParentItem(host);
    frame_.reset(frame);
    // The schedules start a while after the frame has drawn: their first requests bring up the
    // network stack (its threads, the proxy lookup, TLS), which the learner's first seconds do
    // not need. frameSwapped may be queued several times before the first is handled: the
    // delay starts once.
    startSchedulesOnFrame_ = QObject::connect(
        window_, &QQuickWindow::frameSwapped, window_,
        [this] {
            QObject::disconnect(startSchedulesOnFrame_);
            schedulesDelay_.start();
        },
        Qt::QueuedConnection);
    return true;
}

void AppComposition::dropFrame() {
    QObject::disconnect(startSchedulesOnFrame_);
    schedulesDelay_.stop();
    schedules_.stopAll();
    frame_.reset();
}

void AppComposition::resetAllData() {
    // Everything over the old stores goes first: the frame with its screens and view models
    // (which may still write as they go), then the bridge and the subscriptions.
    dropFrame();
    services_.setLearner(nullptr);
    learnerBridge_.reset();
    stopFollowingSettings_();
    state::resetAllData(*learnerState_->persistent, [this] { learnerState_->rebuildStores(); });
    learnerBridge_ = std::make_unique<state::LearnerStateBridge>(*learnerState_->stores);
    course::LearnerTrail::of(*learnerBridge_);
    services_.setLearner(learnerBridge_.get());
    watchSettings();
    if (window_)
        showFrame();
}

} // namespace ritmora::app

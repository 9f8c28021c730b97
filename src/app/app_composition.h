#pragma once
// The composition root: builds the learner's state, the audio engine, the paddles, the
// keying timeline and the interface's services once, wires them together and loads the
// interface over them. main() keeps only the options, the window and the diagnostics.
//
// How a screen reaches C++ (every later screen copies this): by required properties only.
// The composition root makes the main window with one typed object, `AppServices`, as its
// required property `app`, and the application frame (`AppShell`) over the parts it needs as
// its required properties; each screen and control declares the parts it uses as typed
// required properties (`required property Paddles paddles`) and its parent passes them down.
// C++ types that need a part take it the same way (`KeyedTextSession { engine: ... }`). There
// are no singletons holding program state, no context properties and no lookups on the QML
// engine: qmllint sees every type and a test builds a screen over parts of its own. Only
// stateless helpers (Theme, MorseText) are QML singletons.
//
// The start-up duties live here, in one place: the keyer configuration (at start and on every
// change of its six settings), the audio start on the first pointer press and the first key
// press, the paddle keys and the default-action key for the whole application, the notice
// when no sound device works, and the background schedules, started after the interface's
// first frame and stopped when it goes.
//
// Starting over (`AppActions.resetAllData`) keeps the window, the engine and the paddles: the
// frame goes, the learner's keys are erased, the stores and everything that holds their
// records are made anew, and a new frame is made over them, so the welcome shows again.
//
// Interface thread only.

#include "app/first_gesture_start.h"
#include "app/qml/app_services.h"
#include "app/qml/startup_notice.h"
#include "app/schedules.h"
#include "app/settings_adapters.h"
#include "app/store_retry_timer.h"
#include "audio/cw_config.h"
#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/engine_paddle_sink.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"
#include "exam/qml/certificate_services.h"
#include "host/host_commands.h"
#include "host/host_platform.h"
#include "host/update/update_client.h"
#include "online/client/online_context.h"
#include "online/client/ranking_service.h"
#include "online/client/survey_service.h"
#include "online/qml/online_services.h"
#include "practice/copying_band.h"
#include "practice/qml/download_saver.h"
#include "shell/about/update_notifier.h"
#include "shell/qml/default_action_filter.h"
#include "state/bridge/app_actions.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/memory_key_value_store.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QGuiApplication;
class QQmlApplicationEngine;
class QQuickItem;

namespace ritmora::app {

class AppComposition {
public:
    // The learner's state comes from `databaseFile` (made, or replaced when damaged); the
    // engine opens its output with `openOutput` on the first gesture, paddle or play. The
    // paddle keys and the default-action key are handled for the whole of `app` from now on.
    AppComposition(QGuiApplication& app, const std::filesystem::path& databaseFile,
                   audio::AudioEngine::OutputFactory openOutput);
    ~AppComposition();
    AppComposition(const AppComposition&) = delete;
    AppComposition& operator=(const AppComposition&) = delete;

    // Loads the main window and the frame in it. Null when it could not be made; QML reports
    // why on the error output.
    QQuickWindow* loadInterface();

    // Starting over from zero, at once (AppActions.resetAllData calls this on the next turn of
    // the event loop).
    void resetAllData();

    state::LearnerState& learnerState() { return *learnerState_; }
    audio::AudioEngine& audioEngine() { return audioEngine_; }
    audio::PaddleInput& paddleInput() { return paddleInput_; }
    audio::PaddleHub& paddleHub() { return paddleHub_; }
    audio::KeyingTimelineModel& keyingTimeline() { return keyingTimeline_; }
    shell::DefaultActionKey& defaultActionKey() { return *defaultActionKey_; }
    AppServices& services() { return services_; }
    host::HostCommands& hostCommands() { return hostCommands_; }
    about::UpdateNotifier& updateNotifier() { return updateNotifier_; }
    state::AppActions& actions() { return actions_; }
    StartupNotice& soundNotice() { return soundNotice_; }
    // Later work adds its schedules here, before the interface is loaded.
    Schedules& schedules() { return schedules_; }
    // How long after the first frame the schedules start (5 s).
    void setScheduleDelay(int ms) { schedulesDelay_.setInterval(ms); }
    // The online service's client; a test points it at a server of its own before loading.
    online::ServiceClient& serviceClient() { return serviceClient_; }
    online::OnlineServices& onlineServices() { return onlineServices_; }
    QQuickWindow* window() const { return window_; }
    // The application frame now in the window; null before loadInterface.
    QQuickItem* frame() const { return frame_.get(); }

private:
    // What the learner's settings drive: the engine's keyer and tone, the paddle bindings.
    void followSettings();
    void watchSettings();
    // Tells the learner, once, when the database refuses their changes later in the run.
    void watchSaveFaults(const std::filesystem::path& databaseFile);
    // Makes the frame over the current stores and starts the schedules after its first frame.
    bool showFrame();
    void dropFrame();

    // Declared in the order they are built; each part is destroyed before what it uses.
    StoreRetryTimer storeRetries_;
    std::unique_ptr<state::LearnerState> learnerState_;
    StartupNotice startupNotice_;
    StartupNotice soundNotice_;
    SettingsListeningSpeeds listeningSpeeds_;
    audio::AudioEngine audioEngine_;
    SettingsPaddleKeys paddleKeys_;
    audio::EnginePaddleSink enginePaddles_;
    audio::PaddleInput paddleInput_;
    // Installed before the paddle keys' filter, so that it sees only what the paddles leave.
    std::unique_ptr<shell::DefaultActionKey> defaultActionKey_;
    // Installed before any QML item exists, so that it sees every key event first.
    std::unique_ptr<audio::PaddleKeyFilter> paddleFilter_;
    FirstGestureStart firstGesture_;
    audio::PaddleHub paddleHub_;
    audio::KeyingTimelineModel keyingTimeline_;
    state::AppActions actions_;
    std::unique_ptr<state::LearnerStateBridge> learnerBridge_;
    AppServices services_;
    // The host commands (save to Downloads, show in the file manager, open in the browser)
    // over this system's folder, file manager and browser.
    std::unique_ptr<host::ShellLauncher> shellLauncher_;
    host::HostCommands hostCommands_;
    // Saving to the Downloads folder through those commands, for the screens that save.
    practice::DownloadSaver downloadSaver_;
    // Saving and showing certificates through those commands; the theme in the database.
    exam::CertificateServices certificateServices_;
    // check_update and install_update over HTTPS, and the notifier that decides when to ask.
    host::UpdateClient updateClient_;
    about::UpdateNotifier updateNotifier_;
    // The per-run store (the administrator key): kept through a start over, gone at exit.
    state::MemoryKeyValueStore perRunStore_;
    online::ServiceClient serviceClient_;
    online::WindowVisibility windowVisibility_;
    online::OnlineContext onlineContext_;
    online::RankingService ranking_;
    online::SurveyService survey_;
    online::OnlineServices onlineServices_;
    Schedules schedules_;
    std::optional<audio::CwConfig> keyerConfig_;   // what the engine was last given
    audio::BandConditions bandConditions_;         // likewise the band conditions
    std::vector<morse::Segment> bandInterference_; // and the second station's text
    state::SettingsStore::Unsubscribe stopFollowingSettings_;
    audio::AudioEngine::Unsubscribe stopFeedingTimeline_;
    QMetaObject::Connection startSchedulesOnFrame_;
    QTimer schedulesDelay_; // from the first frame to the schedules' start
    // Last, so that the interface goes first and no item outlives a part it shows.
    std::unique_ptr<QQmlApplicationEngine> qmlEngine_;
    QPointer<QQuickWindow> window_; // owned by the QML engine
    std::unique_ptr<QQuickItem> frame_;
};

} // namespace ritmora::app

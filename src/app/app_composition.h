#pragma once
// The composition root: builds the learner's state, the audio engine, the paddles, the
// keying timeline and the interface's services once, wires them together and loads the
// interface over them. main() keeps only the options, the window and the diagnostics.
//
// How a screen reaches C++ (every later screen copies this): by required properties only.
// The composition root hands the main window one typed object, `AppServices`, as its required
// property `app`; each screen and control declares the parts it uses as typed required
// properties (`required property Paddles paddles`) and its parent passes them down. C++ types
// that need a part take it the same way (`KeyedTextSession { engine: ... }`). There are no
// singletons holding program state, no context properties and no lookups on the QML engine:
// qmllint sees every type, a test builds a screen over parts of its own, and restarting the
// interface is a new composition with a new QQmlApplicationEngine, as nothing is registered
// process-wide. Only stateless helpers (Theme, MorseText) are QML singletons.
//
// Interface thread only.

#include "app/qml/app_services.h"
#include "app/qml/startup_notice.h"
#include "app/settings_adapters.h"
#include "audio/decoder/viewmodel/keying_timeline_model.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/engine_paddle_sink.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"
#include "host/host_commands.h"
#include "host/host_platform.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"

#include <filesystem>
#include <memory>

class QGuiApplication;
class QQmlApplicationEngine;
class QQuickWindow;

namespace ritmora::app {

class AppComposition {
public:
    // The learner's state comes from `databaseFile` (made, or replaced when damaged); the
    // engine opens its output with `openOutput` on the first paddle or play. The paddle keys
    // are handled for the whole of `app` from now on.
    AppComposition(QGuiApplication& app, const std::filesystem::path& databaseFile,
                   audio::AudioEngine::OutputFactory openOutput);
    ~AppComposition();
    AppComposition(const AppComposition&) = delete;
    AppComposition& operator=(const AppComposition&) = delete;

    // Loads the main window over the services. Null when it could not be made; QML reports
    // why on the error output.
    QQuickWindow* loadInterface();

    state::LearnerState& learnerState() { return *learnerState_; }
    audio::AudioEngine& audioEngine() { return audioEngine_; }
    audio::PaddleInput& paddleInput() { return paddleInput_; }
    audio::PaddleHub& paddleHub() { return paddleHub_; }
    audio::KeyingTimelineModel& keyingTimeline() { return keyingTimeline_; }
    AppServices& services() { return services_; }
    host::HostCommands& hostCommands() { return hostCommands_; }

private:
    // What the learner's settings drive: the engine's keyer and tone, the paddle bindings.
    void followSettings();

    // Declared in the order they are built; each part is destroyed before what it uses.
    std::unique_ptr<state::LearnerState> learnerState_;
    StartupNotice startupNotice_;
    SettingsListeningSpeeds listeningSpeeds_;
    audio::AudioEngine audioEngine_;
    SettingsPaddleKeys paddleKeys_;
    audio::EnginePaddleSink enginePaddles_;
    audio::PaddleInput paddleInput_;
    std::unique_ptr<audio::PaddleKeyFilter> paddleFilter_;
    audio::PaddleHub paddleHub_;
    audio::KeyingTimelineModel keyingTimeline_;
    LearnerStateBridge learnerBridge_;
    AppServices services_;
    // The host commands (save to Downloads, show in the file manager, open in the browser)
    // over this system's folder, file manager and browser.
    std::unique_ptr<host::ShellLauncher> shellLauncher_;
    host::HostCommands hostCommands_;
    state::SettingsStore::Unsubscribe stopFollowingSettings_;
    audio::AudioEngine::Unsubscribe stopFeedingTimeline_;
    // Last, so that the interface goes first and no item outlives a part it shows.
    std::unique_ptr<QQmlApplicationEngine> qmlEngine_;
};

} // namespace ritmora::app

#include "app/app_composition.h"

#include "app/storage_notice.h"
#include "audio/decoder/viewmodel/engine_keyer_feed.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <optional>
#include <string>

// The QML modules are static plugins compiled into the program.
Q_IMPORT_QML_PLUGIN(Ritmora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_MorsePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_KeyingPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_DecoderPlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_StatePlugin)
Q_IMPORT_QML_PLUGIN(Ritmora_AppPlugin)

namespace ritmora::app {

namespace {

std::string pathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// What the learner is told at start about the database that was opened.
QString noticeOf(state::LearnerState& learnerState, const std::filesystem::path& databaseFile) {
    const auto movedAside = learnerState.persistent->takeMovedAside();
    return QString::fromStdString(
        storageNotice(movedAside ? std::optional(pathText(*movedAside)) : std::nullopt,
                      learnerState.persistent->isPersistent(), pathText(databaseFile),
                      learnerState.stores->takeDamagedRecords()));
}

} // namespace

AppComposition::AppComposition(QGuiApplication& app, const std::filesystem::path& databaseFile,
                               audio::AudioEngine::OutputFactory openOutput)
    : learnerState_(state::openLearnerState(databaseFile))
    , startupNotice_(noticeOf(*learnerState_, databaseFile))
    , listeningSpeeds_(learnerState_->stores->settings)
    , audioEngine_(std::move(openOutput), listeningSpeeds_)
    , paddleKeys_(learnerState_->stores->settings)
    , enginePaddles_(audioEngine_)
    , paddleInput_(enginePaddles_, paddleKeys_.paddleKeys())
    // Installed before any QML item exists, so that it sees every key event first.
    , paddleFilter_(audio::installPaddleListeners(app, paddleInput_))
    , paddleHub_(paddleInput_, paddleKeys_, *paddleFilter_)
    , learnerBridge_(*learnerState_->stores)
    , services_({audioEngine_, paddleHub_, keyingTimeline_, learnerBridge_, startupNotice_})
    , shellLauncher_(host::createSystemShellLauncher())
    , hostCommands_(&host::systemDownloadsFolder, *shellLauncher_) {
    // The tone lamp follows every "tone" message, from the paddles and from playback alike.
    QObject::connect(&audioEngine_, &audio::AudioEngine::toneLampChanged, &paddleHub_,
                     [this] { paddleHub_.setToneLit(audioEngine_.toneLamp()); });
    stopFeedingTimeline_ = audio::followEngine(audioEngine_, keyingTimeline_);
    followSettings();
    stopFollowingSettings_ =
        learnerState_->stores->settings.subscribe([this] { followSettings(); });
}

AppComposition::~AppComposition() {
    qmlEngine_.reset();
    stopFollowingSettings_();
    stopFeedingTimeline_();
}

void AppComposition::followSettings() {
    const state::Settings& settings = *learnerState_->stores->settings.get();
    paddleHub_.keysUpdated();
    paddleHub_.setKeyerWpm(settings.keyerWpm);
    audioEngine_.configure(keyerConfigOf(settings));
}

QQuickWindow* AppComposition::loadInterface() {
    qmlEngine_ = std::make_unique<QQmlApplicationEngine>();
    qmlEngine_->addImportPath(QStringLiteral("qrc:/"));
    qmlEngine_->setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&services_)}});
    // Qt 6.4 has no loadFromModule: the module's main file by its resource path.
    qmlEngine_->load(QUrl(QStringLiteral("qrc:/Ritmora/App/Main.qml")));
    if (qmlEngine_->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(qmlEngine_->rootObjects().constFirst());
}

} // namespace ritmora::app

#pragma once
// The parts the setup screens are built over, composed as the program composes them but over
// the in-memory key-value store: the learner's stores and their bridge, the engine on the
// silent null device (playing at the learner's listening speeds, read through the program's
// own settings adapters, as are the paddle keys), and the paddles with the
// application-wide key handling installed. `SetupParts {}` in a Qt Quick test (module
// Ritmora.SetupTest) stands for what the frame hands the screens. Interface thread only.

#include "app/settings_adapters.h"
#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/paddle_input.h"
#include "audio/keying/qml/engine_paddle_sink.h"
#include "audio/keying/qml/paddle_hub.h"
#include "audio/keying/qml/paddle_key_filter.h"
#include "state/bridge/app_actions.h"
#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/learner_stores.h"
#include "state/memory_key_value_store.h"
#include "state/settings_store.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ritmora::testing {

class SetupParts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner CONSTANT)
    Q_PROPERTY(ritmora::audio::AudioEngine* audio READ audio CONSTANT)
    Q_PROPERTY(ritmora::audio::PaddleHub* paddles READ paddles CONSTANT)
    // Stands in for the frame's actions: says when a reset was asked for.
    Q_PROPERTY(ritmora::state::AppActions* actions READ actions CONSTANT)
    // Every "paddle" message the engine was given, as "+." (dit down), "--" (dah up) ...
    Q_PROPERTY(QStringList keyed READ keyed NOTIFY keyedChanged)

public:
    // XKB key codes of the default paddle keys, A (dit) and C (dah).
    enum XkbKey { XkbA = 38, XkbC = 54 };
    Q_ENUM(XkbKey)

    explicit SetupParts(QObject* parent = nullptr)
        : QObject(parent) {
        stopFollowing_ = stores_.settings.subscribe([this] { hub_.keysUpdated(); });
    }
    ~SetupParts() override { stopFollowing_(); }

    state::LearnerStateBridge* learner() { return &bridge_; }
    audio::AudioEngine* audio() { return &engine_; }
    audio::PaddleHub* paddles() { return &hub_; }
    state::AppActions* actions() { return &actions_; }
    audio::PaddleInput& paddleInput() { return input_; }
    state::SettingsStore& settings() { return stores_.settings; }
    state::RouteStore& route() { return stores_.route; }
    state::MemoryKeyValueStore& storage() { return persistent_; }
    QStringList keyed() const { return sink_.calls; }

    // A press or release of the key with XKB code `code` (and Qt key `key`), sent to the
    // window of `item` as the system sends it, so it passes the paddles' key handling first.
    Q_INVOKABLE void sendKey(QQuickItem* item, int code, int key, bool press) {
        if (!item || !item->window())
            return;
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
                        quint32(code), 0, 0);
        QCoreApplication::sendEvent(item->window(), &event);
    }

signals:
    void keyedChanged();

private:
    // Records what reaches the engine, then hands it on.
    class RecordingSink final : public audio::PaddleSink {
    public:
        RecordingSink(audio::AudioEngine& engine, SetupParts& owner)
            : engine_(engine)
            , owner_(owner) {}
        void paddle(morse::Element element, bool down) override {
            calls << QString(down ? "+" : "-") + QChar(char(element));
            engine_.paddle(element, down);
            emit owner_.keyedChanged();
        }
        QStringList calls;

    private:
        audio::AudioEngine& engine_;
        SetupParts& owner_;
    };

    state::MemoryKeyValueStore persistent_;
    // The program's state over the in-memory store, for the program's own settings adapters.
    state::LearnerState state_{nullptr, std::make_unique<state::LearnerStores>(persistent_)};
    state::LearnerStores& stores_ = *state_.stores;
    state::LearnerStateBridge bridge_{stores_};
    app::SettingsListeningSpeeds speeds_{state_};
    audio::AudioEngine engine_{[](std::string&) -> std::unique_ptr<audio::AudioOutput> {
                                   return std::make_unique<audio::NullOutput>(48000, 128);
                               },
                               speeds_};
    app::SettingsPaddleKeys keys_{state_};
    RecordingSink sink_{engine_, *this};
    audio::PaddleInput input_{sink_, keys_.paddleKeys()};
    std::unique_ptr<audio::PaddleKeyFilter> filter_ =
        audio::installPaddleListeners(*qGuiApp, input_);
    audio::PaddleHub hub_{input_, keys_, *filter_};
    state::AppActions actions_{[] {}}; // asking is what the tests look at
    state::SettingsStore::Unsubscribe stopFollowing_;
};

} // namespace ritmora::testing

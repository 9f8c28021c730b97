#pragma once
// The engine on the silent null device, for the Qt Quick tests: `NullAudio {}` in a test file
// stands for the engine the composition root hands the screens, and gives it as `engine`.

#include "audio/device/null_output.h"
#include "audio/facade/audio_engine.h"
#include "audio/listening_speeds.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class NullAudio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ritmora::audio::AudioEngine* engine READ engine CONSTANT)

public:
    explicit NullAudio(QObject* parent = nullptr)
        : QObject(parent) {}

    ritmora::audio::AudioEngine* engine() { return &engine_; }

private:
    ritmora::audio::DefaultListeningSpeeds speeds_;
    ritmora::audio::AudioEngine engine_{
        [](std::string&) -> std::unique_ptr<ritmora::audio::AudioOutput> {
            return std::make_unique<ritmora::audio::NullOutput>();
        },
        speeds_};
};

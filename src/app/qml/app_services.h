#pragma once
// What of C++ the interface reaches, as one typed object: the composition root makes it over
// the parts it owns and hands it to the main window as its required property `app`. Screens
// and controls take the parts they use as required properties of their own, passed down from
// the window. It owns nothing and must not outlive its composition. Interface thread only.

#include "app/qml/startup_notice.h"
#include "audio/decoder/viewmodel/keying_timeline_model.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/qml/paddle_hub.h"
#include "state/bridge/learner_state_bridge.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root over the parts it owns")
    Q_PROPERTY(ritmora::audio::AudioEngine* audio READ audio CONSTANT)
    Q_PROPERTY(ritmora::audio::PaddleHub* paddles READ paddles CONSTANT)
    Q_PROPERTY(ritmora::audio::KeyingTimelineModel* keyingTimeline READ keyingTimeline CONSTANT)
    Q_PROPERTY(LearnerStateBridge* learner READ learner CONSTANT)
    Q_PROPERTY(StartupNotice* notice READ notice CONSTANT)

public:
    struct Parts {
        ritmora::audio::AudioEngine& audio;
        ritmora::audio::PaddleHub& paddles;
        ritmora::audio::KeyingTimelineModel& keyingTimeline;
        LearnerStateBridge& learner;
        StartupNotice& notice;
    };

    explicit AppServices(const Parts& parts, QObject* parent = nullptr)
        : QObject(parent)
        , parts_(parts) {}

    ritmora::audio::AudioEngine* audio() const { return &parts_.audio; }
    ritmora::audio::PaddleHub* paddles() const { return &parts_.paddles; }
    ritmora::audio::KeyingTimelineModel* keyingTimeline() const { return &parts_.keyingTimeline; }
    LearnerStateBridge* learner() const { return &parts_.learner; }
    StartupNotice* notice() const { return &parts_.notice; }

private:
    Parts parts_;
};

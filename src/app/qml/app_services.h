#pragma once
// What of C++ the main window reaches, as one typed object: the composition root makes it over
// the parts it owns and hands it to the main window as its required property `app`. The
// application frame itself is made by the composition root over the same parts and placed in
// the window's `frameHost`. `learner` changes when the interface starts over on new stores.
// It owns nothing and must not outlive its composition. Interface thread only.

#include "app/qml/startup_notice.h"
#include "audio/decoder/qml/keying_timeline_model.h"
#include "audio/facade/audio_engine.h"
#include "audio/keying/qml/paddle_hub.h"
#include "state/bridge/learner_state_bridge.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace ritmora::app {

class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root over the parts it owns")
    Q_PROPERTY(ritmora::audio::AudioEngine* audio READ audio CONSTANT)
    Q_PROPERTY(ritmora::audio::PaddleHub* paddles READ paddles CONSTANT)
    Q_PROPERTY(ritmora::audio::KeyingTimelineModel* keyingTimeline READ keyingTimeline CONSTANT)
    Q_PROPERTY(ritmora::state::LearnerStateBridge* learner READ learner NOTIFY learnerChanged)
    // What start-up found about the learner's saved data.
    Q_PROPERTY(ritmora::app::StartupNotice* notice READ notice CONSTANT)
    // That no sound device works, once it turns out so.
    Q_PROPERTY(ritmora::app::StartupNotice* soundNotice READ soundNotice CONSTANT)

public:
    struct Parts {
        ritmora::audio::AudioEngine& audio;
        ritmora::audio::PaddleHub& paddles;
        ritmora::audio::KeyingTimelineModel& keyingTimeline;
        StartupNotice& notice;
        StartupNotice& soundNotice;
    };

    AppServices(const Parts& parts, state::LearnerStateBridge* learner, QObject* parent = nullptr)
        : QObject(parent)
        , parts_(parts)
        , learner_(learner) {}

    ritmora::audio::AudioEngine* audio() const { return &parts_.audio; }
    ritmora::audio::PaddleHub* paddles() const { return &parts_.paddles; }
    ritmora::audio::KeyingTimelineModel* keyingTimeline() const { return &parts_.keyingTimeline; }
    state::LearnerStateBridge* learner() const { return learner_; }
    StartupNotice* notice() const { return &parts_.notice; }
    StartupNotice* soundNotice() const { return &parts_.soundNotice; }

    void setLearner(state::LearnerStateBridge* learner) {
        if (learner_ == learner)
            return;
        learner_ = learner;
        emit learnerChanged();
    }

signals:
    void learnerChanged();

private:
    Parts parts_;
    QPointer<state::LearnerStateBridge> learner_;
};

} // namespace ritmora::app

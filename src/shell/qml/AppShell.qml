pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.Decoder
import Ritmora.Practice
import Ritmora.Exam
import Ritmora.Online
import Ritmora.Shell
import Ritmora.About

// The outermost frame of the interface: the welcome until the learner has finished it, then
// the main frame with its sidebar and the screen the route names. Made once over the learner's
// stores by the composition root, and made anew when the interface starts over.
Item {
    id: shell

    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property Paddles paddles
    required property KeyingTimeline keyingTimeline
    required property CertificateServices certificateServices
    required property AppActions actions
    required property DefaultActionKey defaultActionKey
    // The update notifier; none in a frame made without the host's update commands.
    property UpdateNotifier updates: null
    required property OnlineServices online
    // The version on offer, without the "v"; empty when there is none.
    readonly property string updateVersion: updates ? updates.offeredVersion : ""
    // Saving to the Downloads folder, for the screens that save files.
    property DownloadSaver downloads: null

    anchors.fill: parent

    FrameViewModel {
        id: frameModel
        learner: shell.learner
    }

    // Made the first time the welcome is over and kept from then on, also while the welcome
    // shows again (the learner may ask for it from the settings).
    LazyItem {
        id: mainFrame
        objectName: "mainFrame"
        anchors.fill: parent
        visible: !frameModel.onboarding
        wanted: !frameModel.onboarding || item !== null
        component: Component {
            MainFrame {
                anchors.fill: parent
                frame: frameModel
                learner: shell.learner
                audio: shell.audio
                paddles: shell.paddles
                keyingTimeline: shell.keyingTimeline
                certificateServices: shell.certificateServices
                actions: shell.actions
                downloads: shell.downloads
                updates: shell.updates
                online: shell.online
                updateVersion: shell.updateVersion
            }
        }
    }

    // Made each time the welcome shows, so that it starts from its beginning.
    LazyItem {
        id: onboardingFrame
        objectName: "onboardingFrame"
        anchors.fill: parent
        wanted: frameModel.onboarding
        keep: false
        component: Component {
            OnboardingFrame {
                anchors.fill: parent
                frame: frameModel
                learner: shell.learner
                audio: shell.audio
                paddles: shell.paddles
                updateVersion: shell.updateVersion
            }
        }
    }

    // Enter presses the default button of the screen shown, or of the survey over it.
    Binding {
        target: shell.defaultActionKey
        property: "scope"
        value: frameModel.onboarding ? (onboardingFrame.item as OnboardingFrame)?.screen ?? null
                                     : (mainFrame.item as MainFrame)?.enterScope ?? null
    }
}

import QtQuick
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.Setup
import Ritmora.Shell

// The frame until the welcome is finished: the title strip, the welcome filling the window
// below it, and the credits at the bottom centre, in a band of their own. No sidebar and no overlays.
Item {
    id: onboarding

    required property FrameViewModel frame
    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property Paddles paddles
    property string updateVersion: ""

    readonly property Item screen: welcome

    OnboardingScreen {
        id: welcome
        objectName: "onboardingScreen"
        y: strip.height
        width: onboarding.width
        height: onboarding.height - y
        learner: onboarding.learner
        audio: onboarding.audio
        paddles: onboarding.paddles
        seenAgain: onboarding.frame.seenAgain
        reservedBottom: credits.height + 2 * credits.anchors.bottomMargin
    }

    CreditsFooter {
        id: credits
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        makerName: onboarding.frame.publisherName
        versionLabel: onboarding.frame.versionLabel
        updateVersion: onboarding.updateVersion
        onVersionActivated: onboarding.frame.openAbout()
    }

    TitleStrip {
        id: strip
        width: onboarding.width
    }
}

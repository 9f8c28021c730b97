pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Audio
import Ritmora.Keying
import Ritmora.State
import Ritmora.Setup

// The first-run welcome, filling the window below its title strip: the callsign or name
// first, then a try of the paddle keys. It is shown instead of the normal layout until the
// learner finishes it, and again from the settings ("Rever boas-vindas", `seenAgain`).
Item {
    id: screen

    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property Paddles paddles
    // Brought back from the settings after it was finished once.
    property bool seenAgain: false
    // The band at the bottom that the frame keeps for its credits: the card scrolls above it
    // and is never drawn under them.
    property real reservedBottom: 0

    readonly property alias viewModel: vm
    // On a short window (a laptop's 768 lines) the card closes up, so that more of it, and
    // often all of it, fits without scrolling.
    readonly property bool compact: flick.height < 800
    readonly property real cardPadding: compact ? 30 : 48
    readonly property real cardMargin: compact ? 20 : Theme.pageMargin

    OnboardingViewModel {
        id: vm
        learner: screen.learner
        paddles: screen.paddles
        seenAgain: screen.seenAgain
        onStepChanged: screen.enterStep()
    }

    TextPlayer {
        id: player
        engine: screen.audio
    }

    // The keyboard focus where each step starts: the field to fill, or the paddle test
    // itself, where the paddle keys key (they never do inside a text field).
    function enterStep() {
        player.stop()
        if (vm.step === 1)
            identity.focusEntry()
        else
            paddleTest.forceActiveFocus()
    }

    Component.onCompleted: identity.focusEntry()

    // The page, a shade lighter towards the top.
    Rectangle {
        anchors.fill: parent
        Accessible.ignored: true

        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.welcomeTop }
            GradientStop { position: 1.0; color: Theme.page }
        }
    }

    MorseRain {
        id: rain
        objectName: "morseRain"
        anchors.fill: parent
    }

    FocusFollowingFlickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: screen.reservedBottom
        contentWidth: width
        contentHeight: Math.max(height, card.height + 2 * screen.cardMargin)
        revealMargin: 16

        // Shown while the card is taller than the window, so that what is below is found.
        T.ScrollBar.vertical: T.ScrollBar {
            id: bar
            objectName: "welcomeScrollBar"
            implicitWidth: 12
            padding: 3
            policy: flick.contentHeight > flick.height ? T.ScrollBar.AlwaysOn
                                                       : T.ScrollBar.AlwaysOff
            minimumSize: 0.06
            Accessible.name: "Rolar as boas-vindas"

            contentItem: Rectangle {
                implicitWidth: 6
                radius: width / 2
                color: bar.pressed ? Theme.alpha(Theme.white, 0.34)
                                   : bar.hovered ? Theme.alpha(Theme.white, 0.26) : Theme.alpha(Theme.white, 0.16)
            }
        }

        Rectangle {
            id: card
            objectName: "welcomeCard"
            x: (flick.width - width) / 2
            y: (flick.contentHeight - height) / 2
            width: Math.min(700, flick.width - 2 * Theme.pageMargin)
            height: body.implicitHeight + 2 * screen.cardPadding
            radius: 22
            color: Theme.surface
            border.color: Theme.border

            Behavior on height {
                NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
            }

            // A thin amber light along the top edge.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: parent.width * 0.5
                height: 1
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Theme.alpha(Theme.amber, 0) }
                    GradientStop { position: 0.5; color: Theme.alpha(Theme.amber, 0.55) }
                    GradientStop { position: 1.0; color: Theme.alpha(Theme.amber, 0) }
                }
                Accessible.ignored: true
            }

            Column {
                id: body
                x: 52
                y: screen.cardPadding
                width: parent.width - 104
                spacing: screen.compact ? 20 : 30

                StepDots {
                    objectName: "stepDots"
                    step: vm.step
                }

                IdentityStep {
                    id: identity
                    width: parent.width
                    visible: vm.step === 1
                    viewModel: vm
                    player: player
                }

                PaddleTest {
                    id: paddleTest
                    objectName: "paddleTest"
                    width: parent.width
                    visible: vm.step === 2
                    viewModel: vm
                    paddles: screen.paddles
                }
            }
        }
    }
}

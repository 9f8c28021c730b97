import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying

// Stand-in for the welcome while it is being built: the same module, type and required
// properties. It fills what the frame gives it and finishes the welcome in one step.
Item {
    id: screen
    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property Paddles paddles

    Column {
        anchors.centerIn: parent
        width: Math.min(screen.width - 2 * Theme.pageMargin, 640)
        spacing: 24

        AppText {
            width: parent.width
            text: "Boas-vindas"
            kind: "eyebrow"
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            width: parent.width
            text: "Aprenda telegrafia no ritmo certo"
            kind: "display"
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            width: parent.width
            text: "Ouça, reconheça e transmita cada sinal com o seu paddle. Tudo fica salvo neste computador."
            kind: "lead"
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Começar"
            iconName: "arrowRight"
            iconAfter: true
            keyHint: "Enter"
            enterPriority: 1
            onClicked: {
                screen.learner.settings.onboarded = true
                screen.learner.route.navigate("etapa", "alfabeto")
            }
        }
    }
}

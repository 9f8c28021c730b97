import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State
import Ritmora.Audio
import Ritmora.Keying

// Stand-in for the settings while they are being built: the same module, type and required
// properties, with the two actions that leave the screen.
Item {
    id: screen
    required property LearnerStateBridge learner
    required property AudioEngine audio
    required property Paddles paddles
    required property AppActions actions

    implicitHeight: column.implicitHeight + 2 * Theme.pageMargin

    Column {
        id: column
        width: Math.min(screen.width - 2 * Theme.pageMargin, Theme.contentMaxWidth)
        x: (screen.width - width) / 2
        y: Theme.pageMargin
        spacing: Theme.sectionSpacing

        ScreenHeader {
            width: parent.width
            eyebrow: "Ajustes"
            title: "Seu shack, do seu jeito"
            lead: "Tudo é salvo automaticamente."
        }

        Panel {
            width: parent.width
            title: "Recomeçar"

            Row {
                spacing: 12
                AppButton {
                    look: "secondary"
                    text: "Ver as boas-vindas de novo"
                    onClicked: screen.learner.settings.onboarded = false
                }
                AppButton {
                    look: "danger"
                    text: "Apagar todos os dados"
                    onClicked: screen.actions.resetAllData()
                }
            }
        }
    }
}

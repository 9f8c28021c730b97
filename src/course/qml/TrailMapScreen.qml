import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.State

// Stand-in for the trail map while it is being built: the same module, type and required
// properties, with a header and a card, so that the frame around it can be used and seen.
Item {
    id: screen
    required property LearnerStateBridge learner

    implicitHeight: column.implicitHeight + 2 * Theme.pageMargin

    Column {
        id: column
        width: Math.min(screen.width - 2 * Theme.pageMargin, Theme.contentMaxWidth)
        x: (screen.width - width) / 2
        y: Theme.pageMargin
        spacing: Theme.sectionSpacing

        ScreenHeader {
            width: parent.width
            eyebrow: "Trilha"
            title: "Mapa da trilha"
            lead: "Cada etapa abre a seguinte. Escolha uma etapa na barra lateral para começar."
        }

        Panel {
            width: parent.width
            title: "Sua caminhada"

            AppText {
                width: parent.width
                text: screen.learner.progress.sessionCount > 0
                      ? "Você já praticou " + screen.learner.progress.sessionCount + " vezes."
                      : "Você ainda não praticou. A primeira etapa está aberta."
                kind: "body"
            }
        }
    }
}

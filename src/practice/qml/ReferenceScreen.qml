pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Audio
import Ritmora.Practice

// The code chart ("referencia"): one card per character of the chosen category, each playing
// its character when pressed, and the rule of the rhythm below. Records nothing. The frame
// sets the width and scrolls the whole height.
Item {
    id: screen

    required property AudioEngine audio
    // Whether the screen is on view: hidden, it stops its sound and timers and stops listening.
    property bool shown: true

    readonly property alias viewModel: vm

    implicitHeight: content.y + content.height + Theme.pageMargin

    ReferenceViewModel {
        id: vm
        audio: screen.audio
        active: screen.shown
    }

    Column {
        id: content
        x: Math.round((screen.width - width) / 2)
        y: Theme.pageMargin
        width: Math.max(0, Math.min(Theme.contentMaxWidth, screen.width - 2 * Theme.pageMargin))
        spacing: Theme.sectionSpacing

        ScreenHeader {
            width: parent.width
            eyebrow: "Referência"
            title: "O código <font color=\"" + Theme.amber + "\">Morse</font>"
            lead: "Clique em qualquer cartão para ouvir. Pontos em ciano, traços em âmbar."
        }

        SegmentedChoice {
            id: categoryChoice
            objectName: "categoryChoice"
            width: Math.min(parent.width, 640)
            label: "Categoria"
            options: vm.categories
            value: vm.category
            onActivated: (value) => vm.choose(value)
        }

        Flow {
            id: grid
            objectName: "cardGrid"
            readonly property int columns: Math.max(2, Math.floor((width + spacing) / (150 + spacing)))
            readonly property real cardWidth: (width - (columns - 1) * spacing) / columns
            width: parent.width
            spacing: 14

            Repeater {
                model: vm.cards

                delegate: ReferenceCardButton {
                    required property referenceCard modelData
                    objectName: "card_" + modelData.label
                    width: grid.cardWidth
                    label: modelData.label
                    pattern: modelData.pattern
                    displayPattern: modelData.displayPattern
                    name: modelData.name
                    spoken: modelData.spoken
                    sounding: vm.playing === modelData.character
                    onClicked: vm.play(modelData.character)
                }
            }
        }

        Panel {
            width: parent.width
            AppText {
                width: parent.width
                kind: TextKind.Body
                wrapMode: Text.WordWrap
                text: "<b>Regra de ouro do ritmo:</b> traço = 3 pontos; espaço entre elementos = 1 ponto; entre letras = 3; entre palavras = 7."
                textFormat: Text.StyledText
            }
        }
    }
}

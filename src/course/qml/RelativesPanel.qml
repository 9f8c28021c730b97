pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Morse
import Ritmora.Controls
import Ritmora.Course

// The companions of a letter or digit: its mirror (every dit a dah and every dah a dit) and
// the character that sounds like it read backwards. Nothing for a character without either.
// Pressing one asks the owner to play it.
Row {
    id: panel

    property string letter: ""

    signal playRequested(string character)

    spacing: 10
    visible: relatives.count > 0

    Repeater {
        id: relatives
        model: RelativesModel.of(panel.letter)

        delegate: Pressable {
            id: button
            required property letterRelative modelData
            readonly property string pattern: MorseText.patternOf(modelData.character)

            implicitWidth: content.implicitWidth + 28
            implicitHeight: content.implicitHeight + 18
            text: modelData.kind + ": " + modelData.character
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.description: MorseText.spokenPattern(pattern)
            onClicked: panel.playRequested(modelData.character)

            background: Rectangle {
                radius: Theme.radius
                color: button.down ? Theme.surfacePressed : button.hovered ? Theme.surfaceHover : "transparent"
                border.color: button.hovered ? Theme.borderStrong : Theme.border
                FocusRing { shown: button.visualFocus }
            }

            contentItem: Item {}

            Row {
                id: content
                x: 14
                y: 9
                spacing: 10

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: TextKind.Caption
                    text: button.modelData.kind
                    Accessible.ignored: true
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: TextKind.Mono
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    text: button.modelData.character
                    Accessible.ignored: true
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    kind: TextKind.Mono
                    color: Theme.textMuted
                    text: MorseText.displayPattern(button.pattern)
                    Accessible.ignored: true
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Practice

// All the characters of the Koch order in a row: the lesson's marked as learned, the newest
// in amber, the rest faint. Under a learned character with enough recent results, a bar of
// its strength on the hue of red (weak) to green (strong). Pressing one plays it; hovering
// shows the character and its pattern.
Flow {
    id: strip

    required property KochViewModel viewModel

    spacing: 6
    Accessible.role: Accessible.Grouping
    Accessible.name: "Caracteres do método Koch"

    Repeater {
        model: strip.viewModel.strip

        delegate: Pressable {
            id: cell
            required property kochStripCell modelData

            objectName: "strip_" + modelData.character
            implicitWidth: 34
            implicitHeight: 44
            Accessible.role: Accessible.Button
            Accessible.name: modelData.spoken
            onClicked: strip.viewModel.playCharacter(modelData.character)

            background: Rectangle {
                radius: Theme.radiusSmall
                color: cell.modelData.newest ? Qt.rgba(1, 0.71, 0.28, 0.16)
                     : cell.modelData.learned ? Theme.surfaceRaised : "transparent"
                border.color: cell.modelData.newest ? Theme.amber
                            : cell.hovered ? Theme.borderStrong : Theme.border

                FocusRing {
                    shown: cell.visualFocus
                    innerRadius: parent.radius
                }
            }

            contentItem: Item {
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 7
                    text: cell.modelData.character
                    kind: "mono"
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: cell.modelData.newest ? Theme.amber
                         : cell.modelData.learned ? Theme.text : Theme.textFaint
                    Accessible.ignored: true
                }
                Rectangle {
                    visible: cell.modelData.hasBar
                    x: 5
                    y: parent.height - 9
                    width: (parent.width - 10) * cell.modelData.strength
                    height: 3
                    radius: 1.5
                    color: Qt.hsla(cell.modelData.hue / 360, 0.75, 0.55, 1)
                }
            }

            Rectangle {
                visible: cell.hovered
                z: 10
                anchors.bottom: parent.top
                anchors.bottomMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                width: tip.implicitWidth + 16
                height: tip.implicitHeight + 10
                radius: Theme.radiusSmall
                color: Theme.surfaceRaised
                border.color: Theme.borderStrong
                AppText {
                    id: tip
                    anchors.centerIn: parent
                    text: cell.modelData.tooltip
                    kind: "mono"
                    font.pixelSize: 13
                    Accessible.ignored: true
                }
            }
        }
    }
}

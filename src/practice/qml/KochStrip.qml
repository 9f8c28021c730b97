pragma ComponentBehavior: Bound
import QtQuick
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Practice

// All the characters of the Koch order in a row: the lesson's marked as learned, the newest
// in amber, the rest faint. Under a learned character with enough recent results, a bar of
// its strength on the hue of red (weak) to green (strong). Pressing one plays it; hovering
// shows the character and its pattern. The row is one Tab stop: Tab reaches the character
// last visited (the first at the start), the arrows, Home and End move along the row.
Flow {
    id: strip

    required property KochViewModel viewModel

    // The cell that Tab reaches.
    property int tabStop: 0

    function moveTo(index) {
        // The cell takes the Tab stop once it has the focus (onActiveFocusChanged).
        cells.itemAt(Math.max(0, Math.min(cells.count - 1, index)))?.forceActiveFocus(Qt.TabFocusReason)
    }

    spacing: 6
    Accessible.role: Accessible.Grouping
    Accessible.name: "Caracteres do método Koch"

    Repeater {
        id: cells
        model: strip.viewModel.strip

        delegate: Pressable {
            id: cell
            required property kochStripCell modelData
            required property int index

            objectName: "strip_" + modelData.character
            implicitWidth: 34
            implicitHeight: 44
            Accessible.role: Accessible.Button
            Accessible.name: modelData.spoken
            focusPolicy: index === strip.tabStop ? Qt.StrongFocus : Qt.ClickFocus
            onActiveFocusChanged: if (activeFocus) strip.tabStop = index
            onClicked: strip.viewModel.playCharacter(modelData.character)
            Keys.onLeftPressed: strip.moveTo(index - 1)
            Keys.onUpPressed: strip.moveTo(index - 1)
            Keys.onRightPressed: strip.moveTo(index + 1)
            Keys.onDownPressed: strip.moveTo(index + 1)
            Keys.onPressed: (event) => {
                event.accepted = event.key === Qt.Key_Home || event.key === Qt.Key_End
                if (event.key === Qt.Key_Home)
                    strip.moveTo(0)
                else if (event.key === Qt.Key_End)
                    strip.moveTo(cells.count - 1)
            }

            background: Rectangle {
                radius: Theme.radiusSmall
                color: cell.modelData.newest ? Theme.alpha(Theme.amber, 0.16)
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
                    kind: TextKind.Mono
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
                    kind: TextKind.Mono
                    font.pixelSize: 13
                    Accessible.ignored: true
                }
            }
        }
    }
}

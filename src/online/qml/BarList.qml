pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Ritmora.Theme
import Ritmora.Controls
import Ritmora.Online

// Counts as horizontal bars, the largest filling its track: one row per item with its label,
// the bar and the count; the empty text when there is nothing to count.
Panel {
    id: list

    property list<shareBar> items
    property string emptyText: ""
    property color ink: Theme.amber

    padding: 22
    spacing: 12

    AppText {
        visible: list.items.length === 0
        width: parent.width
        kind: TextKind.Caption
        text: list.emptyText
    }

    Repeater {
        model: list.items
        delegate: Item {
            id: row
            required property shareBar modelData
            width: parent.width
            height: 34
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.tip

            AppText {
                id: name
                width: parent.width - count.width - 8
                text: row.modelData.label
                kind: TextKind.Label
                font.pixelSize: 13
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            AppText {
                id: count
                anchors.right: parent.right
                text: row.modelData.count
                kind: TextKind.Mono
                font.pixelSize: 13
                color: Theme.textMuted
                Accessible.ignored: true
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 6
                radius: 3
                color: Theme.track
                Accessible.ignored: true
                Rectangle {
                    width: parent.width * row.modelData.fraction
                    height: parent.height
                    radius: 3
                    color: list.ink
                    Accessible.ignored: true
                }
            }
            MouseArea {
                id: hover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            HoverTip {
                shown: hover.containsMouse
                text: row.modelData.tip
            }
        }
    }
}

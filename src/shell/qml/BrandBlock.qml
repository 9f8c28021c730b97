import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// The top of the sidebar: the mark, the product name and, under it, the learner's callsign
// (or first name). Dragging it moves the window, like the title strip.
Item {
    id: block

    property string brandLine: ""

    implicitHeight: 76

    DragRegion {
        anchors.fill: parent
    }

    Row {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 13

        BrandMark {
            anchors.verticalCenter: parent.verticalCenter
            tileSize: 40
            // The name beside it says the same.
            Accessible.ignored: true
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            AppText {
                text: "Ritmora"
                kind: TextKind.Heading
                font.family: Theme.serif
                font.pixelSize: 22
                font.weight: Font.Bold
                font.letterSpacing: -0.2
            }
            AppText {
                objectName: "brandLine"
                text: block.brandLine
                kind: TextKind.Mono
                font.pixelSize: 12
                color: Theme.textMuted
            }
        }
    }
}

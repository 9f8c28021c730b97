import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// One character of the mastery map: coloured on the hue of its mastery once it has enough
// recent results (red for weak, green for strong), plain and faint before; its receiving and
// sending scores under it. Read as one line.
Rectangle {
    id: tile

    property string character: ""
    property bool coloured: false
    property int hue: 0
    property string rx: ""
    property string tx: ""
    property string spoken: ""

    readonly property real h: hue / 360

    implicitWidth: 76
    implicitHeight: 86
    radius: Theme.radius
    color: coloured ? Qt.hsla(h, 0.7, 0.5, 0.16) : Theme.surfaceRaised
    border.color: coloured ? Qt.hsla(h, 0.7, 0.55, 0.45) : Theme.border

    Accessible.role: Accessible.StaticText
    Accessible.name: spoken

    Column {
        anchors.centerIn: parent
        spacing: 4

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.character
            kind: TextKind.Mono
            font.pixelSize: 24
            font.weight: Font.Bold
            color: tile.coloured ? Qt.hsla(tile.h, 0.85, 0.7, 1) : Theme.textFaint
            Accessible.ignored: true
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.rx
            kind: TextKind.Caption
            font.pixelSize: 11
            Accessible.ignored: true
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.tx
            kind: TextKind.Caption
            font.pixelSize: 11
            Accessible.ignored: true
        }
    }
}

import QtQuick
import Ritmora.Theme
import Ritmora.Controls

// One counter of the dashboard: a small label, the figure and a second line. The live card
// carries a pulsing green dot while it is shown.
Rectangle {
    id: card

    property string label: ""
    property string value: ""
    property string note: ""
    property bool live: false

    implicitWidth: 200
    implicitHeight: column.implicitHeight + 36
    radius: Theme.radiusLarge - 2
    color: Theme.surface
    border.color: live ? Theme.alpha(Theme.success, 0.35) : Theme.border

    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value + (note.length > 0 ? ", " + note : "")

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        spacing: 6

        Row {
            width: parent.width
            spacing: 8
            Rectangle {
                id: dot
                visible: card.live
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: Theme.success
                Accessible.ignored: true
                SequentialAnimation on opacity {
                    running: card.live && card.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 0.3; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.3; to: 1; duration: 900; easing.type: Easing.InOutSine }
                }
            }
            AppText {
                width: parent.width - (dot.visible ? dot.width + parent.spacing : 0)
                text: card.label
                kind: TextKind.Eyebrow
                font.pixelSize: 11
                font.letterSpacing: 1.2
                color: card.live ? Theme.success : Theme.textMuted
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        AppText {
            text: card.value
            kind: TextKind.Mono
            font.pixelSize: 30
            font.weight: Font.Bold
            Accessible.ignored: true
        }
        AppText {
            width: parent.width
            visible: card.note.length > 0
            text: card.note
            kind: TextKind.Caption
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
